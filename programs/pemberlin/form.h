#pragma once
// The main form of the specific gravity program: general data, the flask calibration grid MSHCalibration with its
// formula box and chart, the trials grid MSHSpecific, each grid with its floating editor, the project file panel,
// "Calculate", "Print Preview" and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/pemberlin/report.h"
#include "programs/pemberlin/tables.h"

#include <QPointer>
#include <memory>

class QLineEdit;
class QPushButton;

namespace gv {

class PictureBox;
class ReadingsGrid;

// Every result the form shows, with the quantity each is: the computed rows of the trials and the formula.
ResultPlaces pemberlinResultPlaces();

class PemberlinForm : public TestForm {
    Q_OBJECT
public:
    explicit PemberlinForm(QWidget *parent = nullptr);
    ~PemberlinForm() override;

    // Ends any entry, resets the grids, the formula, the chart and "Calculate", and loads the project named in
    // "FileRecent.txt", its points plotted.
    void Form_Load() override;
    // "Plot Graph Calibration": fits the calibration, redraws the chart, writes the formula (over one typed) and
    // enables "Calculate" when a formula was fitted; what was left out is named in a message.
    void PlotGraphCalibration();
    // "Calculate": the trials from the formula typed into the formula box since the last plot; without one, from the
    // formula fitted again from the calibration points as they stand.
    void CalculateSpecificGravity();
    // Every step of the test worked out in order from the inputs shown, each with its messages: the fit, its formula
    // and chart, then the trials from that formula; a formula typed since the last plot stays and gives the trials,
    // the chart still drawn from the points as they stand.
    void computeResults() override;
    // Toolbar save: general data and both tables as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on the page, or brings it up when open.
    void ShowPreview();
    // The preview's "Print": the page as one document, the chain worked out first when the form changed since.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    SpecificTestData testData() const;
    SpecificReportData reportData() const;
    const CalibrationFit &fit() const { return m_fit; }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

private:
    void buildCalibrationPage(QWidget *page);
    void buildTrialsPage(QWidget *page);
    ReadingsGrid *makeGrid(QWidget *frame, const QString &name, int rows, int cols, int width, int height);
    void LayoutGrids();
    void LoadTestData();
    void showChart();
    // The fit kept, its chart drawn and its formula written.
    void showFit(const CalibrationFit &fit);
    // The trials worked out from the formula box into MSHSpecific's computed rows; returns what was left blank.
    QStringList calculateTrials();
    // What the fit and the trials read of the form: both grids' typed cells, and a formula typed into its box.
    QString inputsShown() const;
    // After a value was stored or the formula box left: when any input changed since, the fit, its formula and chart
    // and the trials' computed rows are worked out again from what is shown, silently, as "Plot Graph Calibration"
    // and "Calculate" would (a typed formula stays, as they keep it); what they cannot give is blank.
    void followInputs();

    GridEntryFlags m_flags;
    ReadingsGrid *m_calibration = nullptr, *m_specific = nullptr;
    std::unique_ptr<GridCellEditor> m_calibrationEditor, m_specificEditor;
    QLineEdit *m_formula = nullptr;
    PictureBox *m_chart = nullptr;
    CalibrationFit m_fit;
    // The formula box was typed into since the load or the last "Plot Graph Calibration": its text is the formula.
    bool m_formulaTyped = false;
    // The inputs the shown results were last worked out from by followInputs (or loaded with).
    QString m_followed;
    QPushButton *m_plot = nullptr, *m_calculate = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    // Lives while the form's own members do: a box losing the focus as the window goes, after they went, works
    // nothing out. Declared last, it goes first.
    QObject m_membersAlive;
};

} // namespace gv
