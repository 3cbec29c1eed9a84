#pragma once
// The main form of the timber bolted joint program: general data, the sample grid MSHSdata and the readings grid
// MSHJoint with their floating editors, the ultimate loads, the load-deformation graph with the line drawn by mouse
// and the proportional-limit pick, the results, the project file panel and the toolbar.
#include "frame/form/resultplaces.h"
#include "frame/materials/curveform.h"
#include "programs/dunvier/report.h"
#include "programs/dunvier/tables.h"

class QLineEdit;

namespace gv {

// The joint program's types and routines the form is built over.
struct JointFormTypes {
    using Data = JointTestData;
    using Results = JointResults;
    using Report = JointReportData;
    static constexpr auto ensureTables = EnsureJointTables;
    static constexpr auto loadData = LoadJointTestData;
    static constexpr auto loadResults = LoadJointResults;
    static constexpr auto save = SaveJointTestData;
    static constexpr auto pageFrame = jointPageFrame;
    static constexpr auto previewPages = jointPreviewPages;
    static constexpr auto print = PrintJointReport;
};

class DunvierForm : public SpecimenFormOf<JointFormTypes> {
    Q_OBJECT
public:
    explicit DunvierForm(QWidget *parent = nullptr);
    ~DunvierForm() override;
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;

    // "Plot Graph": the graph of the specimen in txtNo with its marked line; keeps the scale and curve.
    void PlotLoadDeformationGraph();
    // "Result": the load at 15 mm slip and the bearing stress at the proportional limit; a specimen whose line
    // boxes hold no line of its own has them blanked, so none is saved with it, and a message asks for one.
    void CalculateJointResults();
    JointTestData testData() const override;
    // The specimen's sizes the bolt is judged against.
    JointSizes jointSizes(int n) const;

private:
    void buildDataPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void LayoutGrids() override;
    void clearInputs() override;
    void showTestData(const JointTestData &data) override;
    QStringList blankResults() const override;
    void plotGraph() override { PlotLoadDeformationGraph(); }
    void calculateResults() override { CalculateJointResults(); }
    void plToggled(bool on) override;
    void graphPicked(QPointF at) override;
    QStringList reworkResults(int n, QStringList &values) override;
    // "Plot Graph" on the shown specimen; the reading whose load or deformation it names as too large for the curve.
    std::optional<TooLargeForCurve> plotShownSpecimen();
    // Says `lines`: each naming a Pmax is said once per change of the Pmax boxes it names (and of the readings, when
    // it names a load read above them), whichever step or specimen says it.
    void warnNamingPmax(const QStringList &lines);

    ReadingsGrid *m_head = nullptr;
    QLineEdit *m_pmax[kJointSpecimens] = {};
    // The ultimate loads the chain's rework left blank below a load read, of every specimen, said together.
    QList<UltimateBelowRead> m_below;
};

// Every result the form shows, with its quantity.
ResultPlaces dunvierResultPlaces();

} // namespace gv
