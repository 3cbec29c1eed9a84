#pragma once
// The main form of the wood bending program: general data, the sample grid MSHSdata (with the area filled on Right)
// and the readings grid MSHOspheld with their floating editors, the wood name and the patterns of failure, the
// load-deflection graph with the line drawn by mouse and the proportional-limit pick, the seven results, the six
// failure sketches, the project file panel and the toolbar.
#include "frame/celleditor.h"
#include "frame/linepick.h"
#include "frame/preview.h"
#include "frame/samplepanel.h"
#include "frame/testform.h"
#include "platform/printing.h"
#include "programs/ospheld/report.h"
#include "programs/ospheld/tables.h"

#include <QPointer>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

class LinePickOverlay;
class PictureBox;
class ReadingsGrid;

// The six failure sketches, their names in order.
const QStringList &failurePatternNames();
// Draws sketch j (1 to 6) into target (the 1700 x 375 twip picture), framed when `framed`.
void DrawFailureSketch(Surface &s, const QRectF &target, int j, bool framed);

class OspheldForm : public TestForm {
    Q_OBJECT
public:
    explicit OspheldForm(QWidget *parent = nullptr);
    ~OspheldForm() override;

    // Resets every grid, box and the graph state, shows beam 1 and loads the project of "FileRecent.txt".
    void Form_Load() override;
    // "Plot Graph": the graph of the beam in txtNo with its marked line; keeps the scale and curve.
    void PlotLoadDeformationGraph();
    // The specimen selector: one beam down or up (1 to 3), its stored results loaded, replotted.
    void SelectPreviousSpecimen();
    void SelectNextSpecimen();
    // "Result": the seven results of the beam shown; a beam whose line boxes hold no line of its own has them
    // blanked, so none is saved with it, and a message asks for one.
    void CalculateBendingResults();
    // A click on failure sketch j (1 to 6): only it framed, its name under the sketches.
    void SelectFailurePicture(int j);
    // Activate: the focus to the wood name, sketch 1 framed again.
    void Form_Activate();
    // Toolbar save: general data, RESULT, RESULT1 and the shown beam's RESULT2 row, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // The preview's "Print": the data page as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The shown beam (1 to 3; 0 when txtNo holds none).
    int specimen() const;
    BendingTestData testData() const;
    BendingResults shownResults() const;
    BendingReportData reportData();
    const SpecimenScale &scale() const { return m_panel->scale(); }
    const LinePick &linePick() const { return m_panel->pick(); }
    LinePickOverlay *overlay() const { return m_panel->overlay(); }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    bool failureFramed(int j) const { return m_framed[j - 1]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDataPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void buildFailureFrame();
    void LayoutGrids();
    void showTestData(const BendingTestData &data);
    void showResults(const BendingResults &r);
    void drawFailureSketches();
    void StartDrawLine(bool on);
    void FitMarkedLine(bool on);
    void ShowSpecimenResults();
    // Beam n's row of the sample grid, its nine cells.
    QStringList sampleRow(int specimen) const;
    // Beam n's RESULT2 row, each stored result as the beam's sample row gives it now.
    std::optional<BendingResults> storedResults(int specimen);
    void graphPressed(QPointF at);

    GridEntryFlags m_flags;
    ReadingsGrid *m_head = nullptr, *m_sample = nullptr, *m_head1 = nullptr, *m_readings = nullptr;
    std::unique_ptr<GridCellEditor> m_sampleEditor, m_readingsEditor;
    QLineEdit *m_name = nullptr;
    QComboBox *m_failure[kBendingSpecimens] = {};
    QPushButton *m_preview = nullptr;
    PictureBox *m_pics[6] = {};
    bool m_framed[6] = {};
    QLabel *m_pattern = nullptr;

    SpecimenGraphPanel *m_panel = nullptr;
    QCheckBox *m_draw = nullptr, *m_pl = nullptr;
    QPushButton *m_plot = nullptr, *m_result = nullptr;
    // The thirteen boxes of a RESULT2 row, in its column order.
    QLineEdit *m_boxes[13] = {};

    QPointer<PreviewWindow> m_previewWindow;
    // The beam of the last plot, the one whose graph the markers were placed on, and the one whose row or graph
    // gave the line in the line boxes (0: none).
    int m_plotted = 0, m_drawnOn = 0, m_lineOf = 0;
};

} // namespace gv
