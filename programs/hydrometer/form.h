#pragma once
// The main form of the hydrometer analysis program: the set-up and the hydrometer type on "Data Monitor", the
// soil constants and the calibration grid MSHCalibrate, the calibration chart with its two equations, the readings
// grid MSHSize, the grain-size chart, the project file panel, the command buttons and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/hydrometer/report.h"
#include "programs/hydrometer/tables.h"

#include <QPointer>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gv {

class PictureBox;
class ReadingsGrid;

// Every result the form shows, with the quantity a checking engineer bounds it by.
ResultPlaces hydrometerResultPlaces();

class HydrometerForm : public TestForm {
    Q_OBJECT
public:
    explicit HydrometerForm(QWidget *parent = nullptr);
    ~HydrometerForm() override;

    // Ends any entry and resets every box, the type, both grids, both charts and the preview, then loads the
    // project named in "FileRecent.txt" with its equations and both charts as the stored data give them.
    void Form_Load() override;
    // The type buttons' clicks: the correction boxes shown, their captions and the calibration frame's caption.
    void SelectType(HydrometerType type);
    // Enter in the jar diameter box: the cross-section, and V/(2A) again when it was worked. Enter in V2: V and
    // V/(2A).
    void ComputeCrossSection();
    void ComputeVolume();
    // "Calculate/Plot": V/(2A) worked out again from the jar's inputs, then columns 3 to 5, both lines, the chart
    // and the equations; enables "Calculate" when fitted, else blanks the readings' depths and diameters, worked
    // from lines that no longer stand.
    void CalculateCalibration() { calibrate(); }
    // "Calculate": the computed columns of every reading; with Curve B not fitted, "Calculate/Plot" first, as the
    // jar's inputs it waits for may have been mended since.
    void CalculateGrainSize();
    // "Plot Graph": the grain-size chart of the current readings.
    void PlotGrainSizeCurve();
    // Every step of the test worked out in order from the inputs shown, each with its messages: "Calculate/Plot",
    // "Calculate" and "Plot Graph".
    void computeResults() override;
    // Toolbar save: general data, set-up, calibration and readings as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // The preview's "Print" (and the hidden "Print Report"), the chain worked out first when the form changed since.
    bool PrintReport(HydrometerSheet sheet = HydrometerSheet::Paper, PrintTo to = PrintTo::DefaultPrinter);

    HydrometerType type() const;
    HydrometerTestData testData() const;
    HydrometerReportData reportData() const;
    PreviewWindow *previewWindow() const { return m_previewWindow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSetupPage(QWidget *page);
    void buildCalibrationPage(QWidget *page);
    void buildCurvePage(QWidget *page);
    void buildSizePage(QWidget *page);
    void buildGrainPage(QWidget *page);
    void LayoutGrids();
    void LoadTestData();
    bool sizeEditorKey(int key);
    void shadeSizeRow(int row);
    // An open editor with nothing typed shows what its cell holds after a calculation wrote into the grid.
    void refreshEditors();
    // The grain-size chart's points, when the readings no longer give them, are cleared until "Plot Graph".
    void dropStalePoints();
    // What the grain-size calculation reads of the form, with the calibration lines given.
    GrainSizeInputs grainSizeInputs(const QString &a0, const QString &b0, const QString &a1, const QString &b1) const;
    // The rule the calculations take: 151H when the calibration frame says so, else 152H.
    HydrometerType calculationType() const;
    // The equation boxes, the calibration chart and "Calculate" as the lines of `r` give them.
    void showCalibrationLines(const CalibrationResult &r);
    // The cross-section, V and V/(2A) from the diameter, V1 and V2 as they stand; returns what is missing.
    QStringList workOutSetup();
    // The calibration's columns, lines, chart and "Calculate" fitted again from the grid and V/(2A) as they stand.
    CalibrationResult refitCalibration();
    // What the calculations read of the form: the type, the boxes typed into and the grids' typed cells.
    QString inputsShown() const;
    // After an input was stored or left: when any input changed since, the calibration's columns, lines and chart and
    // every reading's computed cells are worked out again from what is shown, silently, as "Calculate/Plot" and
    // "Calculate" would work them (what they cannot give is blank; the buttons name why).
    void followInputs();
    // "Calculate/Plot" with its message; true when it fitted no lines and said why.
    bool calibrate();
    // "Calculate" with its message; `linesSaid`: the calibration has just said why the lines are missing, and the
    // readings do not say it again; `calibrationLines`: what the calibration says of its points, said first.
    void workOutReadings(bool linesSaid, const QStringList &calibrationLines = {});

    GridEntryFlags m_flags;
    QLineEdit *m_setup[kSetupFields] = {};
    QRadioButton *m_151 = nullptr, *m_152 = nullptr;
    QGroupBox *m_fraCalibrate = nullptr;
    QLabel *m_lblWsoil = nullptr, *m_lblCt = nullptr, *m_lblCm = nullptr, *m_lblCd = nullptr;
    ReadingsGrid *m_calGrid = nullptr, *m_sizeGrid = nullptr;
    std::unique_ptr<GridCellEditor> m_calEditor, m_sizeEditor;
    PictureBox *m_calChart = nullptr, *m_grainChart = nullptr;
    QLineEdit *m_equations[10] = {}; // txtCA, txta0, txtplus, txtb0, txtx0, then the Curve B row
    QPushButton *m_calculate = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    CalibrationPlot m_calPlot;
    QList<GrainSizePoint> m_points;
    // The inputs the shown results were last worked out from by followInputs (or loaded with).
    QString m_followed;
    // Lives while the form's own members do: a box losing the focus as the window goes, after they went, works
    // nothing out. Declared last, it goes first.
    QObject m_membersAlive;
};

} // namespace gv
