#pragma once
// The specimen-graph form of the materials programs that test a few specimens on one graph each: the sample grid
// "MSHSdata" and a readings grid with their floating editors, the graph page with the line drawn by mouse ("Draw
// Line"), the "Load at P.L." pick, "Plot Graph" and "Result", the boxes of the shown specimen's results row and
// "Print Preview". It keeps which specimen was plotted, which one the markers were placed on and whose line the
// line boxes hold, and holds every specimen's results row from the load to the save (the shown one in its boxes),
// saving them all with the data; it clears results whose inputs changed. The program lays out its grids and boxes,
// and says how its data and results are read, stored and worked out.
#include "frame/entry/celleditor.h"
#include "frame/graphs/linepick.h"
#include "frame/pages/materialsframe.h"
#include "frame/pages/preview.h"
#include "frame/materials/samplepanel.h"
#include "frame/form/staleresults.h"
#include "frame/form/statusbar.h"
#include "frame/form/testform.h"
#include "platform/printing.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace gv {

class ReadingsGrid;

class SpecimenGraphForm : public TestForm {
    Q_OBJECT
public:
    // What the program sets once: its count of specimens, and how txtNo and the up arrow behave.
    struct Settings {
        int specimens = 3;
        QString numberMessage;         // why nothing is done while txtNo holds no specimen
        bool nextNeedsReading = false; // the up arrow offers only a specimen with a first reading
    };
    SpecimenGraphForm(const TestFormPlan &form, Settings settings, QWidget *parent = nullptr);
    ~SpecimenGraphForm() override;

    // Resets every grid, box and the graph state, shows specimen 1 and loads the project of "FileRecent.txt" with
    // specimen 1's stored results.
    void Form_Load() override;
    // Toolbar save: general data, the grids and every specimen's results row as the form holds it, as one
    // transaction.
    bool SaveTestData() override;
    // The specimen selector: one specimen down or up, then what the program does on a new specimen.
    void SelectPreviousSpecimen();
    void SelectNextSpecimen();
    // "Print Preview": opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // The preview's "Print": the results worked out first when the form changed since they last were.
    virtual bool PrintReport(PrintTo to = PrintTo::DefaultPrinter) = 0;

    // Specimen n's results row as the form holds it: the boxes' for the specimen they show, else the one kept for it
    // (loaded, or left there when another specimen was shown).
    QStringList heldValues(int n) const;

    // The shown specimen (1 to the count; 0 when txtNo holds none).
    int specimen() const;
    const SpecimenScale &scale() const;
    const LinePick &linePick() const;
    LinePickOverlay *overlay() const;
    PreviewWindow *previewWindow() const { return m_previewWindow; }

protected:
    // Lays the grids out empty: captions, widths, one blank reading.
    virtual void LayoutGrids() = 0;
    // Empties what the program shows besides the grids and results of a previous project.
    virtual void clearInputs() {}
    // Creates the tables the project lacks; false with the error in m_db.
    virtual bool ensureTables() = 0;
    // Loads the sample data and readings into the grids and boxes; one line per table missing or short.
    virtual QStringList loadTestData() = 0;
    // The specimen's results row as the boxes show it; none when the table or row is missing.
    virtual std::optional<QStringList> storedResults(int specimen) = 0;
    // Results as a blank results row holds them.
    virtual QStringList blankResults() const = 0;
    // The save of every specimen's row (specimen n's in rows[n - 1]) with the general data and grids, taken from the
    // form as it stands now.
    virtual std::function<bool(Database &)> testSave(const QList<QStringList> &rows) = 0;
    // The preview's pages, reading the form each time they are drawn.
    virtual QList<PreviewWindow::PageRoutine> previewPages() = 0;
    // "Plot Graph", "Result", "Load at P.L." ticked or cleared, and a press on the plot.
    virtual void plotGraph() = 0;
    virtual void calculateResults() = 0;
    virtual void plToggled(bool on) = 0;
    virtual void graphPicked(QPointF at) = 0;
    // "Draw Line" ticked or cleared: a tick blanks the shown results a new line makes void (the file keeps them until
    // a save) and replots.
    virtual void drawToggled(bool on);
    // Blanks the shown results a new line makes void.
    void blankOnLine();
    // A specimen stepped to with the arrows (its held results already in the boxes): its graph.
    virtual void specimenSelected();
    // Works out specimen n's results row again from the inputs shown, on the line and pick it holds (a specimen
    // holding none is passed a blank row: the results that need no pick are worked out for it); returns the
    // messages.
    virtual QStringList reworkResults(int n, QStringList &values)
    {
        Q_UNUSED(n);
        Q_UNUSED(values);
        return {};
    }
    // A step of the chain: every specimen (the one shown only when `shownToo`) has its results worked out again from
    // the inputs shown (reworkResults), on the line and pick it holds; a specimen holding none gets those that need no
    // pick, no line or pick invented for it. Only what stops the results of a specimen the user asked for (noteAsked)
    // is said.
    QStringList reworkHeldResults(bool shownToo);
    // Sets specimen n's held row (in the boxes when it is the one shown).
    void setHeldValues(int n, const QStringList &values);
    // The user asked for specimen n's results: the chain names what stops them from now on.
    void noteAsked(int n);

    // The sample grid "MSHSdata" of a specimen a column (captions in column 0, numbers in row 0) at `at` in the
    // frame, with its editor "txtData".
    void placeSpecimenColumnsGrid(QWidget *frame, const QRect &at, int rows,
                                  std::function<int(int row, int col)> cellWidth);
    // The readings grid, a reading a row with no fixed rows or columns, at `at` in the frame, with its editor
    // "txtData1": Right past the end of the last row appends one, up to `maxRows` (the most its table keeps), whose
    // `markedColumns` take the computed colour.
    void placeReadingsGrid(QWidget *frame, const QString &name, const QRect &at, int cols, QList<int> inputColumns,
                           std::function<int(int row, int col)> cellWidth, int maxRows, QList<int> markedColumns = {});
    // A grid's grey "Input Data" and "Stop" (cmdInput<suffix>, cmdStop<suffix>), bound to its editor.
    void placeEntryButtons(QWidget *page, const QString &suffix, QPoint input, QPoint stop, int width,
                           GridCellEditor *editor);
    // "Print Preview" in the frame at height y.
    void placePreviewButton(QWidget *frame, int y);
    // The graph frame on the page; the fixed line drawn in `lineColor` when valid.
    void placeGraphPanel(QWidget *page, const QColor &lineColor = QColor());
    // The selector ("Draw Line", what `beforeNumber` adds, txtNo and arrows), "Plot Graph" and "Result", bound to
    // the form; m_pl is placed before.
    void placeGraphCommands(QWidget *page, const SpecimenSelectorPlace &selector, const QRect &plot,
                            const QRect &result, const std::function<void(QGroupBox *)> &beforeNumber = {});
    // A box right of the tabs that holds a stored value out of sight (`columnWidth` 0: no limit).
    QLineEdit *placeHiddenBox(const QString &name, int y, int columnWidth);
    // The sample grid of a specimen a column, emptied: `captions` down column 0 (`captionWidth` wide, the specimens'
    // columns sharing the rest of `width`), `number(n)` over specimen n, the columns from `firstCentred` centred.
    void layoutSpecimenColumns(const QStringList &captions, int width, int captionWidth,
                               const std::function<QString(int)> &number, int firstCentred);
    // A header grid of `rows` rows, two of them fixed: `row0` over `row1`, a caption and a width a column, equal
    // neighbours merged across the first row and down the columns `mergeCols`.
    static void layoutHeadGrid(ReadingsGrid &h, int rows, const QStringList &row0, const QStringList &row1,
                               const QList<int> &widths, const QList<int> &mergeCols);
    // The readings grid emptied to one row, its columns centred: the first columns as wide as `widths` say (the
    // rest keep theirs), the first `seeded` holding two blanks, the others nothing, `marked` in the computed colour.
    void layoutReadings(const QList<int> &widths, int seeded, const QList<int> &marked = {});
    // What each result of a specimen's row is worked out from, as the program describes it: results are named by
    // their places in the row.
    struct ResultInputs {
        // The specimens whose results are worked out from a cell of the sample grid.
        std::function<QList<int>(int row, int col)> sampleFeeds;
        // The results worked out from a cell of the sample grid, and from a column of the readings grid (a load's
        // or a deformation's).
        std::function<QList<int>(int row, int col)> sampleResults;
        std::function<QList<int>(int col)> readingResults;
        // Each result as a message names it, in the row's order; the line's four boxes share one name.
        QStringList names;
        // The results a line newly drawn makes void (the line among them), and those the user picks on the graph.
        QList<int> onLine, picked;
        QString inputs;    // what the results were worked out from, when no input is named
        QString again;     // what the user does for new results when no pick went
        QString againPick; // and when the pick or the line went
    };
    // Clears those results of a specimen that are worked out from a cell of the sample grid, a reading or a watched
    // box that changed (watchBox), and names them.
    void watchResults(ResultInputs inputs);
    // A typed box of specimen n that the results at `results` read.
    void watchBox(QLineEdit *box, int n, const QList<int> &results);
    // The results of specimens whose readings changed otherwise than by typing (a "Calculate"): those the readings
    // feed go, and are named.
    void clearReadingResults(const QList<int> &specimens);

    // The shown specimen, or 0 after saying txtNo holds none.
    int shownSpecimenOrWarn();
    void showValues(const QStringList &values);
    QStringList shownValues() const;
    // The line the last four result boxes hold.
    ReferenceLine shownLine() const;
    // Specimen n was plotted: markers left on another specimen's graph are no line of this one.
    void notePlotted(int n);
    // Plots specimen n with its smooth curve and the line in the boxes; shows `messages` and why the curve failed.
    void plotWithCurve(int n, const SpecimenReadings &points, const SpecimenGraphOptions &opt, QStringList messages);
    // The line through the two markers on the plot's scale; none when they stand at one x.
    std::optional<ReferenceLine> markedLine() const;
    // Fixes the line on the markers and keeps it in the last four result boxes, as the markers' specimen's own.
    void keepLine(const ReferenceLine &line);
    // Ends a line pick: the line drawn, "Draw Line" cleared; with "Load at P.L." ticked the pick boxes are blanked.
    void endLinePick(bool on, QLineEdit *load, QLineEdit *def);
    // Asks for a line drawn on specimen n's own graph.
    static QString noLineMessage(int n);
    // Blanks the line in `values` (a results row) unless it is specimen n's own, saying so.
    void keepOwnLineOnly(int n, QStringList &values, QStringList &messages) const;

    GridEntryFlags m_flags;
    ReadingsGrid *m_sample = nullptr, *m_readings = nullptr;
    std::unique_ptr<GridCellEditor> m_sampleEditor, m_readingsEditor;
    std::unique_ptr<StaleResultsWatch> m_stale; // a member, so it goes before the boxes it watches
    QPushButton *m_preview = nullptr;
    SpecimenGraphPanel *m_panel = nullptr;
    QCheckBox *m_draw = nullptr, *m_pl = nullptr;
    QPushButton *m_plot = nullptr, *m_result = nullptr;
    // The boxes of a results row, in its column order; the last four hold the line.
    std::vector<QLineEdit *> m_boxes;
    QPointer<PreviewWindow> m_previewWindow;
    // The specimen of the last plot, the one whose graph the markers were placed on, and the one whose row or
    // graph gave the line in the line boxes (0: none).
    int m_plotted = 0, m_drawnOn = 0, m_lineOf = 0;

private:
    void graphPressed(QPointF at);
    bool resultsHeld(int n, const QList<int> &places = {});
    // Blanks the results at `places` (all when none) that specimen n holds; their names, each once.
    QStringList clearResults(int n, const QList<int> &places);
    // txtNo changed: the boxes' row is kept for the specimen they showed and the new specimen's row shown.
    void showHeldOfNumber();

    Settings m_settings;
    // Every specimen's results row from the load to the save, a row a specimen (hidden: it counts among what changed
    // and what results stand on); the boxes hold the row of m_boxesOf, whose row here is out of date meanwhile.
    ReadingsGrid *m_held = nullptr;
    int m_boxesOf = 0;
    ResultInputs m_inputs;
    // The specimens whose results the user asked for: loaded from the file, worked out by "Result" or picked on
    // their graph. The chain says nothing of the others.
    QList<int> m_asked;
};

// The form over one program's types and routines, named by `P`:
//   Data     what the project holds besides general data and results, as the form shows it;
//   Results  a results row: values() in its column order, fromValues(values);
//   Report   what the pages read: a Data with `frame` (titles, status text, general data) and `results`;
//   ensureTables(db), loadData(db, data) (one line per problem), loadResults(db, specimen) (none: missing),
//   save(db, general, data, results) (specimen n's results in results[n - 1]),
//   pageFrame(statusText, general), previewPages(reportData), print(parent, report, db, projectPath, to).
template <typename P> class SpecimenFormOf : public SpecimenGraphForm {
public:
    using Data = typename P::Data;
    using Results = typename P::Results;
    using Report = typename P::Report;
    using SpecimenGraphForm::SpecimenGraphForm;

    // The grids and boxes as they stand.
    virtual Data testData() const = 0;
    Results shownResults() const { return Results::fromValues(shownValues()); }
    // The pages' data: the form as it stands, each specimen's results as reportResults gives them.
    Report reportData()
    {
        Report d;
        static_cast<Data &>(d) = testData();
        d.frame = P::pageFrame(m_status->databaseText(), materialsGeneralData(m_general->generalData()));
        d.results = reportResults();
        completeReport(d);
        return d;
    }
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter) override
    {
        // The preview window stays open while the form is edited: its Print shows what the inputs give now.
        computeWhenStale();
        return P::print(this, reportData(), m_db, m_projectPath, to);
    }

protected:
    // Shows the loaded data in the grids and boxes.
    virtual void showTestData(const Data &data) = 0;
    // Each specimen's results on the pages: its row as the form holds it.
    virtual std::function<Results(int specimen)> reportResults()
    {
        return [this](int specimen) { return Results::fromValues(heldValues(specimen)); };
    }
    // What the program adds to the pages' data.
    virtual void completeReport(Report &) {}

    bool ensureTables() override { return P::ensureTables(m_db); }
    QStringList loadTestData() override
    {
        Data data;
        const QStringList problems = P::loadData(m_db, data);
        showTestData(data);
        return problems;
    }
    std::optional<QStringList> storedResults(int specimen) override
    {
        if (const std::optional<Results> r = P::loadResults(m_db, specimen))
            return r->values();
        return std::nullopt;
    }
    std::function<bool(Database &)> testSave(const QList<QStringList> &rows) override
    {
        QList<Results> results;
        for (const QStringList &row : rows)
            results << Results::fromValues(row);
        return [this, data = testData(), results](Database &db) {
            return P::save(db, m_general->generalData(), data, results);
        };
    }
    QList<PreviewWindow::PageRoutine> previewPages() override
    {
        return P::previewPages([this] { return reportData(); });
    }
};

} // namespace gv
