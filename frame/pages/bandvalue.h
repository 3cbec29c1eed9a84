#pragma once
// A table value too wide for its cell, printed smaller so it stands whole between the cell's rules.
#include "platform/surface.h"

#include <QString>

namespace gv {

// Prints `text` without its blanks centred in the band from `left`, `width` twips wide, scaled down to fit `room`
// twips but never below 7 point, on the baseline of the line the current font prints. The position then moves as
// after a print: Keep stays on the line at the text's end, End goes `line` twips down to the left margin.
void printScaledInBand(Surface &s, const QString &text, double left, double width, double room, LineEnd end,
                       double line);

} // namespace gv
