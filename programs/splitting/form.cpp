#include "programs/splitting/form.h"

#include "platform/grid.h"
#include "programs/splitting/calculation.h"
#include "programs/splitting/report.h"
#include "programs/splitting/tables.h"

namespace gv {

namespace {

BrickFormPlan splittingFormPlan()
{
    BrickFormPlan plan;
    plan.form.objectName = QStringLiteral("frmSplitting");
    plan.form.title = kSplittingTitle;
    plan.form.filePattern = QStringLiteral("SPLITTING*.mdb");
    plan.form.helpCode = QStringLiteral("M15");
    plan.form.tables = splittingProjectTables();
    plan.form.titleText = [](const QString &labName) {
        return labName + QStringLiteral("\n") + QStringLiteral("Splitting Test of Concrete");
    };
    plan.frameCaption = QStringLiteral("Compression Determination");
    plan.gridName = QStringLiteral("MSHCompress");
    plan.gridWidth = 7900;
    plan.captions = splittingGridCaptions();
    plan.inputColumns = {kSpecimenCol, kDiaCol, kLengthCol, kWeightCol, kPmaxCol};
    plan.markedColumns = {kFsCol};
    plan.headerRowHeight = 500; // twips: the name over its unit
    plan.cellHandlers = false;  // moving over the grid neither fills nor blanks the editor
    // A press on one of the five input columns (left of five widths of the pressed cell) brings the editor there;
    // one on fs leaves it where it stands.
    plan.mouseCells = kFsCol;
    plan.table = &splittingTable();
    plan.columnCaptions = splittingColumnCaptions();
    plan.calculate = CalculateSplittingStrength;
    // A stored value shows what its row gives at once: fs follows it, or goes blank; what is amiss is said by
    // "Calculate" and the steps that show results.
    plan.cellStored = [](ReadingsGrid &grid, int row, int) {
        TextTable one(1, grid.cols());
        for (int c = 0; c < grid.cols(); ++c)
            one.setCell(0, c, grid.textMatrix(row, c));
        CalculateSplittingStrength(one);
        grid.setTextMatrix(row, kFsCol, one.cell(0, kFsCol));
    };
    plan.drawPage = [](Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview) {
        DrawSplittingPage(s, d, brand, preview);
    };
    plan.titles.thaiTitle = kSplittingThaiTitle;
    plan.titles.englishTitle = kSplittingTitle;
    plan.programName = QStringLiteral("Splitting");
    return plan;
}

} // namespace

SplittingForm::SplittingForm(QWidget *parent) : BrickSpecimenForm(splittingFormPlan(), parent) {}

ResultPlaces splittingResultPlaces()
{
    return {{QStringLiteral("MSHCompress"), -1, kFsCol, Quantity::SplittingTensionKsc, {}, splittingStrengthBounds()}};
}

} // namespace gv
