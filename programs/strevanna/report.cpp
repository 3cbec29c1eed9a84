/*
 * Holds the fixed wording of the brick compression page and passes it, with the caller's rows, to
 * the shared brick page drawing.
 */
#include "programs/strevanna/report.h"

namespace gv {

const BrickPageTexts &compressionPageTexts()
{
    // Built on the first call and kept until exit, so the returned reference stays valid. The two
    // blank units hold places: (MN) is third, like Maximum Load.
    static const BrickPageTexts texts{
        QStringLiteral("Compression Determination"),
        {QStringLiteral("Brick Type"), QStringLiteral("Specimen"), QStringLiteral("Maximum Load"),
         QStringLiteral("Area"), QStringLiteral("Compression")},
        {QString(), QString(), QStringLiteral("(MN)"), QStringLiteral("(m^2)"), QStringLiteral("(MPa)")},
        QStringLiteral("Summary Compression"),
        {QStringLiteral("Average Compression of Brick Type 1"), QStringLiteral("Average Compression of Brick Type 2")},
        QStringLiteral("  MPa")};
    return texts;
}

void DrawCompressionPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview, const QDate &date)
{
    DrawBrickPage(s, compressionPageTexts(), d, brand, preview, date);
}

} // namespace gv
