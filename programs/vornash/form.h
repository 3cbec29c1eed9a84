#pragma once
// The main form of the direct shear program: general data, proving ring and type of test, the sample-data
// and readings grids with their floating editors, the three graphs, the project file panel and the toolbar.
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "frame/entry/celleditor.h"
#include "frame/form/helpwindow.h"
#include "platform/database.h"
#include "programs/vornash/calculation.h"
#include "programs/vornash/report.h"
#include "programs/vornash/tables.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace gv {

class GeneralDataPanel;
class PictureBox;
class ProgramStatusBar;
class ProjectFilePanel;
class ReadingsGrid;

// The places of the form's results, each box and grid column or row with the quantity it shows.
ResultPlaces vornashResultPlaces();

class VornashForm : public TestForm {
    Q_OBJECT
public:
    explicit VornashForm(QWidget *parent = nullptr);
    ~VornashForm() override;

    // Resets the form and loads the project named in "FileRecent.txt"; safe to run again on a loaded form.
    void Form_Load() override;
    // "Calculate": the computed cells of both grids; enables "Plot Graph".
    void CalculateShearTest();
    // "Plot Graph": the shear stress graph, the failure envelope and the displacement graph.
    void PlotShearGraphs();
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: general data, proving ring, sample, specimens and readings, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // Prints the whole report as the inputs shown give it (their results worked out first when anything changed); the
    // hidden "Print Report" button prints the older short headers and the brand again.
    bool PrintReport(bool older = false);
    // The boxes, grids, graphs and results the report pages read, as they stand now.
    ShearReportData reportData() const;
    PreviewWindow *previewWindow() const { return m_previewWindow; }

    // The form's state as the tables hold it.
    ShearTestData testData() const;
    const FailureEnvelope &envelope() const { return m_envelope; }

private:
    void buildSpecimenPage(QWidget *page);
    void buildPenetrationPage(QWidget *page);
    void buildGraphPages();
    void LayoutTestForm();
    void LoadTestData();
    void showTestData(const ShearTestData &data);
    // Widens each readings column whose widest value would not show whole; the grid then scrolls sideways.
    void fitReadingColumns();
    // "Calculate" and "Plot Graph" without their messages, which they return.
    QStringList calculate();
    QStringList plot();
    // What the user typed that the results are worked from: the ring constant, the sample's typed cells and the
    // readings.
    QString inputsTyped() const;
    // After a cell is stored or the ring constant left with another value than the results stand on: the computed
    // cells as Calculate gives them, and a plot shown worked out again, without their messages (those wait for the
    // buttons).
    void followInputs();

    GridEntryFlags m_flags;
    FailureEnvelope m_envelope;
    bool m_plotted = false;   // the graphs and the envelope's labels show a plot
    QString m_followedInputs; // the inputs as they stood when loaded or last followed

    QLineEdit *m_ringNumber = nullptr, *m_ringConstant = nullptr;
    QRadioButton *m_uu = nullptr, *m_cu = nullptr;
    ReadingsGrid *m_sample = nullptr, *m_readings = nullptr;
    std::unique_ptr<GridCellEditor> m_sampleEditor, m_readingsEditor;
    QPushButton *m_calculate = nullptr, *m_graph = nullptr, *m_preview = nullptr, *m_print = nullptr;
    std::array<PictureBox *, 3> m_graphs{}; // picGraph, picGraph2, picGraph4
    QLabel *m_equation = nullptr, *m_cohesion = nullptr, *m_phi = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
