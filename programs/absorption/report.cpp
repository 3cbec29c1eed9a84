/*
 * Supplies the fixed wording of the absorption page and passes it, with the caller's data, to the
 * brick page routine that does the drawing.
 */
#include "programs/absorption/report.h"

namespace gv {

const BrickPageTexts &absorptionPageTexts()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid; the third list gives units in heading order, blank for type and specimen.
    static const BrickPageTexts texts{
        QStringLiteral("Absorption Determination"),
        {QStringLiteral("Brick Type"), QStringLiteral("Specimen"), QStringLiteral("W1"), QStringLiteral("W2"),
         QStringLiteral("Absorption")},
        {QString(), QString(), QStringLiteral("(g)"), QStringLiteral("(g)"), QStringLiteral("(%)")},
        QStringLiteral("Summary Percent Absorption"),
        {QStringLiteral("Average Percent Absoption of Brick Type 1"),
         QStringLiteral("Average Percent Absoption of Brick Type 2")},
        QStringLiteral("  %")};
    return texts;
}

void DrawAbsorptionPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview, const QDate &date)
{
    DrawBrickPage(s, absorptionPageTexts(), d, brand, preview, date);
}

} // namespace gv
