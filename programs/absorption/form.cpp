#include "programs/absorption/form.h"

#include "programs/absorption/calculation.h"
#include "programs/absorption/report.h"
#include "programs/absorption/tables.h"

namespace gv {

namespace {

BrickFormPlan absorptionFormPlan()
{
    BrickFormPlan plan;
    plan.form.objectName = QStringLiteral("Form1");
    plan.form.title = QStringLiteral("Absorption Test of Bricks");
    plan.form.filePattern = QStringLiteral("ABSORP*.mdb");
    plan.form.helpCode = QStringLiteral("M01");
    plan.form.tables = absorptionProjectTables();
    plan.frameCaption = QStringLiteral("Absoption Determination");
    plan.gridName = QStringLiteral("MSHAbsorp");
    plan.captions = absorptionColumnCaptions();
    plan.inputColumns = {kAbsorbTypeCol, kAbsorbSizeCol, kW1Col, kW2Col};
    plan.markedColumns = {kAbsorptionCol};
    plan.pickColumn = kAbsorbSizeCol;
    plan.pickItems = brickSizesOfType;
    plan.pickAtEdge = true; // Up on row 1 and Down on the last row open the list again on the size column
    plan.table = &absorptionTable();
    plan.columnCaptions = absorptionColumnCaptions();
    plan.calculate = CalculateBrickAbsorption;
    // Bricks of one lot take up water within a few percent of each other: one off its type's median by more than
    // 4 % and by more than half of it is no brick of the lot, but a weight slipped.
    const QStringList &captions = absorptionColumnCaptions();
    plan.typeJudging = BrickTypeJudging{{4, 0.5},
                                        {QStringLiteral("the absorption"),
                                         QStringLiteral("the absorptions"),
                                         QStringLiteral("%"),
                                         {captions[kW1Col], captions[kW2Col]},
                                         captions},
                                        absorptionBlankHeading()};
    plan.drawPage = [](Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview) {
        DrawAbsorptionPage(s, d, brand, preview);
    };
    plan.titles.thaiTitle = kAbsorptionThaiTitle;
    plan.titles.englishTitle = kAbsorptionTitle;
    // "Page", a brand choice and the preview brought up again show the page from its top-left corner.
    plan.previewFromCorner = true;
    plan.programName = QStringLiteral("Absorption");
    return plan;
}

} // namespace

AbsorptionForm::AbsorptionForm(QWidget *parent) : BrickSpecimenForm(absorptionFormPlan(), parent) {}

ResultPlaces absorptionResultPlaces()
{
    return {{QStringLiteral("MSHAbsorp"), -1, kAbsorptionCol, Quantity::UnitAbsorption, {}, brickAbsorptionBounds()}};
}

} // namespace gv
