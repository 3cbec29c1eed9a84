#pragma once
// The main form of the unconfined compression program: general data, a tab per specimen (proving ring boxes,
// sample grid and readings grid with their floating editors), the graph tab with the seven result boxes, the
// project file panel, "Calculate", "Print Preview", the hidden "Print Report" and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/unconfined/calculation.h"
#include "programs/unconfined/report.h"
#include "programs/unconfined/tables.h"

#include <QPointer>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace gv {

class PictureBox;
class ReadingsGrid;

// The places of the form's results, each box and grid column or row with the quantity it shows.
ResultPlaces unconfinedResultPlaces();

class UnconfinedForm : public TestForm {
    Q_OBJECT
public:
    explicit UnconfinedForm(QWidget *parent = nullptr);
    ~UnconfinedForm() override;

    // Resets every box, grid, result and the graph, and loads the project named in "FileRecent.txt"; a project
    // with readings is calculated and plotted at once, without the messages; on a form not yet shown, the plot
    // waits for the first paint or for whatever reads it first.
    void Form_Load() override;
    // A sample grid's "Stop": ends its entry and derives area, volume and unit weights, telling what is missing.
    void DeriveSampleData(Specimen specimen);
    // "Calculate": each sample's derived cells worked out again, then deformation, strain, corrected area, load
    // and stress of both specimens' readings; a graph already plotted is plotted again from them, with its results.
    void CalculateUnconfinedReadings();
    // "Plot Graph": the graph of both specimens and the seven result boxes (blank where the readings give none).
    void PlotGraph();
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: general data, both specimens and the results, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview on the first present specimen, or brings up the open one.
    void ShowPreview();
    // The preview's "Print"; the hidden "Print Report" repeats the brand name under each specimen's header.
    // Results are worked out first when the form changed since they last were.
    bool PrintReport(bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

    // The form's state as the tables hold it, and what the pages read.
    UnconfinedTestData testData() const;
    UnconfinedReportData reportData() const;
    const UnconfinedPlot &plot() const
    {
        settle();
        return m_plot;
    }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    GridCellEditor *sampleEditor(Specimen s) const { return m_sides[int(s)].sampleEditor.get(); }
    GridCellEditor *readingsEditor(Specimen s) const { return m_sides[int(s)].readingsEditor.get(); }

protected:
private:
    struct Side {
        QLineEdit *no = nullptr, *k = nullptr, *rate = nullptr;
        ReadingsGrid *sample = nullptr, *readings = nullptr;
        std::unique_ptr<GridCellEditor> sampleEditor, readingsEditor;
        QLineEdit *com = nullptr, *su = nullptr, *failure = nullptr;
    };
    void buildSpecimenPage(int k);
    void buildGraphPage(QWidget *page);
    void LayoutGrids();
    void showTestData(const UnconfinedTestData &data);
    void showResults(const UnconfinedResults &r);
    UnconfinedResults results() const;
    void showPlot();
    // The area, volume and unit weights of specimen k's sample grid from its inputs as they stand; returns what is
    // missing.
    QStringList deriveSample(int k);
    // "Calculate" and its redraw in one box; `tellOnce`: the plot does not say again what follows from a specimen's
    // inputs the box names.
    void calculateReadings(bool tellOnce);
    // Calculate and Plot Graph without their messages, which they return. `named`: the specimens whose inputs a line
    // names.
    QStringList calculate(std::array<bool, 2> *named = nullptr, bool say = false);
    // Specimen k's sample lines, named as worked from its sample grid alone: a warning about the sample comes again
    // only after a change of the sample, not of a ring constant or a reading.
    // A line said before on the cells it is worked from as they stand now is left out: a change of another cell of
    // the grid says nothing again. `say`: the lines left are shown, and kept as said on those cells.
    QStringList sampleNotes(int k, const QStringList &lines, bool say);
    // The sample cells of specimen k that the SampleInput bits `inputs` name, as they stand.
    QStringList sampleCells(int k, int inputs) const;
    QStringList plotGraph(const std::array<bool, 2> &told = {});
    // The graph and the result boxes from these readings; `r` holds the boxes' texts before.
    QStringList plotReadings(const TextTable &undisturbed, const TextTable &remolded, UnconfinedResults r,
                             const std::array<SpecimenInputs, 2> &inputs, const std::array<bool, 2> &told = {});
    // Each specimen's sample grid and ring constant as they stand.
    std::array<SpecimenInputs, 2> specimenInputs() const;
    // After a cell is stored or a ring constant left: the derived and computed cells as Calculate gives them, and a
    // graph shown plotted again with its results, without their messages (those wait for the buttons and "Stop").
    void followInputs();

    GridEntryFlags m_flags;
    // Per specimen: the inputs each sample line of the last derivation is worked from, and the lines said with the
    // cells they were said on.
    QHash<QString, int> m_sampleFrom[2];
    QHash<QString, QStringList> m_sampleSaid[2];
    Side m_sides[2];
    QLineEdit *m_sen = nullptr;
    PictureBox *m_graph = nullptr;
    UnconfinedPlot m_plot;
    QPushButton *m_calculate = nullptr, *m_plotButton = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    // The plot of the loaded readings, when the load ran before the form was shown: its graph and results are on
};

} // namespace gv
