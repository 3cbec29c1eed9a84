#pragma once
// The main form of the steel tension program: general data, the specimen grid MSHSdata and the readings grid
// MSHTension with their floating editors, the yield and ultimate loads, the stress-strain graph with the reference
// line drawn by mouse and the proportional-limit pick, the results, the project file panel and the toolbar.
#include "frame/celleditor.h"
#include "frame/linepick.h"
#include "frame/preview.h"
#include "frame/samplepanel.h"
#include "frame/staleresults.h"
#include "frame/testform.h"
#include "platform/printing.h"
#include "programs/kelpram/report.h"
#include "programs/kelpram/tables.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace gv {

class ReadingsGrid;

class KelpramForm : public TestForm {
    Q_OBJECT
public:
    explicit KelpramForm(QWidget *parent = nullptr);
    ~KelpramForm() override;

    // Resets every grid, box, result and the graph, shows specimen 1 and loads the project of "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": stress and strain of every reading; what could not be computed is named in one message.
    void CalculateStressStrain();
    // "Plot Graph": the graph of the specimen in txtNo, its stored results reloaded into the boxes.
    void PlotStressStrainGraph();
    // The specimen selector: one specimen down or up (1 to 3), replotting.
    void SelectPreviousSpecimen();
    void SelectNextSpecimen();
    // "Result": the reference line through the markers and the results of the shown specimen; only a line drawn on
    // that specimen's own graph is fitted, else a message asks for one and no box changes.
    void CalculateTensileResults();
    // Toolbar save: general data, SAMPLE, TEST and the shown specimen's RESULT row, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // The preview's "Print": the whole report as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The shown specimen (1 to 3; 0 when txtNo holds no specimen).
    int specimen() const;
    TensionTestData testData() const;
    TensileResults shownResults() const;
    TensionReportData reportData();
    const SpecimenScale &scale() const { return m_panel->scale(); }
    const LinePick &linePick() const { return m_panel->pick(); }
    LinePickOverlay *overlay() const { return m_panel->overlay(); }
    PreviewWindow *previewWindow() const { return m_previewWindow; }

private:
    void buildDataPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void LayoutGrids();
    void showTestData(const TensionTestData &data);
    void showResults(const TensileResults &r);
    void StartDrawLine(bool on);
    void FixDrawnLine(bool on);
    void graphPressed(QPointF at);
    QString areaBefore() const;
    // The specimen has results, stored in its RESULT row or shown in the boxes.
    bool resultsHeld(int n);
    // Blanks its results in the RESULT row and, when it is shown, in the boxes.
    void clearResults(int n);

    GridEntryFlags m_flags;
    ReadingsGrid *m_sample = nullptr, *m_head = nullptr, *m_readings = nullptr;
    std::unique_ptr<GridCellEditor> m_sampleEditor, m_readingsEditor;
    QLineEdit *m_loadYield[kTensionSpecimens] = {}, *m_loadUltimate[kTensionSpecimens] = {};
    std::unique_ptr<StaleResultsWatch> m_stale; // a member, so it goes before the boxes it watches
    QPushButton *m_calculate = nullptr, *m_preview = nullptr;

    SpecimenGraphPanel *m_panel = nullptr;
    QCheckBox *m_draw = nullptr, *m_smooth = nullptr, *m_pl = nullptr, *m_offset = nullptr;
    QPushButton *m_plot = nullptr, *m_result = nullptr, *m_ofset = nullptr;
    // The fourteen boxes of a RESULT row, in its column order.
    QLineEdit *m_boxes[14] = {};

    QPointer<PreviewWindow> m_previewWindow;
    // The specimen of the last plot, and the one whose graph the markers were placed on (0: none).
    int m_plotted = 0, m_drawnOn = 0;
};

} // namespace gv
