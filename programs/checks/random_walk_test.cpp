// A seeded random walk of a user's keys and presses on every program's form, each step checked against the walk's own
// account of what it typed (one step in twenty typed at 60 ms a key and one at 100 ms, the rest as fast as events are
// handled): every typed value, as it was confirmed or cancelled, stays in the cell or box it was typed into and is in
// the file after every save, nothing typed shows in a place the program computes, no box comes twice for one press nor
// a warning again on tabs, "Calculate", graphs and previews while no input changed, no press takes over five times the
// processor time of opening the form on its project (the slowest of three openings), and a save gives the results a
// fresh form worked out by hand saves. What the screen shows is judged against a fresh form at every save and after
// every step that changed a typed place or chose an option. GV_WALK_STEPS sets the steps of a walk, GV_WALK_SEED its
// seed; a failing walk names both, to be run again as it was, and GV_WALK_TRACE prints each step with the open
// editors, for following it.
#include "frame/entry/celleditor.h"
#include "frame/form/formbuild.h"
#include "frame/form/handclicks.h"
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "platform/grid.h"
#include "platform/textnum.h"
#include "platform/messages.h"
#include "platform/pacetesting.h"
#include "platform/printing.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/randomwalktesting.h"
#include "programs/checks/resultstesting.h"
#include "programs/checks/typedplacestesting.h"
#include "programs/registry.h"
#include "programs/checks/typingtesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <random>
#include <gtest/gtest.h>

namespace gv {
namespace {

// What a press may take, in times the processor time of opening the form on its project (which loads, works out and
// draws it all): a press that hangs on a curve of millions of rows takes hundreds.
constexpr double kPressPace = 5;

// Texts no calculation gives: numbers of odd digits, letters, and one with blanks around it; the long ones run into a
// column's width. Each typing adds its own count to its text (in digits 1 to 9, so that a number column keeps every
// digit of it), so that the file holds a typed text where it was typed and nowhere else.
const QStringList &tokens()
{
    static const QStringList list{QStringLiteral("7.1357"),       QStringLiteral("86.0429"), QStringLiteral("0.5813"),
                                  QStringLiteral("3141.77"),      QStringLiteral("-2.793"),  QStringLiteral("QX"),
                                  QStringLiteral("ZQW"),          QStringLiteral("Kv"),      QStringLiteral(" 61.937 "),
                                  QStringLiteral("98765432.179"), QStringLiteral("4.4441QX")};
    return list;
}
QString uniqueToken(const QString &token, int count)
{
    QString tag;
    for (int n = count; n > 0; n /= 9)
        tag.prepend(QChar(u'1' + n % 9));
    const QString core = token.trimmed() + tag;
    return token.startsWith(u' ') ? u' ' + core + u' ' : core;
}

// The keys of the walk besides typing: each with its modifiers and the name a failure gives it.
struct WalkKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};
const QList<WalkKey> &walkKeys()
{
    static const QList<WalkKey> keys{
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Escape, Qt::NoModifier, "Esc"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
        {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    };
    return keys;
}

// A key to a grid itself while its editor stands open without the focus.
constexpr const char *kUnderAnIdleEditor = "a grid keyed while its editor stands open without the focus";
// One grid's entry ended ("Stop" pressed or taking the focus, Esc) while another grid's editor stands open: the walk
// presses that grid's "Stop" too.
constexpr const char *kStopBesideAnOpenEditor = "a grid's entry ended while another grid's editor is open";

// A press on a box while a grid's editor stands open: the press that brings the focus leaves the cursor at the end
// instead of keeping the box's text selected, so the first character typed is added to the text.
constexpr const char *kBoxPressBesideAnEditor = "a press on a box while a grid's editor is open";

// A save compared with what a fresh form opened on it, worked out by hand, saves.
constexpr const char *kFreshFormSave = "a fresh form's save";
// A box brought up by a key that stores typing in a grid, naming no value refused as typed.
constexpr const char *kBoxWhileTyping = "a box while typing in a grid";
// The results the screen shows before a save compared with what a fresh form works out from the same inputs.
constexpr const char *kScreenBeforeSave = "the screen before a save";

// Routes that fail on the code as it stands, by program ("" for every one) and key name: the walk draws them as
// always, so a seed walks the same, and takes no step for them. A route leaves this table once it passes.
struct KnownFailure {
    const char *program;
    const char *key;
    const char *why;
};
const QList<KnownFailure> &knownFailures()
{
    // A fault found later is listed here until it is mended.
    static const QList<KnownFailure> list{};
    return list;
}

bool knownToFail(const QString &program, const char *key)
{
    return std::any_of(knownFailures().begin(), knownFailures().end(), [&](const KnownFailure &k) {
        return (!*k.program || program == QLatin1String(k.program)) && qstrcmp(k.key, key) == 0;
    });
}

// What the form holds that the user types: every input cell of its readings grids and every box the user types into,
// by place.
using Held = QHash<QString, QString>;

QString cellPlace(const ReadingsGrid *grid, int row, int col)
{
    return QStringLiteral("%1 (%2, %3)").arg(grid->objectName()).arg(row).arg(col);
}

// Shows every event of the widgets it watches to `seen` before they take it.
class Watch : public QObject {
public:
    explicit Watch(std::function<void(QObject *, QEvent *)> seen) : m_seen(std::move(seen)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_seen(watched, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> m_seen;
};

// A place of the walk's own account: a cell of a readings grid (of the specimen shown when it was typed) or a box, and
// the text the walk's keys left there.
struct ModelPlace {
    QPointer<ReadingsGrid> grid;
    int row = 0, col = 0;
    QPointer<QLineEdit> box;
    QString specimen;
    QString value;
};

class RandomWalk : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // No print service: a print reached by a key goes to the PDF beside the project, never to a printer.
        setPrintServer(m_folder.path() + QStringLiteral("/no-scheduler.sock"));
        m_path = dataFile(QStringLiteral("Walk.mdb"));
        ASSERT_TRUE(GetParam().makeFixture(ProgramFolder(), m_path));
        // Opening the form on its project is the measure of a press: none may take many times as long. The slowest of
        // three openings is taken, so one opening measured short by chance sets no pace a first preview cannot keep
        // (the first opening pays for what the process loads once, as a first preview does).
        m_openMs = processorMsOf([this] { m_form = open(); });
        for (int again = 0; again < 2; ++again) {
            closeWithItsWindows(m_form);
            m_openMs = std::max(m_openMs, processorMsOf([this] { m_form = open(); }));
        }
        m_files = m_form->findChild<ProjectFilePanel *>();
        gather();
        takeStoredPlaces();
        m_watch = std::make_unique<Watch>([this](QObject *o, QEvent *e) { focusSeen(o, e); });
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            b.editor->editor()->installEventFilter(m_watch.get());
        for (QLineEdit *box : m_boxes)
            box->installEventFilter(m_watch.get());
        // A box answered otherwise than by its default button when the step asks for it.
        m_usualAnswers = Messages::setHandler([this](const Messages::Box &box) {
            const Messages::Answer usual = m_usualAnswers(box);
            if (!m_otherAnswers)
                return usual;
            switch (box.buttons) {
            case Messages::Buttons::OkCancel:
                return Messages::Answer::Cancel;
            case Messages::Buttons::YesNo:
                return Messages::Answer::No;
            case Messages::Buttons::YesNoCancel:
                return m_walked.size() % 2 ? Messages::Answer::No : Messages::Answer::Cancel;
            default:
                return usual;
            }
        });
    }
    void TearDown() override
    {
        m_watch.reset();
        if (m_form)
            closeWithItsWindows(m_form);
        Messages::setHandler(m_usualAnswers);
        setPrintServer({});
    }
    std::unique_ptr<TestForm> open()
    {
        auto form = GetParam().makeForm();
        showWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->Form_Load();
        form->ensureAllPages();
        settleTyping();
        return form;
    }
    bool onFilePanel(const QWidget *w) const { return m_files && (m_files == w || m_files->isAncestorOf(w)); }
    // A box the user types into that a step of the program also writes, as the program's entry says a result is
    // worked into it: Pemberlin's formula box, which a plot fills with the fitted formula unless one was typed since.
    bool writtenByTheProgram(const QString &place) const
    {
        const auto *box = m_form->findChild<QLineEdit *>(place);
        const std::optional<QList<WorkedFrom>> &worked = GetParam().checks.workedFrom;
        return box && !box->isReadOnly() && worked &&
               std::any_of(worked->begin(), worked->end(), [&](const WorkedFrom &w) { return w.result.name == place; });
    }
    // The place of a box in the walk's account: its own name, or its combo box's or spin box's.
    static QString placeOfBox(const QLineEdit *box)
    {
        return qobject_cast<const QComboBox *>(box->parentWidget()) ? box->parentWidget()->objectName() : boxPlace(box);
    }
    // Where the program's save stores each typed place of the form as it opened, and the text the opened file holds
    // there: a place the walk never types into is saved with that text.
    void takeStoredPlaces()
    {
        m_stored = GetParam().storedPlaces ? GetParam().storedPlaces() : StoredPlaces{};
        const QHash<QString, Rows> opened = storedContents(m_path);
        for (const TypedPlace &p : typedPlaces(*m_form, GetParam())) {
            if (p.table.isEmpty())
                continue;
            const QString key = p.box ? placeOfBox(p.box)
                                      : cellPlace(m_form->entryButtons().value(p.entry).editor->grid(), p.row, p.col);
            if (const std::optional<QString> text = storedText(opened, p)) {
                m_openedPlaces.insert(key, p);
                m_openedTexts.insert(key, *text);
            }
        }
    }
    // Every typed place of the form as it stands, by where the save stores it ("TABLE.column row r").
    QHash<QString, QString> storedPlaceKeys() const
    {
        QHash<QString, QString> keys;
        auto add = [&](const TypedPlace &p, const QString &key) {
            keys.insert(QStringLiteral("%1 row %2").arg(p.column).arg(p.storedRow), key);
        };
        for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
            const ReadingsGrid *g = b.editor->grid();
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    if (TypedPlace p; describeCell(m_stored, g->objectName(), r, c, p))
                        add(p, cellPlace(g, r, c));
        }
        for (QLineEdit *box : m_form->findChildren<QLineEdit *>())
            if (TypedPlace p;
                !box->property("gvCellEditor").toBool() && describeBox(*m_form, GetParam(), m_stored, box, p))
                add(p, placeOfBox(box));
        return keys;
    }
    // The place a key to `to` may change: a box's, or an editable combo box's (its line takes the keys for it); an
    // editor's cells are the account's.
    void touch(QWidget *to)
    {
        if (auto *combo = qobject_cast<QComboBox *>(to); combo && combo->isEditable())
            m_touched << combo->objectName();
        else if (const QLineEdit *box = boxOf(to); box && !entryOfEditor(box))
            m_touched << placeOfBox(box);
    }
    // Where the save stores a place of the account: its table, column and row; false when the program's description
    // does not hold it.
    bool whereStored(const ModelPlace &at, TypedPlace &p) const
    {
        if (at.box)
            return describeBox(*m_form, GetParam(), m_stored, at.box, p);
        return at.grid && describeCell(m_stored, at.grid->objectName(), at.row, at.col, p);
    }
    // The places the walk presses: grids, boxes, tabs, lists and buttons (not the exit, not a print or a preview).
    void gather()
    {
        for (ReadingsGrid *g : m_form->findChildren<ReadingsGrid *>())
            if (!onFilePanel(g))
                m_grids << g;
        for (QLineEdit *box : m_form->findChildren<QLineEdit *>())
            if (!onFilePanel(box) && !box->property("gvCellEditor").toBool() &&
                !qobject_cast<QComboBox *>(box->parent()))
                m_boxes << box;
        m_tabs = m_form->findChildren<QTabWidget *>();
        for (QListWidget *l : m_form->findChildren<QListWidget *>())
            if (!onFilePanel(l))
                m_lists << l;
        for (QAbstractButton *b : m_form->findChildren<QAbstractButton *>()) {
            const QString caption = b->text().remove(u'&');
            const bool arrow = b->objectName().startsWith(QLatin1String("UpDown"));
            if (onFilePanel(b) || (!qobject_cast<QPushButton *>(b) && !arrow))
                continue;
            // Not the exit, a print or a preview (the preview has a step of its own).
            if (caption.startsWith(QLatin1String("Print")) || caption.contains(QLatin1String("Exit")) ||
                caption.contains(QLatin1String("Preview")))
                continue;
            m_buttons << b;
        }
        for (QAbstractButton *b : m_form->findChildren<QAbstractButton *>())
            if (!onFilePanel(b) && (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)))
                m_checks << b;
        for (QComboBox *c : m_form->findChildren<QComboBox *>())
            if (!onFilePanel(c))
                m_combos << c;
    }

    // The cell the editor stands over on the screen: the one whose left edge it starts at, or, widened to its left at
    // the grid's edge for a long text, whose right edge it ends at; while it is out of view, the one it was last
    // placed over.
    static QPoint cellUnderEditor(const TestForm::EntryButtons &b)
    {
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        const QRect at = editor->geometry();
        const QPoint offset = grid->viewport()->pos();
        for (const QPoint &probe : {QPoint(at.left() + 3, at.center().y()), QPoint(at.right() - 3, at.center().y())}) {
            int row = -1, col = -1;
            if (!grid->viewport()->rect().contains(probe) || !grid->cellAt(probe, &row, &col))
                continue;
            const QRect cell = grid->cellGeometry(row, col).translated(-offset);
            if (std::abs(cell.left() - at.left()) <= 1 || std::abs(cell.right() - at.right()) <= 1)
                return {row, col};
        }
        return {b.editor->editorRow(), b.editor->editorCol()};
    }
    // The box a key to `w` types into: the widget itself, or the line of a date or number box.
    QLineEdit *boxOf(QWidget *w) const
    {
        if (auto *box = qobject_cast<QLineEdit *>(w))
            return box;
        return w && w->inherits("QAbstractSpinBox") ? w->findChild<QLineEdit *>() : nullptr;
    }
    // A box by the name the form gives it (a date box's line by its date box's).
    static QString boxPlace(const QLineEdit *box)
    {
        return box->objectName().startsWith(QLatin1String("qt_")) && box->parentWidget()
                   ? box->parentWidget()->objectName()
                   : box->objectName();
    }
    // True when `w` is a grid, its viewport or a scroll bar of it, whose editor stands open without the focus.
    bool underAnIdleEditor(const QWidget *w) const
    {
        for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
            ReadingsGrid *g = b.editor->grid();
            if ((w == g || w == g->viewport() || w == g->verticalScrollBar() || w == g->horizontalScrollBar()) &&
                !b.editor->editor()->isHidden() && !b.editor->editor()->hasFocus())
                return true;
        }
        return false;
    }
    // The editors standing open.
    QList<GridCellEditor *> openEditors() const
    {
        QList<GridCellEditor *> open;
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (!b.editor->editor()->isHidden())
                open << b.editor;
        return open;
    }
    // Where a step ended a grid's entry (its "Stop" pressed or given the focus, or an editor closed by Esc) while
    // another grid's editor stayed open, that grid's "Stop" pressed too.
    void stopTheEditorsLeftOpen(const QList<GridCellEditor *> &openBefore, bool stopPressed)
    {
        const QList<GridCellEditor *> open = openEditors();
        bool ended = stopPressed;
        for (GridCellEditor *e : openBefore)
            ended = ended || !open.contains(e);
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            ended = ended || QApplication::focusWidget() == b.stop;
        if (!ended || open.isEmpty() || !knownToFail(GetParam().name, kStopBesideAnOpenEditor))
            return;
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (open.contains(b.editor)) {
                m_walked << QStringLiteral("%1 \"Stop\" (known to fail: left open)").arg(b.stop->objectName());
                click(m_walked.last(), b.stop);
            }
    }
    const TestForm::EntryButtons *entryOfEditor(const QWidget *w) const
    {
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (b.editor->editor() == w)
                return &b;
        return nullptr;
    }
    Held held() const
    {
        Held h;
        for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
            ReadingsGrid *g = b.editor->grid();
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    if (b.editor->isInputCell(r, c))
                        h.insert(cellPlace(g, r, c), g->textMatrix(r, c));
        }
        // A date box mends its own text as it takes keys: its date is what is kept, not its line.
        for (QLineEdit *box : m_boxes)
            if (!box->isReadOnly() && !box->parentWidget()->inherits("QAbstractSpinBox"))
                h.insert(boxPlace(box), box->text());
        return h;
    }
    // What the form shows where the program writes: the cells of its grids that take no input, its read-only boxes.
    Held computedTexts() const
    {
        Held h;
        for (ReadingsGrid *g : m_grids) {
            const TestForm::EntryButtons *entry = nullptr;
            for (const TestForm::EntryButtons &b : m_form->entryButtons())
                if (b.editor->grid() == g)
                    entry = &b;
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                for (int c = g->fixedCols(); c < g->cols(); ++c)
                    if (!entry || !entry->editor->isInputCell(r, c))
                        h.insert(cellPlace(g, r, c), g->textMatrix(r, c));
        }
        for (QLineEdit *box : m_boxes)
            if (box->isReadOnly())
                h.insert(boxPlace(box), box->text());
        return h;
    }
    QString specimen() const
    {
        auto *number = m_form->findChild<QLineEdit *>(QStringLiteral("txtNo"));
        return number ? number->text() : QString();
    }
    // What the user may have put into a place during the step: each text an editor or box held over it.
    void mayHold(const QString &place, const QString &text)
    {
        m_typed[place] << text << text.trimmed();
        m_touched << place;
    }
    // Before a press: the text every open editor holds may be stored in the cell it stands over.
    void notePending()
    {
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (!b.editor->editor()->isHidden() && b.editor->editor()->isModified()) {
                const QPoint cell = cellUnderEditor(b);
                mayHold(cellPlace(b.editor->grid(), cell.x(), cell.y()), b.editor->editor()->text());
            }
    }
    // One press: the time it takes and the boxes it brings, each once. A press that shows results (`shows`: a tab,
    // "Calculate", a graph's button, the preview) says no warning said on such presses since the last step that
    // could change an input: any other step, or typing left open in an editor or a box.
    void press(const QString &what, const std::function<void()> &act, bool shows = false)
    {
        notePending();
        const auto *line = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
        if (!shows || !openEditors().isEmpty() || (line && line->isModified()))
            m_saidOnShows.clear();
        const int boxesBefore = m_messages.count();
        const double ms = processorMsOf([&] {
            act();
            settleTyping();
        });
        // A step at a technician's typing pace leaves 60 or 100 ms after each key, as a hand does: what a timer does
        // meanwhile happens between the keys.
        if (m_keyGapMs > 0)
            QTest::qWait(m_keyGapMs);
        if (const ::testing::AssertionResult paced =
                takesAtMostTimes("the press", ms, kPressPace, "opening the form on its project", m_openMs);
            !paced)
            fault(QStringLiteral("%1: %2").arg(what, QString::fromStdString(paced.message())));
        QSet<QString> seen;
        for (int i = boxesBefore; i < m_messages.count(); ++i) {
            const Messages::Box &box = m_messages.boxes()[size_t(i)];
            const QString key = box.title + u'\n' + box.text;
            if (seen.contains(key))
                fault(QStringLiteral("%1 brought \"%2\" more than once").arg(what, box.text));
            seen << key;
            if (!shows || box.buttons != Messages::Buttons::Ok)
                continue;
            if (m_saidOnShows.contains(key))
                fault(QStringLiteral("%1 said \"%2\" again with no input changed since it was said")
                          .arg(what, box.text.section(u'\n', 0, 0)));
            m_saidOnShows << key;
        }
        closeOtherWindows(m_form.get());
    }
    void fault(const QString &what) { m_faults << what; }

    // A key to whatever has the focus; a button or the file panel takes no key that presses it.
    void key(const WalkKey &k)
    {
        QWidget *to = QApplication::focusWidget();
        if (!to || to->window() != m_form.get())
            to = m_form.get();
        const bool walks = k.key == Qt::Key_Tab || k.key == Qt::Key_Backtab || k.key == Qt::Key_Up ||
                           k.key == Qt::Key_Down || k.key == Qt::Key_Left || k.key == Qt::Key_Right;
        // Enter and Esc on a focused button are the user's too.
        const bool onButton = qobject_cast<QAbstractButton *>(to) && !onFilePanel(to);
        if ((qobject_cast<QAbstractButton *>(to) || onFilePanel(to)) && !walks &&
            !(onButton && (k.key == Qt::Key_Return || k.key == Qt::Key_Escape)))
            return;
        if ((entryOfEditor(to) && knownToFail(GetParam().name, k.name)) ||
            (underAnIdleEditor(to) && knownToFail(GetParam().name, kUnderAnIdleEditor))) {
            m_walked.last() += QStringLiteral(" (known to fail: not pressed)");
            return;
        }
        // Enter on a focused "Delete Row" presses it: the rows below move up in the account.
        if (auto *b = qobject_cast<QAbstractButton *>(to);
            b && k.key == Qt::Key_Return && b->text().remove(u'&') == QLatin1String("Delete Row")) {
            deleteRow(b, [&] { QTest::keyClick(to, k.key, k.modifiers); });
            return;
        }
        touch(to);
        // A key that stores an editor's typing: a box it brings up takes the keys typed on into the grid, so one may
        // come only to refuse the value just typed, named in it.
        const TestForm::EntryButtons *typing = entryOfEditor(to);
        const bool stores =
            typing && !typing->editor->editor()->isHidden() &&
            (k.key == Qt::Key_Return || k.key == Qt::Key_Tab || k.key == Qt::Key_Backtab || k.key == Qt::Key_Up ||
             k.key == Qt::Key_Down || k.key == Qt::Key_Left || k.key == Qt::Key_Right);
        const QString typed = stores ? typing->editor->editor()->text().trimmed() : QString();
        const bool arrow =
            k.key == Qt::Key_Up || k.key == Qt::Key_Down || k.key == Qt::Key_Left || k.key == Qt::Key_Right;
        const QPoint cellBefore = stores ? cellUnderEditor(*typing) : QPoint();
        const int boxesBefore = m_messages.count();
        accountKey(to, k);
        press(QString::fromLatin1(k.name), [&] { QTest::keyClick(to, k.key, k.modifiers); });
        m_keyArrives = nullptr;
        // An arrow that left the editor on its cell (an edge of the block) stored its typing; the editor holds the
        // cell's text again, all selected or with the cursor where it stood: not known which.
        if (stores && arrow && !typing->editor->editor()->isHidden() && cellUnderEditor(*typing) == cellBefore) {
            ReadingsGrid *g = typing->editor->grid();
            QLineEdit *e = typing->editor->editor();
            m_lines.insert(e, TypedLine::arrive(modelKey(g, cellBefore.x(), cellBefore.y()), std::nullopt, false));
            m_linePlaces.insert(e, ModelPlace{g, cellBefore.x(), cellBefore.y(), nullptr, {}, {}});
        }
        for (int i = boxesBefore; stores && i < m_messages.count(); ++i) {
            const Messages::Box &box = m_messages.boxes()[size_t(i)];
            if (!box.note && box.buttons == Messages::Buttons::Ok && (typed.isEmpty() || !box.text.contains(typed)) &&
                !knownToFail(GetParam().name, kBoxWhileTyping))
                fault(QStringLiteral("%1 after \"%2\" typed brought up a box that names no value refused: %3")
                          .arg(QString::fromLatin1(k.name), typed, box.text.left(200)));
        }
        // Delete and Backspace change the text as typing does; the arrows and pages step a date box.
        if (QLineEdit *box = boxOf(to); box && box->isVisible())
            noteTyping(box);
    }
    // A key in the account: on an open editor (or on its grid, which hands the moving keys to it) Enter, Tab, the
    // arrows and the page keys store its typing, Esc drops it, Home, End, Delete and Backspace edit it. On a box, Home,
    // End, Delete and Backspace edit its text.
    void accountKey(QWidget *to, const WalkKey &k)
    {
        const bool moving = k.key == Qt::Key_Up || k.key == Qt::Key_Down || k.key == Qt::Key_Left ||
                            k.key == Qt::Key_Right || k.key == Qt::Key_PageUp || k.key == Qt::Key_PageDown ||
                            k.key == Qt::Key_Home || k.key == Qt::Key_End;
        const bool editing =
            k.key == Qt::Key_Home || k.key == Qt::Key_End || k.key == Qt::Key_Delete || k.key == Qt::Key_Backspace;
        const TestForm::EntryButtons *entry = entryOfEditor(to);
        if (!entry && moving)
            for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
                ReadingsGrid *g = b.editor->grid();
                if (to == g || to == g->viewport() || to == g->verticalScrollBar() || to == g->horizontalScrollBar())
                    entry = &b;
            }
        if (entry && !entry->editor->editor()->isHidden()) {
            QLineEdit *e = entry->editor->editor();
            TypedLine &l = editorLine(*entry);
            // A key handed on by the grid brings the focus back to its editor before the editor takes it: the
            // arrival's selection comes first, and the key acts on it.
            if (to != e && !e->hasFocus()) {
                l.all = true;
                m_keyArrives = e;
            }
            if (k.modifiers & Qt::ControlModifier) {
                commitLine(e); // Ctrl+Home and Ctrl+End store as the page keys do
                m_uncertain.remove(e);
            } else if (k.key == Qt::Key_Escape) {
                m_lines.remove(e);
                m_uncertain.remove(e);
            } else if (editing) {
                l.key(k.key);
            } else if (k.key == Qt::Key_Return || k.key == Qt::Key_Tab || k.key == Qt::Key_Backtab || moving) {
                commitLine(e);
                m_uncertain.remove(e);
            }
            return;
        }
        // A box takes no Ctrl+Home or Ctrl+End.
        if (auto *box = qobject_cast<QLineEdit *>(to); followed(box) && !(k.modifiers & Qt::ControlModifier) &&
                                                       (editing || k.key == Qt::Key_Left || k.key == Qt::Key_Right)) {
            boxLine(box).key(k.key);
            store(box);
        }
    }
    // After a key into a box or editor: the text it holds may be what the place holds after the step.
    void noteTyping(QLineEdit *box)
    {
        if (const TestForm::EntryButtons *b = entryOfEditor(box)) {
            const QPoint cell = cellUnderEditor(*b);
            mayHold(cellPlace(b->editor->grid(), cell.x(), cell.y()), box->text());
        } else if (m_boxes.contains(box)) {
            mayHold(boxPlace(box), box->text());
        }
    }
    // A token typed key by key into whatever has the focus. A key refused at the box's width leaves the text as it
    // was and says so.
    void type(const QString &token)
    {
        m_tokens << token.trimmed();
        for (QChar ch : token) {
            QWidget *to = QApplication::focusWidget();
            if (!to || to->window() != m_form.get() || onFilePanel(to) || qobject_cast<QAbstractButton *>(to))
                return;
            QLineEdit *box = boxOf(to);
            const QString before = box ? box->text() : QString();
            const bool selected = box && box->hasSelectedText();
            touch(to);
            clearInputNote();
            const TestForm::EntryButtons *entry = entryOfEditor(to);
            if (entry && entry->editor->editor()->isHidden())
                entry = nullptr;
            press(QStringLiteral("the key \"%1\"").arg(ch), [&] { QTest::keyClick(to, ch.toLatin1()); });
            // The account: an open editor's line or a box's takes the character, but for one refused with the note
            // of the place's width.
            const bool refused = inputNote().contains(QLatin1String(": at most "));
            if (entry && !refused) {
                editorLine(*entry).type(ch);
            } else if (followed(box) && box == to && !refused) {
                boxLine(box).type(ch);
                store(box);
            }
            if (!box || !box->isVisible())
                continue;
            noteTyping(box);
            const int width = boxLengthLimit(box);
            if (box->text() == before && !selected && width > 0 && before.size() >= width && !box->isReadOnly() &&
                inputNote().isEmpty())
                fault(QStringLiteral("\"%1\" refused at the width of %2 (%3 characters) without a note")
                          .arg(ch)
                          .arg(boxPlace(box))
                          .arg(width));
        }
    }
    // A hand's press and release on a widget, its page brought forward first by a click on its tab.
    void click(const QString &what, QWidget *widget, QPoint at = {})
    {
        bringForward(widget);
        if (!widget->isVisible())
            return;
        press(
            what, [&] { handClick(widget, at); }, showsResults(widget));
    }
    // The page holding the widget brought forward by a click on its tab, a press of its own.
    void bringForward(QWidget *widget)
    {
        press(
            QStringLiteral("the tab of %1").arg(widget->objectName()), [&] { showPageOf(widget); }, true);
    }
    // A button that works results out or shows them: "Calculate", a graph's, the preview's.
    bool showsResults(const QWidget *widget) const
    {
        const auto *b = qobject_cast<const QAbstractButton *>(widget);
        if (!b)
            return false;
        const QString caption = b->text().remove(u'&');
        return caption.startsWith(QLatin1String("Calculate")) || caption.startsWith(QLatin1String("Plot")) ||
               caption.endsWith(QLatin1String("/Plot")) || caption == QLatin1String("Graphic") ||
               b == previewButton(*m_form);
    }
    void clickCell(std::mt19937 &pick)
    {
        ReadingsGrid *g = m_grids.value(int(pick() % std::max<qsizetype>(1, m_grids.size())));
        if (!g)
            return;
        bringForward(g);
        const unsigned where = pick() % 8;
        QList<QPoint> cells;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                if (g->cellShown(r, c) && (where == 0 ? r < g->fixedRows() : r >= g->fixedRows()))
                    cells << QPoint(r, c);
        QWidget *view = g->viewport();
        if (where == 1) {
            // A scroll bar's arrows and trough.
            QList<QScrollBar *> bars;
            for (QScrollBar *bar : {g->verticalScrollBar(), g->horizontalScrollBar()})
                if (bar->isVisible())
                    bars << bar;
            if (bars.isEmpty())
                return;
            QScrollBar *bar = bars[int(pick() % unsigned(bars.size()))];
            const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                                QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage};
            const QRect at = scrollBarPart(bar, parts[pick() % 4]);
            if (!at.isEmpty()) {
                m_walked << QStringLiteral("a press on the scroll bar of %1").arg(g->objectName());
                click(m_walked.last(), bar, at.center());
            }
            return;
        }
        if (cells.isEmpty())
            return;
        const QPoint cell = cells[int(pick() % unsigned(cells.size()))];
        const QRect at = g->cellGeometry(cell.x(), cell.y()).translated(-view->pos());
        m_walked << QStringLiteral("a press on %1").arg(cellPlace(g, cell.x(), cell.y()));
        click(m_walked.last(), view, at.center());
        pressedOnGrid(g);
    }
    // A double-click on a cell, through the window as a desktop gives it: press, release, press, double-click, release.
    void doubleClickCell(std::mt19937 &pick)
    {
        ReadingsGrid *g = m_grids.value(int(pick() % std::max<qsizetype>(1, m_grids.size())));
        if (!g)
            return;
        bringForward(g);
        QList<QPoint> cells;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                if (g->cellShown(r, c))
                    cells << QPoint(r, c);
        if (cells.isEmpty() || !g->isVisible())
            return;
        const QPoint cell = cells[int(pick() % unsigned(cells.size()))];
        QWidget *view = g->viewport();
        const QPoint at =
            view->mapTo(m_form.get(), g->cellGeometry(cell.x(), cell.y()).translated(-view->pos()).center());
        if (m_form->childAt(at) != view)
            return; // the cell is out of view
        m_walked << QStringLiteral("a double-click on %1").arg(cellPlace(g, cell.x(), cell.y()));
        press(m_walked.last(), [&] { QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, at); });
        pressedOnGrid(g);
    }
    // The wheel turned a notch over a grid.
    void wheelOnGrid(std::mt19937 &pick)
    {
        ReadingsGrid *g = m_grids.value(int(pick() % std::max<qsizetype>(1, m_grids.size())));
        if (!g)
            return;
        bringForward(g);
        if (!g->isVisible())
            return;
        const int notch = pick() % 2 ? 120 : -120;
        m_walked << QStringLiteral("the wheel %1 over %2").arg(notch > 0 ? u"up" : u"down", g->objectName());
        const QPointF at = g->viewport()->rect().center();
        press(m_walked.last(), [&] {
            QWheelEvent wheel(at, g->viewport()->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(g->viewport(), &wheel);
        });
    }
    // A check box or radio button pressed, or a combo box's list opened and the next entry taken with the keys.
    void chooseOption(std::mt19937 &pick)
    {
        m_changedSinceJudged = true; // an option may change what the results are worked from
        if (pick() % 2 && !m_checks.isEmpty()) {
            QAbstractButton *b = m_checks[int(pick() % unsigned(m_checks.size()))];
            m_walked << QStringLiteral("a press on %1 \"%2\"").arg(b->objectName(), b->text().remove(u'&'));
            if (knownToFail(GetParam().name, qPrintable(b->objectName()))) {
                m_walked.last() += QStringLiteral(" (known to fail: not pressed)");
                return;
            }
            click(m_walked.last(), b);
            return;
        }
        if (m_combos.isEmpty())
            return;
        QComboBox *c = m_combos[int(pick() % unsigned(m_combos.size()))];
        bringForward(c);
        if (!c->isVisible() || !c->isEnabled())
            return;
        m_walked << QStringLiteral("an entry of %1 chosen from its list").arg(c->objectName());
        m_touched << c->objectName();
        // An editable combo box's text is typed as a box's is: the walk follows neither, so its own line is left.
        press(m_walked.last(), [&] {
            handClick(c, QPoint(c->width() - 6, c->height() / 2));
            if (QWidget *list = QApplication::activePopupWidget()) {
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
            }
        });
    }
    // The form's "Print Preview" pressed and its window closed again.
    void previewAndClose()
    {
        QPushButton *b = previewButton(*m_form);
        if (!b || !b->isEnabled())
            return;
        m_walked << QStringLiteral("the preview opened and closed");
        click(m_walked.last(), b);
    }
    // "Delete Row": the grid beside the button loses its current row, and the rows below it move up in the account.
    void deleteRow(QAbstractButton *button, const std::function<void()> &act = {})
    {
        const TestForm::EntryButtons *entry = nullptr;
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (b.input && b.input->parentWidget() == button->parentWidget())
                entry = &b;
        ReadingsGrid *g = entry ? entry->editor->grid() : nullptr;
        const int rows = g ? g->rows() : 0, row = g ? g->row() : -1;
        if (act)
            press(m_walked.last(), act);
        else
            click(m_walked.last(), button);
        if (!g || g->rows() != rows - 1)
            return;
        QHash<QString, ModelPlace> moved;
        for (auto it = m_model.cbegin(); it != m_model.cend(); ++it) {
            ModelPlace p = it.value();
            if (p.grid == g && p.row == row)
                continue;
            if (p.grid == g && p.row > row)
                --p.row;
            moved.insert(p.grid ? modelKey(p.grid, p.row, p.col) : it.key(), p);
        }
        m_model = moved;
        // The places typed into move up with their rows as well (the deleted row's stay: its place now holds the
        // row below it, which may hold typing too).
        QSet<QString> touched;
        for (const QString &key : std::as_const(m_touched)) {
            int r = -1, c = -1;
            if (key.startsWith(g->objectName() + QStringLiteral(" (")) &&
                std::sscanf(qPrintable(key.mid(g->objectName().size())), " (%d, %d)", &r, &c) == 2 && r > row)
                touched << cellPlace(g, r - 1, c);
            else
                touched << key;
        }
        m_touched = touched;
        m_rowsMoved = g->objectName();
        m_movedGrids << g->objectName();
        m_lines.remove(entry->editor->editor());
        m_uncertain.remove(entry->editor->editor());
    }

    void clickOther(std::mt19937 &pick)
    {
        switch (pick() % 8) {
        case 4:
            doubleClickCell(pick);
            break;
        case 5:
            wheelOnGrid(pick);
            break;
        case 6:
            chooseOption(pick);
            break;
        case 7:
            previewAndClose();
            break;
        case 0:
            if (QLineEdit *box = m_boxes.value(int(pick() % std::max<qsizetype>(1, m_boxes.size())))) {
                if (auto *date = qobject_cast<QDateEdit *>(box->parentWidget())) {
                    typeDate(date, box);
                    break;
                }
                m_walked << QStringLiteral("a press on %1").arg(boxPlace(box));
                const bool holding = box->hasFocus();
                if (!holding && !openEditors().isEmpty() && knownToFail(GetParam().name, kBoxPressBesideAnEditor)) {
                    m_walked.last() += QStringLiteral(" (known to fail: not pressed)");
                    break;
                }
                click(m_walked.last(), box, QPoint(box->width() - 4, box->height() / 2));
                // A press on a box holding the focus puts the cursor where it is pressed, at the end of its text.
                if (followed(box) && holding && box->hasFocus() && m_lines.contains(box)) {
                    TypedLine &l = m_lines[box];
                    l.all = false;
                    l.cursor = l.text.size();
                    l.known = l.known && box->fontMetrics().horizontalAdvance(l.text) <= box->width() - 8;
                }
            }
            break;
        case 1:
            if (QTabWidget *tabs = m_tabs.value(int(pick() % std::max<qsizetype>(1, m_tabs.size())))) {
                const int index = int(pick() % unsigned(std::max(1, tabs->count())));
                m_walked << QStringLiteral("a press on the tab \"%1\"").arg(tabs->tabText(index));
                bringForward(tabs);
                if (tabs->isVisible())
                    press(
                        m_walked.last(), [&] { clickTab(tabs, index); }, true);
            }
            break;
        case 2: {
            // A list shown beside an editor or on the form: a pick of its entry is typed by the mouse.
            QList<QListWidget *> shown;
            for (QListWidget *l : m_lists)
                if (l->isVisible() && l->count() > 0)
                    shown << l;
            if (shown.isEmpty())
                break;
            QListWidget *l = shown[int(pick() % unsigned(shown.size()))];
            QListWidgetItem *item = l->item(int(pick() % unsigned(l->count())));
            m_walked << QStringLiteral("a press on \"%1\" of the list %2").arg(item->text(), l->objectName());
            for (const TestForm::EntryButtons &b : m_form->entryButtons())
                if (!b.editor->editor()->isHidden()) {
                    const QPoint cell = cellUnderEditor(b);
                    mayHold(cellPlace(b.editor->grid(), cell.x(), cell.y()), item->text());
                }
            for (QLineEdit *box : m_boxes)
                mayHold(boxPlace(box), item->text());
            // The pick types into the open editor, or the box with the focus, as the list's own keys say: the account
            // no longer follows those places.
            for (const TestForm::EntryButtons &b : m_form->entryButtons())
                if (!b.editor->editor()->isHidden()) {
                    const QPoint cell = cellUnderEditor(b);
                    m_model.remove(modelKey(b.editor->grid(), cell.x(), cell.y()));
                    m_model.remove(m_lines.value(b.editor->editor()).place);
                    m_lines.remove(b.editor->editor());
                    m_uncertain << b.editor->editor();
                }
            if (auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget()); followed(box)) {
                m_model.remove(boxPlace(box));
                m_lines.remove(box);
            }
            l->scrollToItem(item);
            click(m_walked.last(), l->viewport(), l->visualItemRect(item).center());
            break;
        }
        case 3:
            if (QAbstractButton *b = m_buttons.value(int(pick() % std::max<qsizetype>(1, m_buttons.size())))) {
                m_walked << QStringLiteral("a press on %1 \"%2\"").arg(b->objectName(), b->text().remove(u'&'));
                for (const TestForm::EntryButtons &e : m_form->entryButtons())
                    m_stopPressed = m_stopPressed || e.stop == b;
                // Now and then the boxes the press brings are answered otherwise than by their default button.
                m_otherAnswers = pick() % 3 == 0;
                if (m_otherAnswers)
                    m_walked.last() += QStringLiteral(" (its boxes answered No or Cancel)");
                // A greyed button takes neither the press nor the focus: the editors' lines stay as they were (its
                // page brought forward first, which may work the results out and so enable it).
                bringForward(b);
                const bool acts = b->isEnabled();
                if (b->text().remove(u'&') == QLatin1String("Delete Row"))
                    deleteRow(b);
                else
                    click(m_walked.last(), b);
                m_otherAnswers = false;
                // A button may load an editor again ("Input Data" on its start cell): its text is selected whole.
                for (const TestForm::EntryButtons &e : m_form->entryButtons())
                    if (acts && !m_lines.value(e.editor->editor()).typed)
                        m_lines.remove(e.editor->editor());
            }
            break;
        }
    }

    // A date typed as the user types it: a press on the day or the year, digits, and Tab. The walk works out the date
    // the digits make by the calendar (a day or month that makes no date is refused and the date stays; a year is
    // typed with its four digits), and holds the box and then the saved file to it.
    void typeDate(QDateEdit *date, QLineEdit *line)
    {
        static const char *const dayTokens[] = {"7", "15", "28", "31", "45", "0", "09", "3012", "2902"};
        static const char *const yearTokens[] = {"2031", "13", "1999", "7"};
        const bool year = m_datePick() % 3 == 0;
        const QString digits = QString::fromLatin1(year ? yearTokens[m_datePick() % std::size(yearTokens)]
                                                        : dayTokens[m_datePick() % std::size(dayTokens)]);
        m_walked << QStringLiteral("\"%1\" typed into the %2 of %3 and Tab")
                        .arg(digits, year ? QStringLiteral("year") : QStringLiteral("day"), date->objectName());
        bringForward(date);
        if (!date->isVisible() || !date->isEnabled())
            return;
        const QDate from = date->date();
        // Another route changed the date since the walk's last date step: the account starts again from it.
        if (m_dates.contains(date) && m_dates.value(date) != from)
            m_dates.remove(date);
        const QString noteBefore = inputNote();
        const QPoint at = year ? QPoint(line->width() - 6, line->height() / 2) : QPoint(3, line->height() / 2);
        press(m_walked.last(), [&] { handClick(line, at); });
        if (!date->hasFocus() && !line->hasFocus())
            return; // a box the press raised took the focus
        for (QChar c : digits)
            press(m_walked.last(), [&] { QTest::keyClick(QApplication::focusWidget(), c.toLatin1()); });
        press(m_walked.last(), [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        settleTyping();
        const auto [expected, refused] = year ? typedYear(from, digits) : typedDayAndMonth(from, digits);
        if (date->date() != expected)
            fault(QStringLiteral("%1 shows %2 where \"%3\" typed over %4 makes %5")
                      .arg(date->objectName(), date->date().toString(Qt::ISODate), digits, from.toString(Qt::ISODate),
                           expected.toString(Qt::ISODate)));
        if (refused && (inputNote() == noteBefore || !inputNote().contains(refused->trimmed())))
            fault(QStringLiteral("%1 refused \"%2\" without a note naming it (the note: \"%3\")")
                      .arg(date->objectName(), *refused, inputNote()));
        if (!refused && inputNote() != noteBefore)
            fault(QStringLiteral("%1 took \"%2\" with the note \"%3\"").arg(date->objectName(), digits, inputNote()));
        m_dates.insert(date, expected);
    }
    // Day digits from the day on: each digit makes a number with the one before it (a lone 0 waits for the next);
    // a number that is no day of the month, or no month, is refused and the date stays as it was before the number's
    // first digit; two digits move on to the month, then the year. What the refusal's note names, if one is refused.
    static std::pair<QDate, std::optional<QString>> typedDayAndMonth(QDate date, const QString &digits)
    {
        bool day = true;
        QString held;
        QDate before = date;
        std::optional<QString> refused;
        for (QChar d : digits) {
            const QString typed = held + d;
            if (typed.size() == 1)
                before = date;
            if (typed == QLatin1String("0")) {
                held = typed;
                continue;
            }
            held.clear();
            const int n = typed.toInt();
            if (typed.size() == 2)
                date = before;
            const QDate wanted = day ? QDate(date.year(), date.month(), n) : QDate(date.year(), n, date.day());
            // The note names a day or a month past 12 by its digits, a month without the day by the day; the digits
            // after a refused number begin another.
            if (!wanted.isValid()) {
                refused = day || n < 1 || n > 12 ? typed : QString::number(date.day());
                continue;
            }
            date = wanted;
            if (typed.size() == 2) {
                if (!day)
                    break; // on to the year, which the walk types apart
                day = false;
            } else {
                held = typed;
            }
        }
        if (held == QLatin1String("0"))
            return {date, held}; // a lone 0 left by Tab
        return {date, refused};
    }
    // A year is typed whole: four digits make it; fewer, left by Tab, are refused and the year stays.
    static std::pair<QDate, std::optional<QString>> typedYear(QDate date, const QString &digits)
    {
        if (digits.size() != 4)
            return {date, QStringLiteral("\"%1\"").arg(digits)};
        const QDate wanted(digits.toInt(), date.month(), date.day());
        return {wanted.isValid() ? wanted : date, std::nullopt};
    }

    // The walk's own account of what it typed: the grids hold every specimen at once, the specimen number only
    // choosing the graph shown.
    QString modelKey(const ReadingsGrid *grid, int row, int col) const { return cellPlace(grid, row, col); }
    std::optional<QString> modelValue(const QString &key) const
    {
        if (!m_model.contains(key))
            return std::nullopt;
        return m_model.value(key).value;
    }
    // A box the account follows: one typed into as a line (not a date's or number's line, not a computed box).
    bool followed(const QLineEdit *box) const
    {
        // The specimen number beside its arrows is stepped by them as much as typed: not followed.
        static const QString number = QStringLiteral("txtNo");
        return box && m_boxes.contains(const_cast<QLineEdit *>(box)) && !box->isReadOnly() &&
               !box->parentWidget()->inherits("QAbstractSpinBox") &&
               !(box->objectName() == number && m_form->findChild<QAbstractButton *>(QStringLiteral("UpDown1Up")));
    }
    // The line of an open editor, arriving over the cell it stands on with all of its text selected.
    TypedLine &editorLine(const TestForm::EntryButtons &b)
    {
        QLineEdit *editor = b.editor->editor();
        if (!m_lines.contains(editor)) {
            const QPoint cell = cellUnderEditor(b);
            const QString key = modelKey(b.editor->grid(), cell.x(), cell.y());
            // After an arrow left typing unstored the editor may hold it still: its text is not known.
            const bool unsure = m_uncertain.contains(editor);
            m_lines.insert(editor, TypedLine::arrive(key, unsure ? std::nullopt : modelValue(key), !unsure));
            m_linePlaces.insert(editor, ModelPlace{b.editor->grid(), cell.x(), cell.y(), nullptr, specimen(), {}});
        }
        return m_lines[editor];
    }
    // The line of a box with the focus; arrived by a key or a press when the focus came (focusSeen), else its text and
    // cursor not known.
    TypedLine &boxLine(QLineEdit *box)
    {
        if (!m_lines.contains(box))
            m_lines.insert(box, TypedLine::arrive(boxPlace(box), std::nullopt, false));
        return m_lines[box];
    }
    // What a line holds becomes the place's text: known, or a text the account no longer follows.
    void store(const QLineEdit *line)
    {
        const TypedLine l = m_lines.value(line);
        m_touched << l.place;
        ModelPlace at = m_linePlaces.value(line);
        if (m_boxes.contains(const_cast<QLineEdit *>(line)))
            at = ModelPlace{nullptr, 0, 0, const_cast<QLineEdit *>(line), {}, {}};
        if (!l.known) {
            m_model.remove(l.place);
            return;
        }
        // A cell takes the text without its outer blanks; a date cell refuses what is not a date and keeps its own.
        at.value = at.box ? l.text : l.text.trimmed();
        m_storedThisStep.insert(l.place, at.value);
        if (const TestForm::EntryButtons *entry = at.box ? nullptr : entryOfEditor(line);
            entry && entry->editor->isDateCell(at.row, at.col) && !at.value.isEmpty() &&
            !parseTypedDate(at.value).isValid() && at.value != modelValue(l.place))
            return;
        m_model.insert(l.place, at);
    }
    // An editor's typing stored (Enter, Tab, a page key, a click elsewhere, the save) or dropped (Esc, "Stop").
    void commitLine(const QLineEdit *editor)
    {
        if (m_lines.value(editor).typed)
            store(editor);
        m_lines.remove(editor);
    }
    // The focus moving as the walk's presses and keys move it: an editor left by a click, Tab or a shortcut for another
    // widget of the window stores its typing, for its own "Stop" drops it, and selects all its text when the focus
    // comes back; a box reached by Tab or a shortcut selects all its text, by a press too where the form keeps the
    // arriving press selecting (else the cursor goes where it is pressed, the end of a text the box shows whole), and
    // one the focus came back to holds its text and cursor as they were.
    void focusSeen(QObject *watched, QEvent *event)
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return;
        auto *line = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                            reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (const TestForm::EntryButtons *entry = entryOfEditor(line)) {
            if (!m_lines.contains(line))
                return;
            if (event->type() == QEvent::FocusIn) {
                if (line != m_keyArrives)
                    m_lines[line].all = true;
                return;
            }
            QWidget *to = QApplication::focusWidget();
            if (!byUser || !to || to == line || to->window() != line->window())
                return;
            if (to == entry->stop) // another grid's "Stop" is a click elsewhere
                m_lines.remove(line);
            else
                commitLine(line);
            m_uncertain.remove(line);
            return;
        }
        if (!followed(line))
            return;
        if (event->type() == QEvent::FocusOut) {
            if (byUser)
                m_lines.remove(line);
            return;
        }
        if (byUser) {
            TypedLine l =
                TypedLine::arrive(boxPlace(line), modelValue(boxPlace(line)),
                                  reason != Qt::MouseFocusReason || line->property("gvReplacesOnArrival").toBool());
            if (!l.all && line->fontMetrics().horizontalAdvance(l.text) > line->width() - 8)
                l.known = false;
            m_lines.insert(line, l);
        } else if (!m_lines.contains(line))
            m_lines.insert(line, TypedLine::arrive(boxPlace(line), std::nullopt, false));
    }
    // After a step: a hidden editor holds no line, and one holding no typing that stands over another cell now arrives
    // there again at its next key, all of its text selected.
    void settleLines()
    {
        for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
            QLineEdit *e = b.editor->editor();
            const QPoint cell = cellUnderEditor(b);
            if (e->isHidden() || (!m_lines.value(e).typed && m_lines.contains(e) &&
                                  m_lines.value(e).place != modelKey(b.editor->grid(), cell.x(), cell.y())))
                m_lines.remove(e);
            if (e->isHidden())
                m_uncertain.remove(e);
        }
    }
    // A press on the grid of an open editor loads the editor again (on the pressed cell, or on its own): typing the
    // press did not store by taking the focus is dropped.
    void pressedOnGrid(const ReadingsGrid *grid)
    {
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (b.editor->grid() == grid) {
                m_lines.remove(b.editor->editor());
                m_uncertain.remove(b.editor->editor());
            }
    }
    // Every place of the account shows what the walk left there (a cell of another specimen than the one shown is
    // not on the form).
    void checkAccount()
    {
        int reported = 0;
        for (auto it = m_model.cbegin(); it != m_model.cend() && reported < 4; ++it) {
            const ModelPlace &p = it.value();
            QString shown, place;
            if (p.box) {
                shown = p.box->text();
                place = boxPlace(p.box);
            } else if (p.grid) {
                place = cellPlace(p.grid, p.row, p.col);
                const bool there = p.row < p.grid->rows() && p.col < p.grid->cols();
                // A row left with nothing typed in it may leave the grid (an appended row dropped by a calculation).
                if (!there && p.value.trimmed().isEmpty())
                    continue;
                shown = there ? p.grid->textMatrix(p.row, p.col) : QStringLiteral("(no such cell)");
            } else {
                continue;
            }
            if (shown.trimmed() == p.value.trimmed() || knownToFail(GetParam().name, qPrintable(place)) ||
                writtenByTheProgram(place))
                continue;
            ++reported;
            fault(QStringLiteral("%1 shows \"%2\" where the walk left \"%3\"").arg(it.key(), shown, p.value));
        }
    }
    // Every text of the account is in the saved file, as often as the account holds it; a save refused aloud (a box
    // shown) leaves the file as the last save left it.
    void checkSavedFile(bool boxesShown)
    {
        const QStringList faults = savedFileFaults(m_model, m_dates);
        if (faults.isEmpty()) {
            m_savedModel = m_model;
            // Only the dates the save was held to: a date box that left the walk's account (digits it takes otherwise
            // than the walk foresees) saved the date it shows, which a later refused save is not compared with.
            m_savedDates.clear();
            for (auto it = m_dates.cbegin(); it != m_dates.cend(); ++it)
                if (it.key() && it.key()->date() == it.value())
                    m_savedDates.insert(it.key(), it.value());
            return;
        }
        if (boxesShown && savedFileFaults(m_savedModel, m_savedDates).isEmpty())
            return;
        for (const QString &f : faults)
            fault(f);
    }
    QStringList savedFileFaults(const QHash<QString, ModelPlace> &account,
                                const QHash<const QDateEdit *, QDate> &dates) const
    {
        QStringList faults;
        const QHash<QString, Rows> file = storedContents(m_path);
        auto shown = [](const std::optional<QString> &text) {
            return text ? u'"' + *text + u'"' : QStringLiteral("nothing");
        };
        // A date the walk typed is in its own column in its stored form (the one shown now only if no other route
        // changed it).
        for (auto it = dates.cbegin(); it != dates.cend(); ++it) {
            if (!it.key() || (&dates == &m_dates && it.key()->date() != it.value()))
                continue;
            const QString text = it.value().toString(QStringLiteral("dd/MM/yyyy"));
            TypedPlace p;
            if (!describeBox(*m_form, GetParam(), m_stored, it.key(), p)) {
                if (!projectValues(m_path).contains(text))
                    faults << QStringLiteral("the saved file lacks %1, the date the walk typed into %2")
                                  .arg(text, it.key()->objectName());
                continue;
            }
            if (const std::optional<QString> stored = storedText(file, p); stored != text)
                faults << QStringLiteral("the saved file holds %1 in %2 where the walk typed %3 into %4")
                              .arg(shown(stored), storedAt(p), text, it.key()->objectName());
        }
        // Every text of the account in its own column and row, a whole token typed nowhere else, and every place
        // the walk never reached as the opened file held it.
        SaveAccount saved;
        saved.tokens = m_tokens;
        saved.copies = m_stored.copies;
        for (auto it = account.cbegin(); it != account.cend(); ++it) {
            const ModelPlace &place = it.value();
            TypedPlace p;
            if (!place.value.trimmed().isEmpty() && !knownToFail(GetParam().name, qPrintable(it.key())) &&
                whereStored(place, p))
                saved.typed.push_back({it.key(), p, place.value});
        }
        const QHash<QString, QString> places = storedPlaceKeys();
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            if (m_touched.contains(it.value()) && !account.contains(it.value()))
                saved.unfollowed << it.key();
        for (auto it = m_openedPlaces.cbegin(); it != m_openedPlaces.cend(); ++it) {
            const QString &key = it.key();
            if (!m_touched.contains(key) && !knownToFail(GetParam().name, qPrintable(key)) &&
                !writtenByTheProgram(key) &&
                std::none_of(m_movedGrids.begin(), m_movedGrids.end(),
                             [&](const QString &g) { return key.startsWith(g + u' '); }))
                saved.unreached.push_back({it.value(), m_openedTexts.value(key)});
        }
        faults << savedPlacesFaults(file, saved);
        return faults;
    }

    // True while typing waits to be stored: an editor's or the focused box's.
    bool typingWaits() const
    {
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (b.editor->hasPendingText())
                return true;
        const auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return box && box->isModified();
    }

    // The toolbar's save: it stores every editor's typing and the file holds every text of the walk's account. Then a
    // fresh form opened on a copy of the saved file, worked out by hand and saved, saves the same file, text for text.
    void saveAndCompare(const QString &what = QStringLiteral("the toolbar's save"))
    {
        m_walked << what;
        // What the screen shows before the save works anything out, when nothing typed waits to be stored: results of
        // the inputs shown, each compared below with what a fresh form works out from them.
        const QMap<QString, QString> screen = typingWaits() ? QMap<QString, QString>() : formResults(*m_form, false);
        const QLineEdit *specimen = m_form->findChild<QLineEdit *>(QStringLiteral("txtNo"));
        const QString specimenShown = specimen ? specimen->text() : QString();
        // The save stores what an editor holds typed; an editor with nothing typed keeps its cursor and selection.
        for (const TestForm::EntryButtons &b : m_form->entryButtons())
            if (!b.editor->editor()->isHidden() && m_lines.value(b.editor->editor()).typed) {
                commitLine(b.editor->editor());
                m_uncertain.remove(b.editor->editor());
            }
        const int boxesBefore = m_messages.count();
        const QStringList before = projectRows(m_path);
        press(m_walked.last(), [&] { clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2")); });
        // A save refused ("... Nothing was saved.") leaves the file as it was: no fresh form opened on it can give
        // what the screen shows, nor does it hold what was typed since the last save.
        bool refused = false;
        for (int i = boxesBefore; i < m_messages.count(); ++i)
            refused =
                refused || m_messages.boxes()[size_t(i)].text.trimmed().endsWith(QLatin1String("Nothing was saved."));
        if (!refused)
            checkSavedFile(m_messages.count() > boxesBefore);
        // The save may set the boxes' texts again, which lets their selection and cursor go.
        for (QLineEdit *box : m_boxes)
            if (m_lines.contains(box)) {
                m_lines[box].known = false;
                m_lines[box].all = false;
            }
        if (refused) {
            if (projectRows(m_path) != before)
                fault(QStringLiteral("the save said \"Nothing was saved\" and the file changed"));
            return;
        }
        const QStringList saved = projectRows(m_path);
        const QString copy = dataFile(QStringLiteral("Fresh.mdb"));
        QFile::remove(copy);
        if (!QFile::copy(m_path, copy)) {
            fault(QStringLiteral("the saved file could not be copied"));
            return;
        }
        EXPECT_EQ(writeRecentProject(ProgramFolder(), copy), QString());
        bool typedUnkept = false;
        {
            std::unique_ptr<TestForm> fresh = open();
            workTestByHand(*fresh, GetParam().name, true);
            // A box the program writes that shows another text on the walked form than the fresh form's own working
            // out gives (a formula typed since the last plot) is kept nowhere: the fresh form cannot give its results.
            for (QLineEdit *box : m_boxes)
                if (const auto *own = fresh->findChild<QLineEdit *>(box->objectName());
                    own && writtenByTheProgram(boxPlace(box)) && own->text() != box->text())
                    typedUnkept = true;
            // A computed cell or result box shows what the inputs on the screen give, or nothing: never a result of
            // readings no longer there. A box of one specimen is compared only on the specimen the fresh form shows.
            const auto *freshSpecimen = fresh->findChild<QLineEdit *>(QStringLiteral("txtNo"));
            const bool sameSpecimen = !specimen || (freshSpecimen && freshSpecimen->text() == specimenShown);
            const QMap<QString, QString> given = formResults(*fresh, false);
            for (auto it = screen.cbegin(); it != screen.cend(); ++it) {
                const QString worked = given.value(it.key());
                if (it.value().isEmpty() || worked.isEmpty() || it.value() == worked ||
                    (!sameSpecimen && !it.key().contains(u'(')) || typedUnkept ||
                    knownToFail(GetParam().name, kScreenBeforeSave))
                    continue;
                fault(QStringLiteral("%1 showed \"%2\" before the save, where the inputs shown give \"%3\"")
                          .arg(it.key(), it.value(), worked));
            }
            clickToolbarKey(fresh.get(), QStringLiteral("tblMenuButton2"));
            settleTyping();
            closeOtherWindows(fresh.get());
            closeWithItsWindows(fresh);
        }
        // Every text compared as stored: a typed value cut, moved or swapped by the load or the save differs.
        const QStringList again = projectRows(copy);
        if (saved != again && !typedUnkept && !knownToFail(GetParam().name, kFreshFormSave))
            fault(QStringLiteral("the saved file differs from what a fresh form worked out by hand saves, first at %1")
                      .arg(QString::fromStdString(firstDifference(saved, again))));
        showWindow(m_form.get());
        QApplication::setActiveWindow(m_form.get());
        settleTyping();
    }

    // The checks after a step: typed values only in the places they were typed into, none in a computed place, an
    // editor at rest showing the text of the cell it stands over.
    void check(const Held &before, const QString &specimenBefore)
    {
        const Held now = held();
        const QString here = specimen();
        const bool stepped = here != specimenBefore;
        const bool known = m_bySpecimen.contains(here);
        const Held &earlier = m_bySpecimen[here];
        // A cell the program stops taking input in (the form's own rule, as an option chosen gives it) keeps its text
        // until it takes input again: it is checked against what it held when it left.
        // A value the step stored as it took the cell's input away (a click on an option stores the pending typing
        // as a click elsewhere does) is the one it keeps.
        if (!stepped)
            for (auto it = before.begin(); it != before.end(); ++it)
                if (!now.contains(it.key()))
                    m_resting.insert(it.key(), m_storedThisStep.value(it.key(), it.value()));
        m_storedThisStep.clear();
        int reported = 0;
        for (auto it = now.begin(); it != now.end() && reported < 6; ++it) {
            const QString &value = it.value();
            const bool back = !stepped && !before.contains(it.key()) && m_resting.contains(it.key());
            const QString was = back ? m_resting.take(it.key()) : before.value(it.key());
            if (m_typed.value(it.key()).contains(value) || knownToFail(GetParam().name, qPrintable(it.key())) ||
                writtenByTheProgram(it.key()))
                continue;
            if (!m_rowsMoved.isEmpty() && it.key().startsWith(m_rowsMoved + u' '))
                continue; // rows moved up: the account answers for them
            if (!stepped && (before.contains(it.key()) || back) && was == value)
                continue;
            if (!stepped && !before.contains(it.key()) && !back && value.trimmed().isEmpty())
                continue; // a row appended
            // Another specimen shown: its own value, or one the specimens share as it stood.
            if (stepped && (!known || earlier.value(it.key()) == value || before.value(it.key()) == value ||
                            !earlier.contains(it.key())))
                continue;
            ++reported;
            fault(QStringLiteral("%1 holds \"%2\" where it held \"%3\"%4")
                      .arg(it.key(), value, stepped ? earlier.value(it.key()) : was,
                           m_typed.contains(it.key())
                               ? QStringLiteral(" and \"%1\" was typed into it")
                                     .arg(QStringList(m_typed.value(it.key()).values()).join(QStringLiteral("\", \"")))
                               : QStringLiteral(" and nothing was typed into it")));
        }
        m_bySpecimen[here] = now;
        // Rows moved up leave the cells resting in that grid to the account.
        if (!m_rowsMoved.isEmpty())
            m_resting.removeIf([this](const auto &it) { return it.key().startsWith(m_rowsMoved + u' '); });
        // Nothing typed comes to show where the program writes, but for a value an input place holds: a computed grid
        // names each specimen by what was typed for it (its sample number beside its results).
        QSet<QString> inputs;
        for (const QString &value : now)
            inputs << value.trimmed();
        for (const QString &value : before)
            inputs << value.trimmed();
        const Held shown = computedTexts();
        QStringList computed;
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            const QString text = it.value().trimmed();
            if (it.value() != m_computed.value(it.key()) && m_tokens.contains(text) && !inputs.contains(text))
                computed << QStringLiteral("%1 \"%2\"").arg(it.key(), it.value());
        }
        m_computed = shown;
        if (!computed.isEmpty())
            fault(QStringLiteral("a typed text came to show where the program computes: %1")
                      .arg(computed.mid(0, 4).join(QStringLiteral(", "))));
        // An editor with nothing typed shows the text of the cell it stands over.
        for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
            QLineEdit *editor = b.editor->editor();
            if (editor->isHidden() || editor->isModified())
                continue;
            const QPoint cell = cellUnderEditor(b);
            const QString shown = b.editor->grid()->textMatrix(cell.x(), cell.y());
            if (editor->text().trimmed() != shown.trimmed() &&
                !knownToFail(GetParam().name, qPrintable(cellPlace(b.editor->grid(), cell.x(), cell.y()))))
                fault(QStringLiteral("the editor over %1 shows \"%2\" where the cell holds \"%3\"")
                          .arg(cellPlace(b.editor->grid(), cell.x(), cell.y()), editor->text(), shown));
        }
    }

    // The open editors as they stand, for following a walk step by step.
    QString editorsAtRest() const
    {
        QStringList lines;
        for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
            QLineEdit *e = b.editor->editor();
            if (e->isHidden())
                continue;
            const QPoint under = cellUnderEditor(b);
            lines << QStringLiteral(
                         "[%1 current (%2, %3) placed (%4, %5) under (%6, %7) at %8,%9 %10x%11 \"%12\"%13%14]")
                         .arg(b.editor->grid()->objectName())
                         .arg(b.editor->grid()->row())
                         .arg(b.editor->grid()->col())
                         .arg(b.editor->editorRow())
                         .arg(b.editor->editorCol())
                         .arg(under.x())
                         .arg(under.y())
                         .arg(e->x())
                         .arg(e->y())
                         .arg(e->width())
                         .arg(e->height())
                         .arg(e->text(), e->isModified() ? QStringLiteral(" typed") : QString(),
                              e->hasFocus() ? QStringLiteral(" focus") : QString());
        }
        return lines.join(u' ');
    }

    QString m_path;
    MessageCapture m_messages;
    QSet<QString> m_saidOnShows; // the warnings said on presses that show results since an input could change
    std::unique_ptr<TestForm> m_form;
    double m_openMs = 0; // the processor time of opening the form on its project
    ProjectFilePanel *m_files = nullptr;
    QList<ReadingsGrid *> m_grids;
    QList<QLineEdit *> m_boxes;
    QList<QTabWidget *> m_tabs;
    QList<QListWidget *> m_lists;
    QList<QAbstractButton *> m_buttons;
    QList<QAbstractButton *> m_checks; // check boxes and radio buttons
    QList<QComboBox *> m_combos;
    QStringList m_walked;                  // the steps so far, for the failure's account
    QStringList m_faults;                  // what the step did wrong
    QHash<QString, QSet<QString>> m_typed; // by place, what the step may have put there
    QSet<QString> m_tokens;                // every token typed so far
    Held m_computed;                       // what the computed places showed after the last step
    bool m_stopPressed = false;            // the step pressed a grid's "Stop"
    QHash<QString, Held> m_bySpecimen;     // what each specimen held when it was last shown
    Held m_resting;                        // input cells that stopped taking input, with what they held then
    // The walk's own account of what it typed: each place's text, the lines typed into, by their editor or box, the
    // cell an editor's line types into, the editors an arrow may have left typing in.
    QHash<QString, ModelPlace> m_model;
    QHash<QString, QString> m_storedThisStep; // the places the step being checked stored typing in, and what
    QHash<QString, ModelPlace> m_savedModel;  // the account as the last save that held it whole
    QHash<const QLineEdit *, TypedLine> m_lines;
    QHash<const QLineEdit *, ModelPlace> m_linePlaces;
    QSet<const QLineEdit *> m_uncertain;
    const QLineEdit *m_keyArrives = nullptr;   // the editor a grid's key brings the focus back to, the key accounted
    QString m_rowsMoved;                       // the grid whose rows the step's "Delete Row" moved up
    QSet<QString> m_movedGrids;                // every grid whose rows a "Delete Row" moved up
    QSet<QString> m_touched;                   // every place the walk's keys and choices may have reached
    StoredPlaces m_stored;                     // where the program's save stores what is typed
    QHash<QString, TypedPlace> m_openedPlaces; // every typed place of the form as it opened, where it is stored
    QHash<QString, QString> m_openedTexts;     // and the text the opened file holds there
    int m_typings = 0;                         // tokens typed so far
    std::unique_ptr<Watch> m_watch;
    Messages::Handler m_usualAnswers;
    bool m_otherAnswers = false;             // the step answers its boxes otherwise than by their default
    std::mt19937 m_datePick{7};              // the date steps' own draws, so that the walk's other steps draw as before
    std::mt19937 m_pacePick{11};             // the draws of the steps walked at typing pace, apart for the same reason
    int m_keyGapMs = 0;                      // the step's keys and presses come this far apart; 0: at once
    bool m_changedSinceJudged = false;       // a typed place changed since the screen was last judged
    QHash<const QDateEdit *, QDate> m_dates; // the date each date box was left at by the walk's date steps
    QHash<const QDateEdit *, QDate> m_savedDates; // the same as the last save that held the account whole
};

TEST_P(RandomWalk, TypedValuesStayWhereTheyWereTypedAndSaveAsAFreshFormSaves)
{
    const ProgramEntry &p = GetParam();
    const unsigned index = unsigned(std::find_if(programEntries().begin(), programEntries().end(),
                                                 [&p](const ProgramEntry &e) { return e.name == p.name; }) -
                                    programEntries().begin());
    bool ok = false;
    const unsigned seed = qEnvironmentVariableIsSet("GV_WALK_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("GV_WALK_SEED", &ok))
                              : 6500u + index;
    const int wanted = qEnvironmentVariableIntValue("GV_WALK_STEPS", &ok);
    const int steps = ok && wanted > 0 ? wanted : 2000;
    const bool trace = qEnvironmentVariableIsSet("GV_WALK_TRACE");
    std::mt19937 pick(seed);
    m_bySpecimen[specimen()] = held();
    m_computed = computedTexts();
    for (int step = 1; step <= steps; ++step) {
        const Held before = held();
        const QString specimenBefore = specimen();
        m_typed.clear();
        m_faults.clear();
        const QList<GridCellEditor *> openBefore = openEditors();
        m_stopPressed = false;
        m_rowsMoved.clear();
        // One step in twenty at a technician's pace of 60 ms a key, one in twenty at 100 ms; the others as fast as
        // events are handled.
        const unsigned pace = m_pacePick() % 20;
        m_keyGapMs = pace == 0 ? 60 : pace == 1 ? 100 : 0;
        const unsigned draw = pick() % 100;
        if (draw < 30) {
            const QString token = uniqueToken(tokens()[int(pick() % unsigned(tokens().size()))], ++m_typings);
            m_walked << QStringLiteral("\"%1\" typed").arg(token);
            type(token);
        } else if (draw < 60) {
            const WalkKey &k = walkKeys()[int(pick() % unsigned(walkKeys().size()))];
            m_walked << QString::fromLatin1(k.name);
            key(k);
        } else if (draw < 78) {
            clickCell(pick);
        } else if (draw < 99) {
            clickOther(pick);
        } else {
            saveAndCompare();
        }
        stopTheEditorsLeftOpen(openBefore, m_stopPressed);
        if (::testing::Test::HasFatalFailure())
            return;
        if (trace)
            qInfo().noquote() << step << m_walked.value(m_walked.size() - 1) << editorsAtRest() << "focus"
                              << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        settleLines();
        check(before, specimenBefore);
        checkAccount();
        // The screen is judged between saves too: after every step that changed a typed place or chose an option,
        // once nothing typed waits, a save compares what the screen shows with what a fresh form works out from the
        // same inputs.
        m_changedSinceJudged = m_changedSinceJudged || held() != before;
        if (m_faults.isEmpty() && m_changedSinceJudged && !typingWaits()) {
            m_changedSinceJudged = false;
            saveAndCompare(QStringLiteral("the toolbar's save, judging the screen"));
            if (trace)
                qInfo().noquote() << step << m_walked.last();
        }
        if (!m_faults.isEmpty()) {
            ADD_FAILURE() << p.name.toStdString() << ", seed " << seed << ", step " << step << " ("
                          << m_walked.value(m_walked.size() - 1).toStdString() << "):\n  "
                          << m_faults.join(QStringLiteral("\n  ")).toStdString() << "\nthe steps before it: "
                          << m_walked.mid(std::max<qsizetype>(0, m_walked.size() - 13), 12)
                                 .join(QStringLiteral(", "))
                                 .toStdString()
                          << "\nrun again: GV_WALK_SEED=" << seed << " GV_WALK_STEPS=" << step
                          << " programs_random_walk_test --gtest_filter=*/" << p.name.toStdString();
            return;
        }
    }
    m_faults.clear();
    saveAndCompare();
    if (trace)
        qInfo().noquote() << "the account holds" << m_model.size()
                          << "places:" << QStringList(m_model.keys()).join(u',');
    EXPECT_TRUE(m_faults.isEmpty()) << p.name.toStdString() << ", seed " << seed << ", the last save:\n  "
                                    << m_faults.join(QStringLiteral("\n  ")).toStdString();
}

// The check of a save itself, on a file of two rows of TEST1 (data_deform, data_load) and RESULT (result_load, a
// copy of data_load, and result_name, data_deform's row 1 in every row): a text followed into row 1 of data_deform must
// stand there; a whole token typed stands only where the account puts it, in a place typed into unfollowed, or in the
// copy of either; a place never reached keeps its text.
TEST(RandomWalkCheck, FindsASavedTextOutOfItsPlace)
{
    auto place = [](const char *column, int row) {
        TypedPlace p;
        p.table = QString::fromLatin1(column).section(u'.', 0, 0);
        p.column = QString::fromLatin1(column);
        p.storedRow = row;
        return p;
    };
    SaveAccount account;
    account.typed.push_back(
        {QStringLiteral("MSHData (2, 1)"), place("TEST1.data_deform", 1), QStringLiteral("7.13571")});
    account.tokens = {QStringLiteral("7.13571"), QStringLiteral("QX2"), QStringLiteral("Kv3")};
    account.unfollowed = {QStringLiteral("TEST1.data_load row 0")};
    account.copies = {{QStringLiteral("TEST1.data_load"), QStringLiteral("RESULT.result_load")},
                      {QStringLiteral("TEST1.data_deform"), QStringLiteral("RESULT.result_name"), 1}};
    account.unreached = {{place("TEST1.data_load", 1), QStringLiteral("50")}};
    auto file = [](QList<QStringList> test, QList<QStringList> result) {
        for (QStringList &row : result)
            row << (row.size() > 1 ? row.takeLast() : QStringLiteral("Pine"));
        return QHash<QString, Rows>{
            {QStringLiteral("TEST1"), {{QStringLiteral("data_deform"), QStringLiteral("data_load")}, test}},
            {QStringLiteral("RESULT"), {{QStringLiteral("result_load"), QStringLiteral("result_name")}, result}}};
    };
    const struct {
        const char *what;
        QHash<QString, Rows> saved;
        bool fault;
    } cases[] = {
        {"in its column and row", file({{"1", "QX2"}, {"7.13571", "50"}}, {{"QX2"}, {"4"}}), false},
        {"as the same number", file({{"1", "2"}, {"7.135710", "50"}}, {{"3"}, {"4"}}), false},
        {"in another row", file({{"7.13571", "2"}, {"1", "50"}}, {{"3"}, {"4"}}), true},
        {"in another column", file({{"1", "2"}, {"9", "7.13571"}}, {{"3"}, {"4"}}), true},
        {"swapped with a place never reached", file({{"1", "2"}, {"50", "7.13571"}}, {{"3"}, {"4"}}), true},
        {"cut", file({{"1", "2"}, {"7.1357", "50"}}, {{"3"}, {"4"}}), true},
        {"also in another row", file({{"7.13571", "2"}, {"7.13571", "50"}}, {{"3"}, {"4"}}), true},
        {"copied where no copy is described", file({{"1", "2"}, {"7.13571", "50"}}, {{"3"}, {"7.13571"}}), true},
        {"a token in a place typed unfollowed and its copy", file({{"1", "Kv3"}, {"7.13571", "50"}}, {{"Kv3"}, {"4"}}),
         false},
        {"a token left in a place never reached", file({{"1", "2"}, {"7.13571", "Kv3"}}, {{"3"}, {"4"}}), true},
        {"a place never reached changed", file({{"1", "2"}, {"7.13571", "5"}}, {{"3"}, {"4"}}), true},
        {"its row gone", file({{"1", "2"}}, {{"3"}}), true},
        {"its row copied into every row", file({{"1", "2"}, {"7.13571", "50"}}, {{"3", "7.13571"}, {"4", "7.13571"}}),
         false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!savedPlacesFaults(c.saved, account).isEmpty(), c.fault)
            << c.what << ": " << savedPlacesFaults(c.saved, account).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomWalk, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
