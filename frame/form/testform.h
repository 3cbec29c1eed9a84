#pragma once
// The main form every test program builds on: title box, "General Data" panel, the tab control whose last
// page is the project file panel, the bottom bar with the status bar and the toolbar, the help window, and the
// first half of the load (open the recent project, show its header).
#include "frame/entry/celleditor.h"
#include "frame/project/connections.h"
#include "frame/form/firstpaint.h"
#include "frame/form/formchanges.h"
#include "frame/form/generaldata.h"
#include "frame/form/helpwindow.h"
#include "frame/form/suiteapplication.h"
#include "frame/project/projectlock.h"
#include "frame/project/projecttables.h"
#include "frame/project/writeguard.h"
#include "platform/database.h"
#include "platform/messages.h"

#include <QApplication>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QTabWidget;

namespace gv {

class ProgramStatusBar;
class ProjectFilePanel;

// What differs between the programs' main forms.
struct TestFormPlan {
    QString objectName;      // "frmTriaxial"
    QString title;           // second line of the title box, and the window caption unless `caption` is given
    QString caption;         // the window caption where it differs from the title (a word or a blank)
    QString filePattern;     // the project files of the test, "TRIAXIAL*.mdb"
    QString helpCode;        // "S15"
    QString helpTip;         // tooltip of the toolbar's help button; empty: "ตัวช่วยเหลือ"
    QStringList toolbarTips; // the four toolbar tooltips by position, when a program has its own
    bool printButtonShowsHelp = false; // the toolbar's button 3 shows the help window (printing is in the preview)
    QString statusPrefix = QStringLiteral("Database File is "); // before the path in the status bar
    GeneralDataLayout general = soilGeneralLayout();            // the boxes of the "General Data" panel
    QStringList tabs;              // page captions; the last page holds the project file panel
    int firstTab = 0;              // the page shown when the form opens
    StopOn stopOn = StopOn::Click; // when a grid's "Stop" ends entry
    // The test's own tables: a project holding any other table beside HEAD, or one of these without its columns, is
    // another test's file and is refused on opening.
    QList<ProjectTable> tables;
    // The title box's text for the stored test name (project_LabName); none: the name, a line break and `title`.
    // Before a project is open the box shows `title`.
    std::function<QString(const QString &labName)> titleText = {};
};

class TestForm : public QMainWindow, public ProjectWriter {
    Q_OBJECT
public:
    TestForm(const TestFormPlan &plan, QWidget *parent = nullptr);
    ~TestForm() override;

    // Resets the form and loads the project named in "FileRecent.txt"; safe to run again on a loaded form.
    virtual void Form_Load() = 0;
    // Writes the form's data into the project as one transaction; false (and a message) on failure.
    virtual bool SaveTestData() = 0;
    // The toolbar's button by its position: 1 help, 2 save, 3 nothing (help where the form asks for it), 4 end the
    // program (asking first when there are changes).
    void ToolbarClick(int index);

    // True when text typed in an open editor is not yet stored, or when the form changed since the project was
    // loaded or saved and saving it now would change a value the file holds (a specimen stepped to, a page or a
    // preview looked at changes none).
    bool hasChanges();
    // Stores what every open editor holds and its user has not stored with Enter, as Enter would.
    void storePendingEntries();
    // Saves as the toolbar's save button does: open editors stored first; true when the save went through.
    bool saveChanges();
    // Before the form leaves its project: with changes, asks "Save the changes to <project file>?" (Yes saves and
    // goes on, No goes on, Cancel stays). True when the form may go on.
    bool confirmLeave();
    // The program's help page in the help window.
    void ShowHelp();
    // The columns of HEAD the form reads and writes: a project without one of them is refused on opening.
    QStringList headColumnsRead() const;
    // The code that names the program's help page ("S15").
    QString helpCode() const { return m_plan.helpCode; }

    // Builds page `index` now when its building was left until it is first shown (a no-op otherwise).
    void ensurePage(int index);
    // Builds every page left until shown: for walks over all of the form's widgets.
    void ensureAllPages();

    // A readings grid's "Input Data" and "Stop" with its editor, as the form bound them.
    struct EntryButtons {
        QPushButton *input = nullptr;
        QPushButton *stop = nullptr;
        GridCellEditor *editor = nullptr;
    };
    const QList<EntryButtons> &entryButtons() const { return m_entryButtons; }
    // Works out every result the form shows, prints or saves from the inputs as they stand: each step of the test's
    // chain in order (a calibration fit, Calculate, graphs, an envelope, a log), each with its messages. A step's
    // button greyed until the step before it has run never stops the chain. A form with no results has none.
    virtual void computeResults() {}
    // Runs computeResults, its messages shown, when anything on the form changed since it last ran or it never ran;
    // open editors are stored first. True when it ran. What it works out on a form the user had not changed leaves
    // the form unchanged: nothing asks to be saved for it.
    bool computeWhenStale();
    // `read` (what an open preview's pages are drawn from) with the results worked out first when the form changed
    // since: a page drawn again after the form changed shows what its inputs give now.
    template <typename Read> auto afterComputing(Read read)
    {
        return [this, read] {
            computeWhenStale();
            return read();
        };
    }

    // Every write into the open project passes the checks of clearProjectWrite with the test's own tables; the
    // windows the form opened (its preview) write through it.
    WriteClearance clearWrite(QWidget *over, const QString &retry, QString *cause, const QString &part = {}) override;

    // The open project database (empty when none could be opened).
    QString projectPath() const { return m_projectPath; }
    Database &projectConnection() { return m_db; }

    // Runs at once the work a load left until after the form's first paint (nothing when none waits). Every
    // routine that reads that work's results calls it first.
    void settle() const;

signals:
    // The toolbar's exit was confirmed: the program ends now.
    void programEnding();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The first half of every load: general data and title cleared, the recent project opened and its header
    // shown. False when no project could be opened: the file panel's page is shown then.
    bool openProject();
    // Runs a save on the open project; a failure shows the engine's text under "Can't update this file.". A file
    // another program wrote since the form read it is written only when the user says so, or read again.
    bool runSave(const std::function<bool(Database &)> &save);
    // Saves the general data and the program's `data` through its table routine `save(db, general, data)`.
    template <typename Save, typename Data> bool saveWith(Save save, const Data &data)
    {
        return runSave([&](Database &db) { return save(db, m_general->generalData(), data); });
    }
    // The same for a table routine that saves the header itself, in its own transaction, through
    // `save(db, data, saveHeader, "General Data")`, the header kept in `layout`.
    template <typename Save, typename Data> bool saveWithHeader(Save save, const Data &data, HeadLayout layout)
    {
        const ProjectHeaderRecord general = m_general->generalData();
        return runSave([&](Database &db) {
            return save(
                db, data, [&] { return saveGeneralData(db, layout, general); }, QStringLiteral("General Data"));
        });
    }
    // "Calculate" of a form whose graph follows its readings: the waiting work settled, `calculate` run, then
    // `redraw` (the graph drawn again from what was just calculated, where one is drawn; nothing otherwise); one
    // warning lists the messages of both, each once.
    void calculateThenRedraw(const std::function<QStringList()> &calculate, const std::function<QStringList()> &redraw);
    // Reads the test's tables from the open project into `data`: `ensure(db)` creates those missing, `load(db, data)`
    // reads them. Returns the lines naming what could not be created or read.
    template <typename Ensure, typename Load, typename Data>
    QStringList readTestTables(Ensure ensure, Load load, Data &data)
    {
        QStringList problems;
        if (!ensure(m_db))
            problems << QStringLiteral("The tables of the test could not all be created: %1").arg(m_db.lastError());
        problems << load(m_db, data);
        return problems;
    }
    // A page of the tab control, counted from 0, to place controls on in the tab control's own twips (the strip
    // included), as the forms give them: the page's offset inside the tab control is taken off whatever its style.
    QWidget *page(int index) const;
    // Leaves building page `index` until it is first shown or needed, so the form opens sooner.
    void buildPageWhenShown(int index, std::function<void()> build);
    // A grid's "Input Data" starts entry on click; its "Stop" ends it as the form's `stopOn` says.
    void bindEntryButtons(QPushButton *input, QPushButton *stop, GridCellEditor *editor);
    // What is previewed, printed or plotted follows what is typed: a press on one of `shows` (a preview, a print, a
    // graph) runs computeWhenStale before the press reaches the program. Called again, it adds the buttons (those of
    // a page built later).
    void computeBefore(const QList<QAbstractButton *> &shows);
    // The show whose press is having the results worked out now (none otherwise): a step may leave a note to what
    // that show draws.
    const QAbstractButton *showPressed() const { return m_showPressed; }
    // Bringing page `index` of the tab control forward (a page that draws results) runs computeWhenStale first.
    void computeBeforePage(int index);
    // A step that shows results (a "Plot Graph"): pressed while the results are stale, the whole chain runs in its
    // place; otherwise `step` runs. On a form the user had not changed, neither counts as a change.
    void runShowingStep(const std::function<void()> &step);
    // The warnings `lines` are worked from `inputs` alone (grids or boxes the user types into): said once, each comes
    // again only after a change of one of them. A warning never named here comes again after a change of any input.
    void warnedFrom(const QStringList &lines, const QList<QWidget *> &inputs);
    // The same for warnings worked from some cells of a grid alone (QPoint(column, row)): a change of another cell
    // of the grid (a can's number beside a trial's weights) says nothing again.
    void warnedFrom(const QStringList &lines, ReadingsGrid *grid, const QList<QPoint> &cells);
    // Leaves `work` (results the first painted page does not show) until right after the first paint, or until
    // settle() runs it; replaces any work left before. An empty `work` drops what waits.
    void runAfterFirstPaint(std::function<void()> work) const { m_afterFirstPaint = std::move(work); }

    mutable std::function<void()> m_afterFirstPaint;
    // Held while the project is open, so no other window or the launcher changes it; released after m_db closes.
    ProjectLock m_lock;
    Database m_db;
    QString m_projectPath;
    QWidget *m_central = nullptr;
    QLabel *m_labName = nullptr;
    GeneralDataPanel *m_general = nullptr;
    QTabWidget *m_tabs = nullptr;
    ProgramStatusBar *m_status = nullptr;
    ProjectFilePanel *m_files = nullptr; // built when its page is first shown

private:
    void ensureFilePanel();
    // True when the form changed since computeResults last ran, or it never ran.
    bool resultsStale() const;
    // What the user gave the form: its data less what the program writes (read-only boxes, the cells of a grid that
    // its editor does not type into, a grid no editor types into). A warning said stands while this stands.
    QHash<QWidget *, QString> inputState() const;
    // Runs computeResults, its messages shown or (for a save) answered unseen; a form the user had not changed is
    // left unchanged.
    void runComputation(bool showMessages);
    // Before `pressed` reaches the program: the results are worked out when they are stale and it shows them.
    void computeBeforeShowing(const QAbstractButton *pressed);
    // After what a show does on a form the user had not changed (`untouched`): the form is left counted as
    // unchanged, its results as worked out when they were before (`fresh`). Done once the show's handler is over.
    void keepUnchangedAfterShow(bool untouched, bool fresh);
    // Whether saving now would change a value the file holds (the save rehearsed on a copy of the file).
    bool saveWouldChangeFile();
    // The notes of working the results out, as one box.
    void showNotes(const std::vector<Messages::Box> &notes);
    // Shows what the last computation run unseen said (for a save that follows it) that no box said yet.
    void showHeldNotes();

    FormChanges *m_changes = nullptr;
    QList<EntryButtons> m_entryButtons;
    QList<QPointer<QAbstractButton>> m_shows; // the presses that show results
    const QAbstractButton *m_showPressed = nullptr;
    QHash<QWidget *, QString> m_computedFrom; // the form as computeResults last left it
    std::vector<Messages::Box> m_heldNotes;   // what the last computation run unseen said; shown by the next save
    QSet<QString> m_saidLines;                // the note lines said over the form since the project was opened
    // A note line said over the form, with the inputs it is worked from as they stood once the press that said it was
    // done (every input, when the program named none): until one of them changes, it is not said again.
    struct SaidOn {
        QHash<QWidget *, QString> inputs;
        bool everyInput = true;
        QPointer<ReadingsGrid> grid; // with `cells`, their texts as they stood
        QList<QPoint> cells;
        QStringList cellTexts;
    };
    struct WarnedCells {
        QPointer<ReadingsGrid> grid;
        QList<QPoint> cells;
    };
    QHash<QString, WarnedCells> m_warningCells; // by warning line, as warnedFrom named them
    QHash<QString, SaidOn> m_saidOn;
    QSet<QString> m_saidRound;                        // the lines said since the press now running began
    QHash<QString, QList<QWidget *>> m_warningInputs; // by warning line, as warnedFrom named them
    static QStringList cellTexts(const ReadingsGrid &grid, const QList<QPoint> &cells);
    // True when `line` was said on its inputs as they stand in `now` (an inputState()).
    bool saidAsInputsStand(const QString &line, const QHash<QWidget *, QString> &now) const;
    // Forgets each line said whose inputs changed since.
    void forgetSaidOnChangedInputs();
    bool m_saidPending = false;
    bool m_byShowing = false; // the chain runs because a page, graph or preview was asked for
    bool m_unseen = false;    // boxes asked for now are answered unseen
    bool m_computed = false;
    bool m_computing = false;
    bool m_leaving = false;      // the exit was confirmed: the close that follows asks nothing
    QList<QWidget *> m_canvases; // one per page, the size of the tab control
    TestFormPlan m_plan;
    QList<std::function<void()>> m_pageBuilders; // by page; empty once built
    QPointer<HelpWindow> m_help;
};

// The start of a test program once its form is built: the form loaded from "FileRecent.txt" (`loaded` runs then),
// shown maximised (`shown` runs then) and the application run. SIGTERM taken while the load asked or warned (its box
// closed by it) ends the program there, before the form is shown: 0, the lock left for the form to release.
int loadShowAndRun(TestForm &form, const std::function<void()> &loaded = {}, const std::function<void()> &shown = {});

// The main of a test program: its main form loaded from "FileRecent.txt" and shown maximised. Under the start-up
// benchmark (GV_BENCH_START set) the start is timed to the first painted frame, where the program ends.
template <typename Form> int runTestProgram(int argc, char **argv)
{
    FirstPaintProbe probe(FirstPaintProbe::When::WhenTimed);
    SuiteApplication suite(argc, argv);
    probe.mark("app");
    setProgramFolder(QCoreApplication::applicationDirPath());
    // The lock of the project to open is taken while the window is built; Form_Load adopts it.
    ProjectLock::acquireAhead(readRecentProject(ProgramFolder()).path);
    Form form;
    probe.mark("form");
    suite.waitForThaiText(); // the project's data may be Thai
    return loadShowAndRun(
        form,
        [&] {
            probe.mark("load");
            probe.watch(&form);
        },
        [&] { probe.mark("show"); });
}

} // namespace gv
