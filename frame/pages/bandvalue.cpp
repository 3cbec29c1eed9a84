/*
 * Prints one text centred and shrunk to fit, then restores the font size and sets the position for
 * the next cell or line.
 */
#include "frame/pages/bandvalue.h"

#include <algorithm>

namespace gv {

void printScaledInBand(Surface &s, const QString &text, double left, double width, double room, LineEnd end,
                       double line)
{
    constexpr double kSmallestSize = 7;
    const QString shown = text.trimmed();
    const double size = s.font().size;
    const double y = s.currentY();
    const double ascent = s.textAscent();
    s.setFontSize(std::max(kSmallestSize, s.fittedFontSize(shown, room)));
    s.setCurrentX(left + (width - s.textWidth(shown)) / 2);
    // With an ascent of 200 before and 140 after, the text starts 60 lower.
    s.setCurrentY(y + ascent - s.textAscent());
    s.print(shown, LineEnd::Keep);
    s.setFontSize(size);
    s.setCurrentY(end == LineEnd::End ? y + line : y);
    if (end == LineEnd::End)
        s.setCurrentX(0);
}

} // namespace gv
