#include "frame/project/columnfit.h"

#include "platform/textnum.h"

namespace gv {

int columnLength(const QString &text)
{
    // The database counts characters, not UTF-16 units: a character beyond the basic plane is one.
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

bool fitsColumn(const QString &text, int width)
{
    return width <= 0 || columnLength(text) <= width;
}

ColumnText formatForColumn(double value, QStringView pattern, int width)
{
    ColumnText out;
    out.text = Format(value, pattern);
    out.fits = !out.text.isEmpty() && fitsColumn(out.text, width);
    return out;
}

} // namespace gv
