#pragma once
// The main form of the steel tension program: general data, the specimen grid MSHSdata and the readings grid
// MSHTension with their floating editors, the yield and ultimate loads, the stress-strain graph with the reference
// line drawn by mouse and the proportional-limit pick, the results, the project file panel and the toolbar.
#include "frame/form/resultplaces.h"
#include "frame/materials/curveform.h"
#include "programs/kelpram/report.h"
#include "programs/kelpram/tables.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace gv {

// The tension program's types and routines the form is built over.
struct TensionFormTypes {
    using Data = TensionTestData;
    using Results = TensileResults;
    using Report = TensionReportData;
    static constexpr auto ensureTables = EnsureTensionTables;
    static constexpr auto loadData = LoadTensionTestData;
    static constexpr auto loadResults = LoadTensileResults;
    static constexpr auto save = SaveTensionTestData;
    static constexpr auto pageFrame = tensionPageFrame;
    static constexpr auto previewPages = tensionPreviewPages;
    static constexpr auto print = PrintTensionReport;
};

class KelpramForm : public SpecimenFormOf<TensionFormTypes> {
    Q_OBJECT
public:
    explicit KelpramForm(QWidget *parent = nullptr);
    ~KelpramForm() override;
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;

    // "Calculate": stress and strain of every reading; what could not be computed is named in one message.
    void CalculateStressStrain();
    // "Plot Graph": the graph of the specimen in txtNo.
    void PlotStressStrainGraph();
    // "Result": the reference line through the markers and the results of the shown specimen; only a line drawn on
    // that specimen's own graph is fitted. With none drawn since it was shown, the line it holds of its own serves;
    // with neither, a message asks for one and no box changes.
    void CalculateTensileResults();
    TensionTestData testData() const override;

private:
    void buildDataPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void LayoutGrids() override;
    void clearInputs() override;
    void showTestData(const TensionTestData &data) override;
    QStringList blankResults() const override;
    // The pages draw the smooth line when "Smooth Line" is ticked.
    void completeReport(TensionReportData &d) override;
    void plotGraph() override { PlotStressStrainGraph(); }
    void calculateResults() override { CalculateTensileResults(); }
    // A tick replots the graph for a new line, the stored one left off it; the stored line goes only when the first
    // press draws a new one. Cleared with nothing drawn, the graph shows the stored line again.
    void drawToggled(bool on) override;
    void plToggled(bool on) override;
    void graphPicked(QPointF at) override;
    // The selector's new specimen is plotted, its stored results reloaded with it.
    void specimenSelected() override { PlotStressStrainGraph(); }
    QString areaBefore() const;
    // The stresses and strains follow what the grids hold at once (an input stored in either grid); what cannot be
    // worked out is left blank, its cause named by "Calculate" and the chain.
    void followStressStrain();
    // The lines naming specimen n's area or gauge length are said once while that cell stands.
    void noteSizeLines(const SpecimenSizeLines &size, int n);
    // The line through the two markers of the plot shown; an upright one (both ends at one strain) kept as
    // uprightLine keeps it. None for ends at one point.
    std::optional<ReferenceLine> drawnLine() const;
    // "Load at Yield Point" picked at `load` kg on specimen n: it becomes the specimen's yield load.
    void takeYieldPick(int n, const QString &load);
    // Specimen n's inputs of "Result" as the boxes and grid hold them, with the lines naming its area before the test
    // and gauge length where they stop its results; its results now stand on its typed loads.
    TensileInputs tensileInputs(int n, QStringList &sizeLines);
    QStringList reworkResults(int n, QStringList &values) override;
    // The results beyond their bounds the chain's rework named, of every specimen, asked for or not.
    QStringList m_beyond;
    // A press placed a marker since "Draw Line" was last ticked: a new line is being drawn.
    bool m_lineStarted = false;

    ReadingsGrid *m_head = nullptr;
    QLineEdit *m_loadYield[kTensionSpecimens] = {}, *m_loadUltimate[kTensionSpecimens] = {};
    QPushButton *m_calculate = nullptr;
    QCheckBox *m_smooth = nullptr, *m_offset = nullptr;
    QPushButton *m_ofset = nullptr;
};

// Every result the form shows, with its quantity.
ResultPlaces kelpramResultPlaces();

} // namespace gv
