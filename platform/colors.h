#pragma once
// Colours as the suite writes them: 32-bit &H00BBGGRR& values (blue, green, red bytes).
#include <QColor>

namespace gv {

// &H00FFFFC0& is written gv::bgr(0x00FFFFC0): red C0, green FF, blue FF.
constexpr QRgb bgrToRgb(quint32 bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline QColor bgr(quint32 value)
{
    return QColor(bgrToRgb(value));
}

} // namespace gv
