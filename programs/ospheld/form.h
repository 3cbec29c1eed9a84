#pragma once
// The main form of the wood bending program: general data, the sample grid MSHSdata (with the area filled on Right)
// and the readings grid MSHOspheld with their floating editors, the wood name and the patterns of failure, the
// load-deflection graph with the line drawn by mouse and the proportional-limit pick, the seven results, the six
// failure sketches, the project file panel and the toolbar.
#include "frame/form/resultplaces.h"
#include "frame/materials/curveform.h"
#include "programs/ospheld/report.h"
#include "programs/ospheld/tables.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace gv {

class PictureBox;

// The six failure sketches, their names in order.
const QStringList &failurePatternNames();
// Draws sketch j (1 to 6) into target (the 1700 x 375 twip picture), framed when `framed`.
void DrawFailureSketch(Surface &s, const QRectF &target, int j, bool framed);

// The bending program's types and routines the form is built over.
struct BendingFormTypes {
    using Data = BendingTestData;
    using Results = BendingResults;
    using Report = BendingReportData;
    static constexpr auto ensureTables = EnsureBendingTables;
    static constexpr auto loadData = LoadBendingTestData;
    static constexpr auto loadResults = LoadBendingResults;
    static constexpr auto save = SaveBendingTestData;
    static constexpr auto pageFrame = bendingPageFrame;
    static constexpr auto previewPages = bendingPreviewPages;
    static constexpr auto print = PrintBendingReport;
};

class OspheldForm : public SpecimenFormOf<BendingFormTypes> {
    Q_OBJECT
public:
    explicit OspheldForm(QWidget *parent = nullptr);
    ~OspheldForm() override;
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;

    // "Plot Graph": the graph of the beam in txtNo with its marked line; keeps the scale and curve.
    void PlotLoadDeformationGraph();
    // "Result": the seven results of the beam shown; a beam whose line boxes hold no line of its own has them
    // blanked, so none is saved with it, and a message asks for one.
    void CalculateBendingResults();
    // A click on failure sketch j (1 to 6): only it framed, its name under the sketches.
    void SelectFailurePicture(int j);
    // Activate: the focus to the wood name, sketch 1 framed again.
    void Form_Activate();
    BendingTestData testData() const override;
    bool failureFramed(int j) const { return m_framed[j - 1]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDataPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void buildFailureFrame();
    void LayoutGrids() override;
    void clearInputs() override;
    void showTestData(const BendingTestData &data) override;
    // Beam n's RESULT2 row, each stored result as the beam's sample row gives it now.
    std::optional<QStringList> storedResults(int specimen) override;
    QStringList blankResults() const override;
    // The shown beam's results as its boxes hold them; the others' held rows as their sample rows give them now.
    std::function<BendingResults(int specimen)> reportResults() override;
    // Beam n's results as its sample row and readings give them now, those resting on the pick only when it holds one.
    QStringList reworkResults(int n, QStringList &values) override;
    void plotGraph() override { PlotLoadDeformationGraph(); }
    void calculateResults() override { CalculateBendingResults(); }
    // "Result" of the shown beam; unless `pickAsked`, a beam not picked yet is worked out without asking for its pick.
    void workOutShownBeam(bool pickAsked);
    void plToggled(bool on) override;
    void graphPicked(QPointF at) override;
    void drawFailureSketches();
    // Scrolls the readings' heading sideways to the readings' first shown column, so each heading stands over its
    // column.
    void alignReadingsHeading();
    // Beam n's points as the readings grid holds them.
    SpecimenReadings beamReadings(int n) const;
    // Beam n's row of the sample grid, its nine cells.
    QStringList sampleRow(int specimen) const;
    // The graph of the shown beam; with `maxDefNamedByResults`, a Max. Def. amiss is left for the results to name.
    void plotShownBeam(bool maxDefNamedByResults);
    // The lines naming beam n's sample row ("..., specimen n ...") are said once per change of that row.
    void nameSampleRowLines(const QStringList &lines, int n);

    ReadingsGrid *m_head = nullptr, *m_head1 = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_failure[kBendingSpecimens] = {};
    PictureBox *m_pics[6] = {};
    bool m_framed[6] = {};
    QLabel *m_pattern = nullptr;
};

// Every result the form shows, with its quantity.
ResultPlaces ospheldResultPlaces();

} // namespace gv
