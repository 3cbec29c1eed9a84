#include "programs/absorption/form.h"

#include "programs/absorption/report.h"
#include "programs/absorption/tables.h"

namespace gv {

namespace {

BrickFormSpec absorptionFormSpec()
{
    BrickFormSpec spec;
    spec.form.objectName = QStringLiteral("Form1");
    spec.form.title = QStringLiteral("Absorption Test of Bricks");
    spec.form.filePattern = QStringLiteral("ABSORP*.mdb");
    spec.form.helpCode = QStringLiteral("M01");
    spec.form.tables = absorptionProjectTables();
    spec.frameCaption = QStringLiteral("Absoption Determination");
    spec.gridName = QStringLiteral("MSHAbsorp");
    spec.captions = absorptionColumnCaptions();
    spec.inputColumns = {kAbsorbTypeCol, kAbsorbSizeCol, kW1Col, kW2Col};
    spec.markedColumns = {kAbsorptionCol};
    spec.pickColumn = kAbsorbSizeCol;
    spec.pickItems = brickSizesOfType;
    spec.pickAtEdge = true; // Up on row 1 and Down on the last row open the list again on the size column
    spec.table = &absorptionTable();
    spec.columnCaptions = absorptionColumnCaptions();
    spec.calculate = CalculateBrickAbsorption;
    spec.drawPage = [](Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview) {
        DrawAbsorptionPage(s, d, brand, preview);
    };
    spec.titles.thaiTitle = kAbsorptionThaiTitle;
    spec.titles.englishTitle = kAbsorptionTitle;
    spec.programName = QStringLiteral("Absorption");
    return spec;
}

} // namespace

AbsorptionForm::AbsorptionForm(QWidget *parent) : BrickSpecimenForm(absorptionFormSpec(), parent) {}

} // namespace gv
