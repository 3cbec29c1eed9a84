#pragma once
// The main form of the sieve analysis program: the sieve list and the readings grid MSHSieve with its floating
// editor and the sample boxes on "Data Monitor Determination", the grain-size chart on "Particle Size
// Distribution Curve", the project file panel, "Calculate", "Plot Graph", "Print Preview" and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/sieve/report.h"
#include "programs/sieve/tables.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace gv {

class PictureBox;
class ReadingsGrid;

// Every result the form shows, with the quantity each is: the computed columns of the sieve grid and the boxes of
// the error, the washing loss, the D-values and the coefficients.
ResultPlaces sieveResultPlaces();

class SieveForm : public TestForm {
    Q_OBJECT
public:
    explicit SieveForm(QWidget *parent = nullptr);
    ~SieveForm() override;

    // Ends any entry, resets the grid, the curve, the D-values, the coefficients and the next-row counter, and
    // loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // A pick in the sieve list (0-based item): the next row gets the sieve; past row 10 a message.
    void PickSieve(int item);
    // A click on the grid: the next pick fills the clicked row.
    void GridClicked();
    // "Calculate": the washing loss of a prewashed sample, columns 4 to 7 and the error of the test; a curve plotted
    // from other percents passing is cleared (with an open preview) until "Plot Graph" or "Print Preview".
    void CalculateSieve();
    // Works the computed columns, the error and a stale curve out from what is shown; what is amiss, unsaid.
    QStringList showWorkedCells();
    // "Plot Graph": points, curve, D-values, Cu and Cc; unless a percent passing is missing, when nothing is drawn
    // and an open preview closes.
    void PlotGraph();
    // Enter in the prewashed weight box, or either weight left while the sample is prewashed: the washing loss.
    void ComputeWashingLoss();
    // Every step of the test worked out in order from the inputs shown (Calculate, Plot Graph), each with its
    // messages.
    void computeResults() override;
    // Toolbar save: general data, the sample boxes and the ten rows as one transaction.
    bool SaveTestData() override;
    // "Print Preview", enabled while the grid holds a weight: works the chain out when the form changed since it last
    // ran (or it never ran), its messages shown, then opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // The preview's "Print" (and the hidden "Print Report" with its own page 1); results are worked out first when
    // the form changed since they last were.
    bool PrintReport(SieveSheet sheet = SieveSheet::Paper, PrintTo to = PrintTo::DefaultPrinter);

    SieveTestData testData() const;
    SieveReportData reportData() const;
    const SieveGrading &grading() const { return m_grading; }
    int nextRow() const { return m_nextRow; }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

private:
    void buildDataPage(QWidget *page);
    void buildChartPage(QWidget *page);
    void LayoutGrid();
    void LoadTestData();
    void setPrewashed(bool on);
    void copyPoints();
    // The sample boxes as "Calculate" reads them.
    SieveSample sample() const;
    // Calculate's cells and error of the test, without its messages, which it returns.
    QStringList calculate();
    // True when a weight is typed in any row: the project has readings to preview.
    bool hasReadings() const;
    // "Print Preview" enabled while the project has readings.
    void followReadings();
    // True when a plot stands and the grid's sieves or percents passing are no longer those it was drawn from.
    bool plotOutOfDate() const;
    void drawChart(Surface &s, const QRectF &target) const;

    GridEntryFlags m_flags;
    ReadingsGrid *m_grid = nullptr;
    std::unique_ptr<GridCellEditor> m_editor;
    QListWidget *m_list = nullptr;
    QRadioButton *m_yes = nullptr, *m_no = nullptr;
    QLineEdit *m_original = nullptr, *m_washed = nullptr, *m_loss = nullptr, *m_error = nullptr;
    QLineEdit *m_interval = nullptr, *m_cu = nullptr, *m_cc = nullptr;
    QLineEdit *m_d60 = nullptr, *m_d30 = nullptr, *m_d10 = nullptr;
    QCheckBox *m_smooth = nullptr;
    PictureBox *m_chart = nullptr;
    QPushButton *m_calculate = nullptr, *m_plot = nullptr, *m_view = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    int m_nextRow = 0;
    int m_lastTab = 0;
    SieveGrading m_grading;
    bool m_plotted = false;
    bool m_plotSmooth = false; // "Smooth Curve" as the last plot read it: the picture shows that plot
    TextTable m_plotGrid{kSieveGridRows, kSieveGridCols}; // the grid as the last plot read it
};

} // namespace gv
