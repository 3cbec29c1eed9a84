#pragma once
// The main form of the consistency limits program: general data, the liquid, plastic and shrinkage limit grids
// with their floating editors, the flow-curve pictures with the result boxes, the project file panel and the
// toolbar.
#include "frame/entry/celleditor.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "programs/varnette/calculation.h"
#include "programs/varnette/report.h"
#include "programs/varnette/tables.h"

#include <QPointer>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace gv {

class PictureBox;
class ReadingsGrid;

// Every result the form shows, with the quantity each is: the computed rows of the three trial grids and the boxes
// of the flow curve.
ResultPlaces varnetteResultPlaces();

class VarnetteForm : public TestForm {
    Q_OBJECT
public:
    explicit VarnetteForm(QWidget *parent = nullptr);
    ~VarnetteForm() override;

    // Resets every box, grid, result and picture and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": water contents and limits of the three grids.
    void CalculateLimits();
    // Works the computed rows, the flow curve and the result boxes out from what is shown and writes them; what is
    // amiss, unsaid.
    QStringList showWorkedCells();
    // "Plot Graph": the flow curve and the six result boxes.
    void PlotGraph();
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: general data, the three grids and the result boxes, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings up the open one.
    void ShowPreview();
    // The preview's "Print"; the hidden "Print Report" prints the brand once more under page 1's header.
    // Results are worked out first when the form changed since they last were.
    bool PrintReport(bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

    // The form's state as the tables hold it, and what the pages read.
    ConsistencyTestData testData() const;
    ConsistencyReportData reportData() const;
    const FlowCurve &curve() const { return m_curve; }
    PreviewWindow *previewWindow() const { return m_previewWindow; }

private:
    void buildLimitsPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void buildShrinkagePage(QWidget *page);
    void LayoutGrids();
    void LayoutShrinkage();
    void showTestData(const ConsistencyTestData &data);
    // The result boxes and the shrinkage grid are built with their pages, when first shown or needed; until then
    // what they show is kept here.
    ConsistencyResults results() const;
    void showResults(const ConsistencyResults &results);
    TextTable shrinkageTable() const;
    void showShrinkage(const TextTable &table, int fromRow, int toRow);
    void showCurve();
    std::unique_ptr<GridCellEditor> makeEditor(ReadingsGrid *grid, int lastRow, int (*width)(int, int),
                                               const char *name);

    GridEntryFlags m_flags;
    FlowCurve m_curve;
    ConsistencyResults m_results;
    TextTable m_shrinkageData{kShrinkageGridRows, kTrialGridCols};
    ReadingsGrid *m_liquid = nullptr, *m_plastic = nullptr, *m_shrinkage = nullptr;
    std::unique_ptr<GridCellEditor> m_liquidEditor, m_plasticEditor, m_shrinkageEditor;
    PictureBox *m_graph = nullptr;
    QLineEdit *m_wn = nullptr, *m_ll = nullptr, *m_pl = nullptr, *m_pi = nullptr, *m_fi = nullptr, *m_ti = nullptr,
              *m_li = nullptr;
    QPushButton *m_plot = nullptr, *m_calculate = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    // Names each line that names a trial grid as worked from that grid alone: a fault is said once per change of the
    // grid it names, whatever else changed since.
    void nameGridsWarnedFrom(const QStringList &lines);
};

} // namespace gv
