#include "frame/form/testform.h"
#include "platform/messagefilter.h"

#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/formbuild.h"
#include "frame/form/formload.h"
#include "frame/form/statusbar.h"
#include "frame/form/testtoolbar.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace gv {

namespace {

// Keeps each page's canvas over the whole tab control: shifted back by the page's offset inside it, so a control
// placed on the canvas at the tab control's coordinates lands there, whatever height the tab strip takes.
class TabCanvasPlacer : public QObject {
public:
    TabCanvasPlacer(QTabWidget *tabs, const QList<QWidget *> &canvases)
        : QObject(tabs), m_tabs(tabs), m_canvases(canvases)
    {
        tabs->installEventFilter(this);
        for (QWidget *canvas : canvases) {
            canvas->parentWidget()->installEventFilter(this);
            // The stack of pages moves inside the tab control without moving its pages.
            if (QWidget *stack = canvas->parentWidget()->parentWidget())
                stack->installEventFilter(this);
        }
        place();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::LayoutRequest)
            place();
        return false;
    }

private:
    void place()
    {
        for (QWidget *canvas : std::as_const(m_canvases)) {
            QWidget *page = canvas->parentWidget();
            const QRect wanted(-page->mapTo(m_tabs, QPoint(0, 0)), m_tabs->size());
            if (canvas->geometry() != wanted)
                canvas->setGeometry(wanted);
        }
    }

    QTabWidget *m_tabs;
    QList<QWidget *> m_canvases;
};

// The first control after `widget` in its window's tab order that Tab would reach.
void focusAfter(QWidget *widget)
{
    for (QWidget *w = widget->nextInFocusChain(); w && w != widget; w = w->nextInFocusChain())
        if (w->window() == widget->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// True while a form shows the notes its chain gathered: they have said only what is new already.
bool showingChainNotes = false;
// True from a press or key on a button or a tab until the events it queued are done: what it raises is a step's
// saying, which a step on the same inputs does not repeat (a refusal of a typed value or of a pick is said each time).
bool inAStep = false;

// Whether the lines left of a note say anything: a line not blank, and, once some of its lines were taken out as said
// before, not only the headings (lines ending in ":") of the lines taken out.
bool saysMore(const QStringList &lines, bool someTakenOut)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        const QString text = line.trimmed();
        return !text.isEmpty() && !(someTakenOut && text.endsWith(u':'));
    });
}

} // namespace

TestForm::TestForm(const TestFormPlan &plan, QWidget *parent) : QMainWindow(parent), m_plan(plan)
{
    setObjectName(plan.objectName);
    setWindowTitle(plan.caption.isEmpty() ? plan.title : plan.caption);
    // Every note said over the form or a window it opened is kept, so that a save does not say it again.
    Messages::watch(this, [this](const Messages::Box &box) {
        if (m_unseen || box.buttons != Messages::Buttons::Ok)
            return;
        for (const QWidget *w = box.owner; w; w = w->parentWidget())
            if (w == this) {
                for (const QString &line : box.text.split(u'\n')) {
                    m_saidLines.insert(line);
                    m_saidRound.insert(line);
                }
                if (!std::exchange(m_saidPending, true))
                    QTimer::singleShot(0, this, [this] {
                        m_saidPending = false;
                        const QHash<QWidget *, QString> now = inputState();
                        for (const QString &said : std::exchange(m_saidRound, {})) {
                            SaidOn on;
                            if (const auto cells = m_warningCells.constFind(said);
                                cells != m_warningCells.cend() && cells->grid) {
                                on.everyInput = false;
                                on.grid = cells->grid;
                                on.cells = cells->cells;
                                on.cellTexts = cellTexts(*cells->grid, cells->cells);
                                m_saidOn.insert(said, on);
                                continue;
                            }
                            const QList<QWidget *> inputs = m_warningInputs.value(said);
                            on.everyInput = inputs.isEmpty();
                            if (on.everyInput)
                                on.inputs = now;
                            for (QWidget *input : inputs)
                                on.inputs.insert(input, now.value(input));
                            m_saidOn.insert(said, on);
                        }
                    });
                return;
            }
    });
    // A warning is said once while the inputs it is worked from stand as they stood when it was said: a step's button
    // pressed again, a graph or a page shown, or a change of another input says nothing new.
    filterMessages(this, [this](const Messages::Box &box) {
        if (!m_changes || m_computing || m_unseen || showingChainNotes || !inAStep ||
            box.icon != Messages::Icon::Warning)
            return box.text;
        bool over = false;
        for (const QWidget *w = box.owner; w && !over; w = w->parentWidget())
            over = w == this;
        if (!over)
            return box.text;
        const QHash<QWidget *, QString> now = m_saidOn.isEmpty() ? QHash<QWidget *, QString>() : inputState();
        QStringList lines = box.text.split(u'\n');
        const qsizetype removed = lines.removeIf([&](const QString &line) {
            return !line.trimmed().isEmpty() && (m_saidRound.contains(line) || saidAsInputsStand(line, now));
        });
        return saysMore(lines, removed > 0) ? lines.join(u'\n') : QString();
    });
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_central = new QWidget(this);
    setCentralWidget(m_central);
    m_central->setMinimumSize(twipsRect(0, 0, 12015, 8535).size());

    m_labName = new QLabel(m_central);
    m_labName->setObjectName(QStringLiteral("txtLabName"));
    m_labName->setGeometry(twipsRect(120, 120, 11775, 615));
    m_labName->setAlignment(Qt::AlignCenter);
    m_labName->setFont(makeFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setColors(m_labName, bgr(0x00C0FFC0), bgr(0x00000080));

    m_general = new GeneralDataPanel(plan.general, 120, 840, 11775, 1455, m_central);

    m_tabs = new QTabWidget(m_central);
    m_tabs->setObjectName(QStringLiteral("SSTData"));
    m_tabs->setGeometry(twipsRect(120, 2400, 9735, 5415));
    for (const QString &caption : plan.tabs) {
        auto *page = new QWidget;
        auto *canvas = new QWidget(page);
        canvas->setObjectName(QStringLiteral("tabCanvas"));
        m_canvases << canvas;
        m_tabs->addTab(page, caption);
    }
    new TabCanvasPlacer(m_tabs, m_canvases);
    m_pageBuilders.resize(m_tabs->count());
    connect(m_tabs, &QTabWidget::currentChanged, this, &TestForm::ensurePage);
    buildPageWhenShown(m_tabs->count() - 1, [this] { ensureFilePanel(); });

    QGroupBox *bottom = placeFrame(m_central, QString(), 120, 7800, 11775, 615);
    m_status = new ProgramStatusBar(bottom);
    m_status->setGeometry(twipsRect(120, 150, 9735, 375));
    auto *toolbar = new TestToolbar(9960, 165, bottom, plan.helpTip, plan.toolbarTips);
    connect(toolbar, &TestToolbar::buttonClicked, this, &TestForm::ToolbarClick);
    m_tabs->setCurrentIndex(plan.firstTab);
    m_changes = new FormChanges(this);
    qApp->installEventFilter(this);
}

TestForm::~TestForm() = default;

QWidget *TestForm::page(int index) const
{
    return m_canvases.value(index);
}

void TestForm::buildPageWhenShown(int index, std::function<void()> build)
{
    if (index >= 0 && index < m_pageBuilders.size())
        m_pageBuilders[index] = std::move(build);
}

void TestForm::ensurePage(int index)
{
    if (index < 0 || index >= m_pageBuilders.size() || !m_pageBuilders[index])
        return;
    const auto build = std::exchange(m_pageBuilders[index], {});
    // A page built after the results were worked out holds no change of the inputs: what its widgets show on being
    // built joins the state the results came from, so showing it works out (and warns) nothing again.
    const bool current = m_computed && !resultsStale();
    build();
    for (QLineEdit *box : page(index)->findChildren<QLineEdit *>()) {
        replaceBlanksOnTyping(box);
        replaceOnArrival(box);
        keepTextWhole(box);
    }
    m_changes->addNewWidgets();
    // A warning said on every input stands on the new page's widgets as they were built.
    if (!m_saidOn.isEmpty()) {
        const QHash<QWidget *, QString> now = inputState();
        for (SaidOn &said : m_saidOn)
            for (auto it = now.begin(); said.everyInput && it != now.end(); ++it)
                if (!said.inputs.contains(it.key()))
                    said.inputs.insert(it.key(), it.value());
    }
    if (current) {
        const QHash<QWidget *, QString> now = m_changes->snapshot();
        for (auto it = now.begin(); it != now.end(); ++it)
            if (!m_computedFrom.contains(it.key()))
                m_computedFrom.insert(it.key(), it.value());
    }
    // Widgets added to a page already on screen stay hidden until shown; those hidden on purpose stay so.
    QWidget *built = page(index);
    if (built->isVisible())
        for (QWidget *child : built->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
}

void TestForm::warnedFrom(const QStringList &lines, const QList<QWidget *> &inputs)
{
    QList<QWidget *> named = inputs;
    named.removeAll(nullptr);
    for (const QString &line : lines) {
        m_warningCells.remove(line);
        m_warningInputs.insert(line, named);
    }
}

void TestForm::warnedFrom(const QStringList &lines, ReadingsGrid *grid, const QList<QPoint> &cells)
{
    for (const QString &line : lines) {
        m_warningInputs.remove(line);
        m_warningCells.insert(line, WarnedCells{grid, cells});
    }
}

QStringList TestForm::cellTexts(const ReadingsGrid &grid, const QList<QPoint> &cells)
{
    QStringList texts;
    for (const QPoint &c : cells)
        texts << grid.textMatrix(c.y(), c.x());
    return texts;
}

bool TestForm::saidAsInputsStand(const QString &line, const QHash<QWidget *, QString> &now) const
{
    const auto said = m_saidOn.constFind(line);
    if (said == m_saidOn.cend())
        return false;
    if (!said->cells.isEmpty() || said->grid)
        return said->grid && cellTexts(*said->grid, said->cells) == said->cellTexts;
    for (auto it = said->inputs.cbegin(); it != said->inputs.cend(); ++it)
        if (const auto stands = now.constFind(it.key()); stands == now.cend() || *stands != it.value())
            return false;
    return true;
}

void TestForm::forgetSaidOnChangedInputs()
{
    const QHash<QWidget *, QString> now = inputState();
    for (auto it = m_saidOn.begin(); it != m_saidOn.end();)
        it = saidAsInputsStand(it.key(), now) ? std::next(it) : m_saidOn.erase(it);
}

void TestForm::settle() const
{
    if (const auto work = std::exchange(m_afterFirstPaint, {}))
        work();
}

bool TestForm::event(QEvent *e)
{
    // Right after the first paint, the work the load left runs.
    if (e->type() == QEvent::Paint && m_afterFirstPaint)
        QTimer::singleShot(0, this, [this] { settle(); });
    return QMainWindow::event(e);
}

void TestForm::calculateThenRedraw(const std::function<QStringList()> &calculate,
                                   const std::function<QStringList()> &redraw)
{
    settle();
    QStringList messages = calculate();
    messages << redraw();
    messages.removeDuplicates();
    Messages::warn(this, messages);
}

void TestForm::ensureAllPages()
{
    for (int i = 0; i < m_pageBuilders.size(); ++i)
        ensurePage(i);
}

void TestForm::bindEntryButtons(QPushButton *input, QPushButton *stop, GridCellEditor *editor)
{
    // A grid on a page behind the one shown comes forward first: typing never goes into an editor out of sight.
    connect(input, &QPushButton::clicked, this, [this, editor] {
        for (int i = 0; i < m_tabs->count(); ++i)
            if (m_tabs->widget(i)->isAncestorOf(editor->grid()) && m_tabs->currentIndex() != i)
                m_tabs->setCurrentIndex(i);
    });
    connect(input, &QPushButton::clicked, editor, &GridCellEditor::BeginGridEntry);
    bindStopButton(stop, editor, m_plan.stopOn);
    // Esc on the stored text ends entry as "Stop" does and takes the focus on to the control after "Stop".
    connect(editor, &GridCellEditor::escapedAtStored, this, [this, stop, editor] {
        if (m_plan.stopOn == StopOn::Click && stop->isVisible() && stop->isEnabled())
            stop->click();
        else
            editor->EndGridEntry();
        focusAfter(stop);
    });
    m_entryButtons.append({input, stop, editor});
}

void TestForm::computeBefore(const QList<QAbstractButton *> &shows)
{
    for (QAbstractButton *show : shows)
        m_shows << show;
}

void TestForm::computeBeforePage(int index)
{
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, index](int shown) {
        // Only a page the user brings forward: a load choosing its first page works out nothing.
        if (shown == index && isVisible() && m_db.isOpen()) {
            m_byShowing = true;
            computeWhenStale();
            m_byShowing = false;
        }
    });
}

QHash<QWidget *, QString> TestForm::inputState() const
{
    QHash<const ReadingsGrid *, const GridCellEditor *> editors;
    for (const EntryButtons &b : m_entryButtons)
        editors.insert(b.editor->grid(), b.editor);
    QHash<QWidget *, QString> state = m_changes->snapshot();
    for (auto it = state.begin(); it != state.end();) {
        const auto *box = qobject_cast<const QLineEdit *>(it.key());
        const auto *grid = qobject_cast<const ReadingsGrid *>(it.key());
        const GridCellEditor *editor = grid ? editors.value(grid) : nullptr;
        if ((box && box->isReadOnly()) || (grid && !editor)) {
            it = state.erase(it);
            continue;
        }
        if (editor) {
            QString typed = QString::number(grid->rows()) + u'\x1f';
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c)
                    if (editor->isInputCell(r, c))
                        typed += grid->textMatrix(r, c) + u'\x1f';
            it.value() = typed;
        }
        ++it;
    }
    return state;
}

bool TestForm::resultsStale() const
{
    return !m_computed || m_changes->snapshot() != m_computedFrom;
}

bool TestForm::computeWhenStale()
{
    if (m_computing)
        return false;
    settle();
    storePendingEntries();
    if (!resultsStale())
        return false;
    runComputation(true);
    return true;
}

void TestForm::runComputation(bool showMessages)
{
    const bool untouched = !m_changes->changed();
    // The inputs before this working out changes them: what was said on them as they stand is not said again.
    const QHash<QWidget *, QString> saidNow =
        showMessages && !m_saidOn.isEmpty() ? inputState() : QHash<QWidget *, QString>();
    m_computing = true;
    m_unseen = !showMessages;
    // The steps' notes are gathered and shown as one box, each line once; a question is put at once (answered
    // unseen when the notes are held).
    std::vector<Messages::Box> notes;
    Messages::Handler previous;
    previous = Messages::setHandler([&](const Messages::Box &box) {
        if (box.buttons == Messages::Buttons::Ok) {
            notes.push_back(box);
            return Messages::Answer::Ok;
        }
        if (!showMessages)
            return Messages::defaultAnswer(box.buttons);
        const Messages::Handler gathering = Messages::setHandler(previous);
        const Messages::Answer answer = Messages::show(this, box.title, box.text, box.icon, box.buttons);
        Messages::setHandler(gathering);
        return answer;
    });
    computeResults();
    Messages::setHandler(previous);
    // An editor over a cell the chain wrote into shows what the cell holds now.
    for (GridCellEditor *editor : findChildren<GridCellEditor *>())
        editor->refreshText();
    m_computing = false;
    m_unseen = false;
    m_heldNotes.clear();
    // A page, graph or preview asked for does not say again what a step's own button said on the inputs it names.
    if (!saidNow.isEmpty())
        for (Messages::Box &box : notes) {
            QStringList lines = box.text.split(u'\n');
            const qsizetype removed =
                lines.removeIf([&](const QString &line) { return saidAsInputsStand(line, saidNow); });
            box.text = saysMore(lines, removed > 0) ? lines.join(u'\n') : QString();
        }
    std::erase_if(notes, [](const Messages::Box &box) { return box.text.isEmpty(); });
    if (showMessages) {
        // The chain's own notes have said only what is new already.
        showingChainNotes = true;
        showNotes(notes);
        showingChainNotes = false;
    } else
        m_heldNotes = std::move(notes);
    m_computedFrom = m_changes->snapshot();
    m_computed = true;
    // Results worked out from what was loaded or saved are no change the user made.
    if (untouched)
        m_changes->markSaved();
}

void TestForm::showHeldNotes()
{
    std::vector<Messages::Box> notes;
    std::swap(notes, m_heldNotes);
    // Only what no box said since the project was opened: a save repeats no note the shows already gave.
    std::vector<Messages::Box> unsaid;
    for (Messages::Box box : notes) {
        QStringList lines = box.text.split(u'\n');
        lines.removeIf([this](const QString &line) { return m_saidLines.contains(line); });
        if (lines.isEmpty())
            continue;
        box.text = lines.join(u'\n');
        unsaid.push_back(box);
    }
    showNotes(unsaid);
}

void TestForm::showNotes(const std::vector<Messages::Box> &notes)
{
    if (notes.size() == 1) {
        Messages::show(this, Messages::Box{notes.front().title, notes.front().text, notes.front().icon,
                                           Messages::Buttons::Ok, nullptr, Messages::kWarningRows});
    } else if (notes.size() > 1) {
        QStringList lines;
        bool oneTitle = true;
        for (const Messages::Box &box : notes) {
            oneTitle = oneTitle && box.title == notes.front().title && box.icon == notes.front().icon;
            for (const QString &line : box.text.split(u'\n'))
                if (!lines.contains(line))
                    lines << line;
        }
        if (oneTitle)
            Messages::show(this, Messages::Box{notes.front().title, lines.join(u'\n'), notes.front().icon,
                                               Messages::Buttons::Ok, nullptr, Messages::kWarningRows});
        else
            Messages::warn(this, lines);
    }
}

void TestForm::computeBeforeShowing(const QAbstractButton *pressed)
{
    if (!m_shows.contains(pressed))
        return;
    const bool untouched = !m_changes->changed();
    m_showPressed = pressed;
    m_byShowing = true;
    computeWhenStale();
    m_byShowing = false;
    m_showPressed = nullptr;
    keepUnchangedAfterShow(untouched, !resultsStale());
}

void TestForm::runShowingStep(const std::function<void()> &step)
{
    m_byShowing = true;
    const bool computed = computeWhenStale();
    m_byShowing = false;
    if (computed)
        return;
    const bool untouched = !m_changes->changed();
    const bool fresh = !resultsStale();
    step();
    keepUnchangedAfterShow(untouched, fresh);
}

void TestForm::keepUnchangedAfterShow(bool untouched, bool fresh)
{
    QMetaObject::invokeMethod(
        this,
        [this, untouched, fresh] {
            if (fresh)
                m_computedFrom = m_changes->snapshot();
            if (untouched)
                m_changes->markSaved();
        },
        Qt::QueuedConnection);
}

void TestForm::ensureFilePanel()
{
    if (m_files)
        return;
    // The panel's frame fills its page.
    QWidget *last = m_tabs->widget(m_tabs->count() - 1);
    m_files = new ProjectFilePanel(m_plan.filePattern, last);
    auto *fill = new QVBoxLayout(last);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_files);
    m_files->setOpenProject(m_projectPath);
    m_files->setBeforeOpen([this] { return confirmLeave(); });
    m_changes->setSkipped(m_files);
    connect(m_files, &ProjectFilePanel::projectOpened, this, [this] { Form_Load(); });
}

QStringList TestForm::headColumnsRead() const
{
    // The title, the brand of the pages and every box of the "General Data" panel.
    QStringList columns{QStringLiteral("project_LabName"), QStringLiteral("project_brand")};
    for (const GeneralDataBox &box : m_plan.general)
        if (!box.column.isEmpty() && !columns.contains(box.column, Qt::CaseInsensitive))
            columns << box.column;
    return columns;
}

bool TestForm::openProject()
{
    m_changes->loadStarted();
    // Seeded blanks in any box of the form give way to the first character typed; every box keeps its whole value
    // in view, or marks where it is cut.
    for (QLineEdit *box : m_central->findChildren<QLineEdit *>())
        if (!m_files || !m_files->isAncestorOf(box)) {
            replaceBlanksOnTyping(box);
            replaceOnArrival(box);
            keepTextWhole(box);
        }
    m_general->clear();
    m_labName->setText(m_plan.title);
    m_projectPath.clear();
    m_computed = false;
    m_heldNotes.clear();
    m_saidLines.clear();
    m_saidOn.clear();
    m_warningInputs.clear();
    const FormProject project = openFormProject(
        this, m_db, m_lock, m_plan.filePattern, m_plan.tabs.value(m_plan.tabs.size() - 1).trimmed(),
        [this](const QString &path) { m_status->setDatabasePath(path, m_plan.statusPrefix); }, headColumnsRead(),
        m_plan.tables);
    if (m_files)
        m_files->setOpenProject(project.path);
    if (!project.ok()) {
        m_tabs->setCurrentIndex(m_tabs->count() - 1);
        return false;
    }
    m_projectPath = project.path;
    if (project.head) {
        const QString labName = project.head->value(QStringLiteral("project_LabName"));
        m_labName->setText(m_plan.titleText ? m_plan.titleText(labName)
                                            : labName + QStringLiteral("\n") + m_plan.title);
        showFormHeader(this, *m_general, *project.head);
    }
    return true;
}

WriteClearance TestForm::clearWrite(QWidget *over, const QString &retry, QString *cause, const QString &part)
{
    const WriteClearance clearance = clearProjectWrite(over, m_db, m_plan.tables, windowTitle(), retry, cause, part);
    // Read again once the routine that asked for the write is done with the form.
    if (clearance == WriteClearance::ReadAgain)
        QTimer::singleShot(0, this, [this] { Form_Load(); });
    return clearance;
}

bool TestForm::runSave(const std::function<bool(Database &)> &save)
{
    const QString title = QStringLiteral("Can't update this file.");
    if (!m_db.isOpen()) {
        Messages::show(this, title, QStringLiteral("No project database is open."), Messages::Icon::Information);
        return false;
    }
    QString cause;
    const WriteClearance clearance = clearWrite(this, QStringLiteral("Save"), &cause);
    if (clearance == WriteClearance::ReadAgain || clearance == WriteClearance::Held)
        return false;
    const bool refused = clearance == WriteClearance::Refused;
    if (refused)
        m_db.setError(cause + QStringLiteral("; what you typed is still on the form"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_db.takeNotes();
    // Another program taking the file meanwhile is said within a second, not after the engine's usual wait.
    const bool saved = !refused && withShortBusyWait(m_db, [&] { return save(m_db); });
    QApplication::restoreOverrideCursor();
    // What the save left out is said once it went through.
    if (const QStringList notes = m_db.takeNotes(); saved && !notes.isEmpty())
        Messages::show(this, windowTitle(), notes.join(u'\n'), Messages::Icon::Information);
    if (!saved) {
        // A save refused as a whole (the file gone, read-only or full) is said as one refused on a page is.
        QString text = m_db.lastError();
        if (const auto wide = m_db.widthRefusal()) {
            QString caption;
            for (const GeneralDataBox &box : m_plan.general)
                if (box.column.compare(wide->column, Qt::CaseInsensitive) == 0)
                    caption = box.caption.trimmed();
            text = valueTooLong(m_db, caption);
        }
        if (!text.endsWith(QLatin1String("Nothing was saved."))) {
            int shown = m_tabs->currentIndex();
            if (shown < 0 || shown == m_tabs->count() - 1)
                shown = 0;
            if (!text.isEmpty())
                text[0] = text[0].toLower();
            text = QStringLiteral("\"%1\" could not be saved: %2").arg(m_tabs->tabText(shown), text);
            if (!text.endsWith(u'.'))
                text += u'.';
            text += QStringLiteral(" Nothing was saved.");
        }
        Messages::show(this, title, text, Messages::Icon::Information);
        return false;
    }
    return true;
}

void TestForm::ToolbarClick(int index)
{
    if (index == 1 || (index == 3 && m_plan.printButtonShowsHelp)) {
        ShowHelp();
    } else if (index == 2) {
        saveChanges();
    } else if (index == 4 && confirmLeave()) {
        m_leaving = true;
        emit programEnding();
        QApplication::quit();
    }
}

bool TestForm::hasChanges()
{
    for (const GridCellEditor *editor : findChildren<GridCellEditor *>())
        if (editor->hasPendingText())
            return true;
    return m_changes->changed() && saveWouldChangeFile();
}

bool TestForm::saveWouldChangeFile()
{
    if (m_projectPath.isEmpty() || !m_db.isOpen())
        return true;
    settle();
    // The save stores what the inputs give: worked out first, its notes kept for the save that may follow.
    if (resultsStale())
        runComputation(false);
    // The user waits on this read (leaving, opening another project): a file another program holds is not waited
    // for, and counts as a change to ask about, whose save then says the file is in use.
    std::optional<Database::Contents> held;
    withShortBusyWait(m_db, [&] {
        held = m_db.contents();
        return held.has_value();
    });
    if (!held)
        return true;
    // Rehearsed on a copy of the file, its boxes answered unseen: a save that would be refused is a change to ask
    // about, since Yes must say why nothing was saved.
    const Messages::Handler previous =
        Messages::setHandler([](const Messages::Box &box) { return Messages::defaultAnswer(box.buttons); });
    m_unseen = true;
    std::optional<Database::Contents> saved = m_db.rehearse([this] { return SaveTestData(); });
    m_unseen = false;
    Messages::setHandler(previous);
    if (!saved)
        return true;
    // A project never saved has no header row; the one the save would add holds only what the form shows for a
    // file without one, as long as the user changed nothing of the general data.
    const QString head = QStringLiteral("HEAD");
    for (const QString &table : held->keys())
        if (table.compare(head, Qt::CaseInsensitive) == 0 && held->value(table).isEmpty() &&
            !m_changes->changedUnder(m_general)) {
            saved->remove(table);
            Database::Contents left = *held;
            left.remove(table);
            return *saved != left;
        }
    return *saved != *held;
}

void TestForm::storePendingEntries()
{
    for (GridCellEditor *editor : findChildren<GridCellEditor *>())
        editor->storePendingText();
}

bool TestForm::saveChanges()
{
    settle();
    storePendingEntries();
    // A save stores what the inputs give, and says what working it out says that no show said yet.
    if (resultsStale())
        runComputation(false);
    showHeldNotes();
    if (!SaveTestData())
        return false;
    m_changes->markSaved();
    return true;
}

bool TestForm::confirmLeave()
{
    if (m_projectPath.isEmpty() || !m_db.isOpen() || !hasChanges())
        return true;
    const QString question = QStringLiteral("Save the changes to %1?").arg(QFileInfo(m_projectPath).fileName());
    switch (Messages::show(this, windowTitle(), question, Messages::Icon::Question, Messages::Buttons::YesNoCancel)) {
    case Messages::Answer::Yes:
        return saveChanges();
    case Messages::Answer::No:
        return true;
    default:
        return false;
    }
}

void TestForm::closeEvent(QCloseEvent *event)
{
    if (m_leaving || confirmLeave()) {
        m_leaving = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool TestForm::eventFilter(QObject *watched, QEvent *event)
{
    // "Calculate" works from what the user typed: an open editor's text is stored first, as Enter would, before
    // the button's click reaches the program.
    const QEvent::Type type = event->type();
    // The work a load left until after the first paint is part of what was loaded: it is done before the user's
    // first key or click, so what the form holds then counts as unchanged.
    if (m_afterFirstPaint && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                              type == QEvent::MouseButtonDblClick || type == QEvent::Wheel))
        settle();
    // A press of a step's button or a tab; the file panel's presses are none: what they refuse is said whole on every
    // press.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress ||
         type == QEvent::KeyRelease) &&
        (qobject_cast<QAbstractButton *>(watched) || qobject_cast<QTabBar *>(watched)) && !inAStep &&
        !(m_files && m_files->isAncestorOf(static_cast<QWidget *>(watched)))) {
        inAStep = true;
        QTimer::singleShot(0, [] { inAStep = false; });
        // Inputs changed since the warnings worked from them were said (and perhaps changed back): a step says them
        // again.
        if (m_changes && !m_saidOn.isEmpty())
            forgetSaidOnChangedInputs();
    }
    // Enter presses the button that has the focus, as Space does.
    if (type == QEvent::KeyPress) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (button && button->window() == this && button->hasFocus() && button->isEnabled() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat() &&
            !qobject_cast<QCheckBox *>(button)) {
            if (button->text().remove(u'&').startsWith(QLatin1String("Calculate")))
                storePendingEntries();
            computeBeforeShowing(button);
            button->click();
            return true;
        }
    }
    // A press on a button whose own handling raised a box (typing stored as the focus left an editor, with a warning)
    // reaches the button only once the box is closed, its release long taken by the box: the press acts now, as that
    // release would have made it act.
    if (type == QEvent::MouseButtonPress && event->spontaneous()) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        const auto *press = static_cast<QMouseEvent *>(event);
        const auto *tool = qobject_cast<QToolButton *>(button);
        if (button && press->button() == Qt::LeftButton && !(QGuiApplication::mouseButtons() & Qt::LeftButton) &&
            button->isEnabled() && button->isVisible() && !(tool && tool->menu()) &&
            (button->window() == this ||
             (button->window()->parentWidget() && button->window()->parentWidget()->window() == this))) {
            if (button->text().remove(u'&').startsWith(QLatin1String("Calculate")))
                storePendingEntries();
            if (m_shows.contains(button))
                computeBeforeShowing(button);
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    // The release that clicks a button of the form: a "Calculate" stores what its editors hold first, a button that
    // shows results has them worked out first when the form changed since.
    if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && button->isDown() && button->window() == this) {
            bool clicks = false;
            if (type == QEvent::MouseButtonRelease)
                clicks = button->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint());
            else
                clicks = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space &&
                         !static_cast<QKeyEvent *>(event)->isAutoRepeat();
            if (clicks && button->text().remove(u'&').startsWith(QLatin1String("Calculate")))
                storePendingEntries();
            if (clicks && m_shows.contains(button)) {
                computeBeforeShowing(button);
                // A box the working out showed took the press from the button: the click is given now, once.
                if (!button->isDown()) {
                    if (button->isEnabled())
                        button->click();
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int loadShowAndRun(TestForm &form, const std::function<void()> &loaded, const std::function<void()> &shown)
{
    form.Form_Load();
    ProjectLock::dropAhead(); // whatever Form_Load left unadopted
    // SIGTERM taken while the load asked or warned: nothing more is shown or asked.
    if (Messages::ending())
        return 0;
    if (loaded)
        loaded();
    form.showMaximized();
    if (shown)
        shown();
    return QApplication::exec();
}

void TestForm::ShowHelp()
{
    showHelpWindow(m_help, QStringLiteral("Help"), helpPagePath(ProgramFolder(), m_plan.helpCode), this);
}

} // namespace gv
