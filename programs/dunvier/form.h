#pragma once
// The main form of the timber bolted joint program: general data, the sample grid MSHSdata and the readings grid
// MSHJoint with their floating editors, the ultimate loads, the load-deformation graph with the line drawn by mouse
// and the proportional-limit pick, the results, the project file panel and the toolbar.
#include "frame/celleditor.h"
#include "frame/linepick.h"
#include "frame/preview.h"
#include "frame/samplepanel.h"
#include "frame/staleresults.h"
#include "frame/testform.h"
#include "platform/printing.h"
#include "programs/dunvier/report.h"
#include "programs/dunvier/tables.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace gv {

class LinePickOverlay;
class ReadingsGrid;

class DunvierForm : public TestForm {
    Q_OBJECT
public:
    explicit DunvierForm(QWidget *parent = nullptr);
    ~DunvierForm() override;

    // Resets every grid, box and the graph state, shows specimen 1 and loads the project of "FileRecent.txt".
    void Form_Load() override;
    // "Plot Graph": the graph of the specimen in txtNo with its marked line; keeps the scale and curve.
    void PlotLoadDeformationGraph();
    // The specimen selector: one specimen down or up (1 to 3), its stored results loaded, replotted.
    void SelectPreviousSpecimen();
    void SelectNextSpecimen();
    // "Result": the load at 15 mm slip and the bearing stress at the proportional limit; a specimen whose line
    // boxes hold no line of its own has them blanked, so none is saved with it, and a message asks for one.
    void CalculateJointResults();
    // Toolbar save: general data, RESULT, RESULT1 and the shown specimen's RESULT2 row, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // The preview's "Print": the whole report as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The shown specimen (1 to 3; 0 when txtNo holds no specimen).
    int specimen() const;
    JointTestData testData() const;
    JointResults shownResults() const;
    JointReportData reportData();
    const SpecimenScale &scale() const { return m_panel->scale(); }
    const LinePick &linePick() const { return m_panel->pick(); }
    LinePickOverlay *overlay() const { return m_panel->overlay(); }
    PreviewWindow *previewWindow() const { return m_previewWindow; }

private:
    void buildDataPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void LayoutGrids();
    void showTestData(const JointTestData &data);
    void showResults(const JointResults &r);
    void StartDrawLine(bool on);
    void FitMarkedLine(bool on);
    void ShowSpecimenResults();
    void graphPressed(QPointF at);
    // The specimen has results, stored in its RESULT2 row or shown in the boxes.
    bool resultsHeld(int n);
    // Blanks its results in the RESULT2 row and, when it is shown, in the boxes.
    void clearResults(int n);

    GridEntryFlags m_flags;
    ReadingsGrid *m_sample = nullptr, *m_head = nullptr, *m_readings = nullptr;
    std::unique_ptr<GridCellEditor> m_sampleEditor, m_readingsEditor;
    QLineEdit *m_pmax[kJointSpecimens] = {};
    std::unique_ptr<StaleResultsWatch> m_stale; // a member, so it goes before the boxes it watches
    QPushButton *m_preview = nullptr;

    SpecimenGraphPanel *m_panel = nullptr;
    QCheckBox *m_draw = nullptr, *m_pl = nullptr;
    QPushButton *m_plot = nullptr, *m_result = nullptr;
    // The nine boxes of a RESULT2 row, in its column order.
    QLineEdit *m_boxes[9] = {};

    QPointer<PreviewWindow> m_previewWindow;
    // The specimen of the last plot, the one whose graph the markers were placed on, and the one whose row or
    // graph gave the line in the line boxes (0: none).
    int m_plotted = 0, m_drawnOn = 0, m_lineOf = 0;
};

} // namespace gv
