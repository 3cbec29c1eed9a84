#include "programs/splitting/form.h"

#include "platform/grid.h"
#include "programs/splitting/calculation.h"
#include "programs/splitting/report.h"
#include "programs/splitting/tables.h"

namespace gv {

namespace {

BrickFormSpec splittingFormSpec()
{
    BrickFormSpec spec;
    spec.form.objectName = QStringLiteral("frmSplitting");
    spec.form.title = kSplittingTitle;
    spec.form.filePattern = QStringLiteral("SPLITTING*.mdb");
    spec.form.helpCode = QStringLiteral("M15");
    spec.form.tables = splittingProjectTables();
    spec.form.titleText = [](const QString &labName) {
        return labName + QStringLiteral("\n") + QStringLiteral("Splitting Test of Concrete");
    };
    spec.frameCaption = QStringLiteral("Compression Determination");
    spec.gridName = QStringLiteral("MSHCompress");
    spec.gridWidth = 7900;
    spec.captions = splittingGridCaptions();
    spec.inputColumns = {kSpecimenCol, kDiaCol, kLengthCol, kWeightCol, kPmaxCol};
    spec.markedColumns = {kFsCol};
    spec.headerRowHeight = 500; // twips: the name over its unit
    spec.cellHandlers = false;  // moving over the grid neither fills nor blanks the editor
    // A press on one of the five input columns (left of five widths of the pressed cell) brings the editor there;
    // one on fs leaves it where it stands.
    spec.mouseCells = kFsCol;
    spec.table = &splittingTable();
    spec.columnCaptions = splittingColumnCaptions();
    spec.calculate = CalculateSplittingStrength;
    spec.drawPage = [](Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview) {
        DrawSplittingPage(s, d, brand, preview);
    };
    spec.titles.thaiTitle = kSplittingThaiTitle;
    spec.titles.englishTitle = kSplittingTitle;
    spec.programName = QStringLiteral("Splitting");
    return spec;
}

} // namespace

SplittingForm::SplittingForm(QWidget *parent) : BrickSpecimenForm(splittingFormSpec(), parent) {}

} // namespace gv
