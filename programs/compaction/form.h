#pragma once
// The main form of the compaction program: general data with the mold and hammer boxes, the water content and
// density grids with their floating editors, the compaction graph with its points grid and results, the project
// file panel and the toolbar; standard or modified compaction by the project's test name.
#include "frame/entry/celleditor.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "programs/compaction/calculation.h"
#include "programs/compaction/report.h"
#include "programs/compaction/tables.h"

#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace gv {

class PictureBox;
class ReadingsGrid;

// The places of the form's results, each box and grid column or row with the quantity it shows.
ResultPlaces compactionResultPlaces();

class CompactionForm : public TestForm {
    Q_OBJECT
public:
    explicit CompactionForm(QWidget *parent = nullptr);
    ~CompactionForm() override;

    // Resets every box, grid, result and picture and loads the project named in "FileRecent.txt"; its results and
    // curve are worked out at once, as both "Calculate" and "Plot Graph" would, so the page shows them unpressed; on
    // a form not yet shown, the curve waits for the first paint or for whatever reads it first.
    void Form_Load() override;
    // "Calculate" of "Water Content" and of "Density"; the latter draws the curve again from the points it gives,
    // without a word when it cannot (that is "Plot Graph"'s).
    void CalculateWaterContent();
    void CalculateDensity();
    // The density grid's points into the points grid of the graph page ("Plot Graph"'s first step).
    void CopyPoints();
    // "Plot Graph": the points, the spline curve, the maximum dry density and the optimum water content; those two
    // stay blank, with a message, when the points do not bracket the curve's peak.
    void PlotGraph();
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: general data, mold and hammer, both grids, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on the page, or brings it up when open. Its press has the chain worked
    // out first with its messages, but for a missing curve, which the page names.
    void ShowPreview();
    // The preview's "Print"; the hidden "Print Data" prints the brand once more. Results are worked out first when
    // the form changed since they last were.
    bool PrintReport(bool printData = false);

    // The form's state as the tables hold it, and what the page reads.
    CompactionTestData testData() const;
    CompactionReportData reportData() const;
    const CompactionCurve &curve() const
    {
        settle();
        return m_curve;
    }
    PreviewWindow *previewWindow() const { return m_previewWindow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDataPage(QWidget *page);
    void buildGraphPage(QWidget *page);
    void buildButtons();
    void LayoutGrids();
    void LayoutPoints();
    void showTestData(const CompactionTestData &data);
    // Both calculations into the grids, returning what they could not work out; the density one draws the curve.
    CompactionStatus calculateWater();
    CompactionStatus calculateDensity();
    // The density grid's computed cells alone, without the curve.
    CompactionStatus calculateDensityCells();
    // The curve, its optimum and maximum from the density grid's points.
    void plotCurve(const TextTable &density);
    // Both calculations and the curve, without messages.
    void recalculateQuietly();
    // The points grid of the graph page, once built, as the density grid gives them.
    void showPoints();
    // What the calculations read of the form: the grids' typed cells and the mold's height and diameter.
    QString inputsShown() const;
    // After a value was stored or a mold box left: when any input changed since, both grids' computed cells, the
    // points, the curve and its optimum are worked out again from what is shown, silently, as "Calculate" and
    // "Plot Graph" would (what they cannot give is blank; the buttons name why).
    void followInputs();
    void showCurve();
    void highlight(QPushButton *button);
    void unhighlight(const QList<QPushButton *> &buttons);

    GridEntryFlags m_flags;
    CompactionCurve m_curve;
    // The last calculation of the water contents, and of the densities, named a cause.
    bool m_waterNamed = false, m_densityNamed = false;
    // The inputs the shown results were last worked out from by followInputs (or loaded with).
    QString m_followed;

    ReadingsGrid *m_water = nullptr, *m_density = nullptr, *m_points = nullptr;
    std::unique_ptr<GridCellEditor> m_waterEditor, m_densityEditor;
    QGroupBox *m_waterButtons = nullptr, *m_densityButtons = nullptr;
    QList<QPushButton *> m_waterSet, m_densitySet;
    PictureBox *m_graph = nullptr;
    QLineEdit *m_omc = nullptr, *m_dmax = nullptr;
    QPushButton *m_plot = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    // Lives while the form's own members do: a box losing the focus as the window goes, after they went, works
    // nothing out. Declared last, it goes first.
    QObject m_membersAlive;
};

} // namespace gv
