#include "programs/strevanna/form.h"

#include "programs/strevanna/report.h"
#include "programs/strevanna/tables.h"

namespace gv {

namespace {

BrickFormSpec strevannaFormSpec()
{
    BrickFormSpec spec;
    spec.form.objectName = QStringLiteral("frmStrevanna");
    spec.form.title = QStringLiteral("Compression Test of Bricks");
    spec.form.filePattern = QStringLiteral("STREVANNA*.mdb");
    spec.form.helpCode = QStringLiteral("M02");
    spec.form.tables = strevannaProjectTables();
    spec.frameCaption = QStringLiteral("Compression Determination");
    spec.gridName = QStringLiteral("MSHCompress");
    spec.captions = compressionColumnCaptions();
    spec.inputColumns = {kTypeCol, kSizeCol, kLoadCol};
    spec.markedColumns = {kAreaCol, kCompressionCol};
    spec.pickColumn = kSizeCol;
    spec.pickItems = brickSizesOfType;
    spec.table = &compressionTable();
    spec.columnCaptions = compressionColumnCaptions();
    spec.calculate = CalculateBrickCompression;
    spec.drawPage = [](Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview) {
        DrawCompressionPage(s, d, brand, preview);
    };
    spec.titles.thaiTitle = kCompressionThaiTitle;
    spec.titles.englishTitle = kCompressionTitle;
    spec.programName = QStringLiteral("Strevanna");
    return spec;
}

} // namespace

StrevannaForm::StrevannaForm(QWidget *parent) : BrickSpecimenForm(strevannaFormSpec(), parent) {}

} // namespace gv
