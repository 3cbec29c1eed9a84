#pragma once
// The main form of the bearing ratio program: general data, the test data and type of test, the water content,
// compaction, swell and penetration grids (the last two under header grids with the mold numbers) with their
// floating editors, the two graphs, the results with the design value, the project file panel and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "programs/tamsel/calculation.h"
#include "programs/tamsel/graphs.h"
#include "programs/tamsel/report.h"
#include "programs/tamsel/tables.h"

#include <QPointer>
#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gv {

class PictureBox;
class ReadingsGrid;

// Every result the form shows, with the quantity each is: the water contents and densities of the six containers and
// molds, the elapsed times and swells, the loads and stresses of the penetration readings, the results table, the
// compaction method and the design value; the heading grids' rows under their captions, which show none.
ResultPlaces tamselResultPlaces();

class TamselForm : public TestForm {
    Q_OBJECT
public:
    explicit TamselForm(QWidget *parent = nullptr);
    ~TamselForm() override;

    // Resets every box, grid, result and picture and loads the project named in "FileRecent.txt"; a project with
    // readings is calculated and plotted at once, without the messages; on a form not yet shown, the plot waits for
    // the first paint or for whatever reads it first. A stored design value its data no longer gives opens blank.
    void Form_Load() override;
    // "Calculate": water contents, densities, swell and penetration stresses into the grids; graphs already
    // plotted are plotted again from them, and a design value shown is worked again (blank, with the reason, when
    // the data no longer gives one).
    void CalculateBearingRatio();
    // "Plot Graph": both graphs, the compaction method boxes and the results table; a design value shown is worked
    // again (blank when the data no longer gives one).
    void PlotGraph();
    // "Click for Determine TAMSEL Value from Graph": the design bearing ratio into "Equal (%)", blank with the
    // reason when there is none.
    void DetermineDesignValue();
    // Every step of the test worked out in order from the inputs shown (Calculate, Plot Graph, the design value),
    // their messages in one box.
    void computeResults() override;
    // Toolbar save: general data, test data and the four grids, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings up the open one.
    void ShowPreview();
    // The preview's "Print"; the hidden "Print Report" prints the brand name once more under page 1's header. Results
    // are worked out first when the form changed since they last were.
    bool PrintReport(bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

    // The type of test chosen: 1 soaked, 2 unsoaked, 0 none.
    int testType() const;
    // The form's state as the tables hold it, and what the pages read.
    TamselTestData testData() const;
    TamselReportData reportData() const;
    const TamselPlot &plot() const
    {
        settle();
        return m_plot;
    }
    // The spline of the last design value (points and work table), as the hidden spline grids held it.
    const DesignRatio &design() const
    {
        settle();
        return m_design;
    }
    PreviewWindow *previewWindow() const { return m_previewWindow; }

protected:
private:
    void buildReadingsPages();
    void buildGraphPage(QWidget *page);
    void buildSummaryPage(QWidget *page);
    void buildSideFrames();
    void LayoutGrids();
    void setType(int type);
    void showMoldNumber(int mold, const QString &text);
    void showTestData(const TamselTestData &data);
    void showGrids(const TamselGrids &grids);
    void showPlot();
    TamselGrids grids() const;
    // Calculate and Plot Graph without their messages, which they return.
    QStringList calculate();
    QStringList plotGraphs();
    // Both graphs, the method boxes, the results table and a design value shown (`designShown`), from these data.
    QStringList plotFrom(const TamselGrids &g, int type, TextTable summary, bool designShown, const QString &maxDensity,
                         const QString &percent, const QString &k);
    // Whether a loaded project holds anything typed in its grids.
    static bool holdsReadings(const TamselGrids &g);
    // What the user typed that the results are worked from: the four grids' cells and the boxes beside them.
    QString inputsTyped() const;
    // After a cell is stored or a box left with another value than the results stand on: the computed cells as
    // Calculate gives them, and a plot shown worked out again, without their messages (those wait for the buttons).
    void followInputs();

    GridEntryFlags m_flags;
    TamselPlot m_plot;
    DesignRatio m_design;
    ReadingsGrid *m_water = nullptr, *m_compaction = nullptr, *m_swell = nullptr, *m_swellHead = nullptr,
                 *m_penetrateHead = nullptr, *m_penetrate = nullptr, *m_summary = nullptr;
    std::unique_ptr<GridCellEditor> m_waterEditor, m_compactionEditor, m_swellEditor, m_penetrateEditor;
    PictureBox *m_stressGraph = nullptr, *m_densityGraph = nullptr;
    QRadioButton *m_soak = nullptr, *m_unsoak = nullptr;
    QGroupBox *m_result = nullptr;
    QLineEdit *m_k = nullptr, *m_weight = nullptr, *m_h0 = nullptr, *m_maxDensity = nullptr, *m_percent = nullptr,
              *m_tamsel = nullptr, *m_method = nullptr, *m_hammer = nullptr, *m_height = nullptr, *m_layer = nullptr;
    QPushButton *m_calculate = nullptr, *m_plotButton = nullptr, *m_preview = nullptr, *m_print = nullptr,
                *m_determine = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    QString m_followedInputs; // the inputs as they stood when loaded or last followed
    // The plot of the loaded data, when the load ran before the form was shown: it runs right after the first paint
};

} // namespace gv
