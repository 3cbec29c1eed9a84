// The compaction program's entry in the program list.
#include "programs/compaction/form.h"
#include "programs/compaction/report.h"
#include "programs/compaction/tables.h"
#include "programs/fixture.h"
#include "programs/registry.h"

namespace gv {

ProgramEntry compactionProgramEntry()
{
    ProgramEntry e;
    e.prefix = QStringLiteral("COMPACTS_");
    e.layout = HeadLayout::CompactionHeadLayout;
    e.tables = {{QStringLiteral("WATER"), kCans}, {QStringLiteral("DENSITY"), kPoints}};
    e.makeFixture = makeCompactionFixture;
    e.makeLargeFixture = makeCompactionLargeFixture;
    e.makeForm = [] { return std::make_unique<CompactionForm>(); };
    e.resultPlaces = compactionResultPlaces;
    e.storedPlaces = compactionStoredPlaces;
    e.drawReport = [](TestForm &f, Surface &s, const PageBrand &brand) {
        DrawCompactionReport(s, programForm<CompactionForm>(f).reportData(), brand);
    };
    e.previewPages = [](TestForm &f) {
        CompactionForm *form = &programForm<CompactionForm>(f);
        return QList<PreviewWindow::PageRoutine>{
            [form](Surface &s, const PageBrand &brand) { DrawCompactionPreviewPage(s, form->reportData(), brand); }};
    };
    e.checks.tables = compactionProjectTables;
    e.checks.form = FormFacts{QStringLiteral("Compaction Test"), QStringLiteral("S09")};
    e.checks.handSteps = HandSteps{{QStringLiteral("cmdCal"), QStringLiteral("cmdCal1"), QStringLiteral("cmdOMC")}, {}};
    e.checks.savedRows = QList<EndTable>{};
    e.checks.printedPlaces = QList<PrintedPlace>{};
    e.checks.storedNowhere = QList<StoredNowhere>{};
    e.checks.peakBounds =
        QList<PeakBound>{{QStringLiteral("txtDmax"), QStringLiteral("MSHDensity"), QStringLiteral("dry density")}};
    e.checks.sweep = SweepLines{.boxesToChange = {QStringLiteral("txtHeight")}};
    e.checks.paper = PaperLines{};
    return e;
}

} // namespace gv
