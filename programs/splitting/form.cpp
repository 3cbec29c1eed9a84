#include "programs/splitting/form.h"

#include "platform/grid.h"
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
    spec.cellHandlers = false;  // clicks on the grid neither place nor fill the editor
    spec.mouseCells = 0;        // the grid takes no mouse entry: only "Input Data" and the keys place the editor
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
