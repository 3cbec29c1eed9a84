#include "programs/strevanna/form.h"

#include "platform/grid.h"
#include "programs/strevanna/calculation.h"
#include "programs/strevanna/report.h"
#include "programs/strevanna/tables.h"

namespace gv {

namespace {

BrickFormPlan strevannaFormPlan()
{
    BrickFormPlan plan;
    plan.form.objectName = QStringLiteral("frmStrevanna");
    plan.form.title = QStringLiteral("Compression Test of Bricks");
    plan.form.filePattern = QStringLiteral("STREVANNA*.mdb");
    plan.form.helpCode = QStringLiteral("M02");
    plan.form.tables = strevannaProjectTables();
    plan.frameCaption = QStringLiteral("Compression Determination");
    plan.gridName = QStringLiteral("MSHCompress");
    plan.captions = compressionColumnCaptions();
    plan.inputColumns = {kTypeCol, kSizeCol, kLoadCol, kAreaCol};
    // The area is typed only for a size not in the list; a listed size takes its area from the list.
    plan.takesInput = [](const ReadingsGrid &grid, int row, int col) {
        return col != kAreaCol || brickSizeArea(grid.textMatrix(row, kSizeCol)).isEmpty();
    };
    plan.cellStored = [](ReadingsGrid &grid, int row, int col) {
        if (col != kSizeCol)
            return;
        TextTable one(1, kCompressionCols);
        for (int c = 0; c < kCompressionCols; ++c)
            one.setCell(0, c, grid.textMatrix(row, c));
        clearAreaLeftByAnotherSize(one, 0);
        grid.setTextMatrix(row, kAreaCol, one.cell(0, kAreaCol));
    };
    plan.markedColumns = {kAreaCol, kCompressionCol};
    plan.pickColumn = kSizeCol;
    plan.pickItems = brickSizesOfType;
    plan.table = &compressionTable();
    plan.columnCaptions = compressionColumnCaptions();
    plan.calculate = CalculateBrickCompression;
    // Bricks of one lot scatter by about a fifth about their mean: one off its type's median by more than half of it
    // is no brick of the lot, but a load or an area slipped.
    const QStringList &captions = compressionColumnCaptions();
    plan.typeJudging = BrickTypeJudging{{0, 0.5},
                                        {QStringLiteral("the compression"),
                                         QStringLiteral("the compressions"),
                                         QStringLiteral("MPa"),
                                         {captions[kLoadCol], captions[kAreaCol]},
                                         captions},
                                        compressionBlankHeading()};
    plan.drawPage = [](Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview) {
        DrawCompressionPage(s, d, brand, preview);
    };
    plan.titles.thaiTitle = kCompressionThaiTitle;
    plan.titles.englishTitle = kCompressionTitle;
    plan.programName = QStringLiteral("Strevanna");
    return plan;
}

} // namespace

StrevannaForm::StrevannaForm(QWidget *parent) : BrickSpecimenForm(strevannaFormPlan(), parent) {}

ResultPlaces strevannaResultPlaces()
{
    return {{QStringLiteral("MSHCompress"), -1, kAreaCol, Quantity::Positive, {}, bedFaceBounds()},
            {QStringLiteral("MSHCompress"), -1, kCompressionCol, Quantity::UnitStrengthMPa, {}, brickStrengthBounds()}};
}

} // namespace gv
