// Numbers that are not there are never counted, in every program of the program list, on its fixture project:
// each typed number in turn made blank, unreadable or beyond range, then Calculate (and Plot Graph) run as the
// program's own buttons run them. A result may stay, go blank or follow the values still present; whenever one
// changes from what it was before that number was spoilt, a message says so, and none ever shows "inf" or "nan".
// Every number typed back gives every result back, except those only a line drawn by hand gives. A number typed
// as the user types it, on the test as opened or after its whole chain ran, then saved, left with Yes, previewed or
// printed, gives the file, results, pages and printed report a second form gives that opens the saved inputs and
// is worked out by hand with its own buttons, each specimen stepped to in turn; so does a number of any specimen,
// shown or not, saved.
#include "frame/entry/celleditor.h"
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/formbuild.h"
#include "frame/pages/reportprint.h"
#include "platform/printing.h"
#include "platform/database.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/pacetesting.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/randomwalktesting.h"
#include "programs/registry.h"
#include "programs/checks/physicalbounds.h"
#include "programs/checks/resultstesting.h"
#include "programs/checks/typingtesting.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QMap>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

// A typed number of the form: a grid's input cell or a box the user types into.
struct Input {
    ReadingsGrid *grid = nullptr;
    int row = 0, col = 0;
    QLineEdit *box = nullptr;
    QString describe() const
    {
        return box ? box->objectName() : QStringLiteral("%1 (%2, %3)").arg(grid->objectName()).arg(row).arg(col);
    }
    QString text() const { return box ? box->text() : grid->textMatrix(row, col); }
    // The caption the user sees for the input.
    QString caption(TestForm &form) const
    {
        if (box)
            return boxCaption(box).simplified();
        for (const TestForm::EntryButtons &b : form.entryButtons())
            if (b.editor->grid() == grid)
                return b.editor->cellCaption(row, col).simplified();
        return {};
    }
    void setText(const QString &t) const
    {
        if (box)
            box->setText(t);
        else
            grid->setTextMatrix(row, col, t);
    }
};

// The program's lines for the sweep (SweepLines: the results that rest on a drawn line, the boxes changed besides the
// readings, where each specimen's inputs lie, the inputs that may take either sign).
const SweepLines &sweepLines(const ProgramEntry &p)
{
    static const SweepLines none;
    return p.checks.sweep ? *p.checks.sweep : none;
}

class NumberSweep : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(GetParam().checks.sweep) << statesNo(GetParam().name, "number sweep lines");
        m_path = dataFile(QStringLiteral("Sweep.mdb"));
        ASSERT_TRUE(GetParam().makeFixture(ProgramFolder(), m_path));
        m_form = load();
    }
    void TearDown() override
    {
        if (m_form)
            closeOtherWindows(m_form.get());
    }
    std::unique_ptr<TestForm> load()
    {
        auto form = GetParam().makeForm();
        form->Form_Load();
        form->ensureAllPages();
        return form;
    }
    void compute(TestForm &form)
    {
        m_boxes.clear();
        GetParam().computeResults(form);
        closeOtherWindows(&form);
    }
    // The typed numbers: a few per input column of each readings grid (first, middle, last reading holding one),
    // and every box holding a number.
    static QList<Input> inputs(TestForm &form)
    {
        QList<Input> found;
        for (const TestForm::EntryButtons &b : form.entryButtons()) {
            ReadingsGrid *g = b.editor->grid();
            for (int c = 0; c < g->cols(); ++c) {
                QList<int> rows;
                for (int r = 0; r < g->rows(); ++r)
                    if (b.editor->isInputCell(r, c) && strictNumber(g->textMatrix(r, c)))
                        rows << r;
                if (rows.isEmpty())
                    continue;
                QList<int> picked{rows.first(), rows.value(rows.size() / 2), rows.last()};
                std::sort(picked.begin(), picked.end());
                picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
                for (int r : picked)
                    found << Input{g, r, c, nullptr};
            }
        }
        for (QLineEdit *box : form.findChildren<QLineEdit *>())
            if (!box->isReadOnly() && !box->property("gvCellEditor").toBool() && !insideFilePanel(form, box) &&
                !box->objectName().isEmpty() && strictNumber(box->text()))
                found << Input{nullptr, 0, 0, box};
        return found;
    }
    static QMap<QString, QString> results(TestForm &form) { return formResults(form); }
    QString messages() const
    {
        QStringList texts;
        for (const Messages::Box &b : m_boxes.boxes())
            texts << b.text;
        return texts.join(u'\n');
    }

    QString m_path;
    MessageCapture m_boxes;
    std::unique_ptr<TestForm> m_form;
};

TEST_P(NumberSweep, AMissingOrUnreadableNumberIsNeverCountedSilently)
{
    TestForm &form = *m_form;
    compute(form);
    const QMap<QString, QString> before = results(form);
    const QStringList drawn = sweepLines(GetParam()).restOnDrawnLine;
    for (const QString &name : drawn)
        ASSERT_TRUE(before.contains(name))
            << name.toStdString() << " is no result of " << GetParam().name.toStdString();
    const QList<Input> typed = inputs(form);
    ASSERT_FALSE(typed.isEmpty());
    int faults = 0;
    QString previous;
    for (const Input &in : typed) {
        // Each number is judged against the results just before it was spoilt: what an earlier one voided for good
        // (a result resting on a drawn line) is no change of this one. Every other result is back as it was.
        compute(form);
        const QMap<QString, QString> baseline = results(form);
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!drawn.contains(it.key()) && baseline.value(it.key()) != it.value() && ++faults <= 12)
                ADD_FAILURE() << GetParam().name.toStdString() << " " << previous.toStdString()
                              << " typed back: " << it.key().toStdString() << " shows "
                              << baseline.value(it.key()).toStdString() << " for " << it.value().toStdString();
        previous = in.describe();
        const QString kept = in.text();
        for (const QString &bad : {QString(), QStringLiteral("1E309"), QStringLiteral("1,5"), QStringLiteral("-")}) {
            in.setText(bad);
            compute(form);
            const QMap<QString, QString> after = results(form);
            QStringList changed;
            for (auto it = after.begin(); it != after.end(); ++it) {
                const QString &now = it.value();
                if (now.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                    now.contains(QLatin1String("nan"), Qt::CaseInsensitive))
                    ADD_FAILURE() << GetParam().name.toStdString() << " " << in.describe().toStdString() << " = \""
                                  << bad.toStdString() << "\": " << it.key().toStdString() << " shows "
                                  << now.toStdString();
                if (now != baseline.value(it.key()))
                    changed << it.key();
            }
            if (!changed.isEmpty() && m_boxes.count() > 0 && !names(messages(), in.caption(form)) && ++faults <= 12)
                ADD_FAILURE() << GetParam().name.toStdString() << " " << in.describe().toStdString() << " = \""
                              << bad.toStdString() << "\": the message does not name \""
                              << in.caption(form).toStdString() << "\": " << messages().toStdString();
            if (!changed.isEmpty() && m_boxes.count() == 0 && ++faults <= 12)
                ADD_FAILURE() << GetParam().name.toStdString() << " " << in.describe().toStdString() << " = \""
                              << bad.toStdString() << "\" changed " << changed.join(u' ').toStdString()
                              << " and no message said why";
        }
        in.setText(kept);
    }
    compute(form);
    const QMap<QString, QString> restored = results(form);
    EXPECT_EQ(restored.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QString now = restored.value(it.key());
        if (drawn.contains(it.key()))
            EXPECT_TRUE(now == it.value() || now.isEmpty())
                << GetParam().name.toStdString() << " " << it.key().toStdString() << " was " << it.value().toStdString()
                << " and shows " << now.toStdString() << ": a drawn line's result comes back as it was or not at all";
        else
            EXPECT_EQ(now, it.value()) << GetParam().name.toStdString() << " " << it.key().toStdString()
                                       << ": restoring every input restores every result";
    }
}

// The texts of every preview page, as the program's own "Print Preview" leaves them to draw.
QStringList previewTexts(const ProgramEntry &program, TestForm &form, QPushButton *preview)
{
    handClickShown(preview);
    QCoreApplication::processEvents();
    closeOtherWindows(&form);
    QStringList texts;
    const QList<PreviewWindow::PageRoutine> pages = program.previewPages(form);
    for (int k = 0; k < pages.size(); ++k) {
        RecordingSurface page;
        pages[k](page, PageBrand());
        for (const RecordedItem &item : page.items())
            if (item.kind == RecordedItem::Kind::Text && !item.text.trimmed().isEmpty())
                texts << QStringLiteral("page %1 (%2, %3) %4")
                             .arg(k + 1)
                             .arg(qRound(item.p1.x()))
                             .arg(qRound(item.p1.y()))
                             .arg(item.text);
    }
    return texts;
}

TEST_P(NumberSweep, AReopenedTestPreviewsWhatItsDataGives)
{
    QPushButton *preview = nullptr;
    for (QPushButton *b : m_form->findChildren<QPushButton *>())
        if (b->text().remove(u'&') == QLatin1String("Print Preview"))
            preview = b;
    ASSERT_TRUE(preview);
    // Where the preview waits for the graph ("Plot Graph" first), there is nothing to compare.
    if (!preview->isEnabled())
        return;
    showWindow(m_form.get());
    const QStringList opened = previewTexts(GetParam(), *m_form, preview);
    compute(*m_form);
    const QStringList computed = previewTexts(GetParam(), *m_form, preview);
    for (const QString &t : computed)
        EXPECT_TRUE(opened.contains(t)) << GetParam().name.toStdString()
                                        << ": only after Calculate: " << t.toStdString();
    for (const QString &t : opened)
        EXPECT_TRUE(computed.contains(t))
            << GetParam().name.toStdString() << ": only before Calculate: " << t.toStdString();
}

// Everything the preview pages draw, one item a line: page, kind, place in whole twips and text.
QStringList drawnPages(const ProgramEntry &program, TestForm &form)
{
    QStringList lines;
    const QList<PreviewWindow::PageRoutine> pages = program.previewPages(form);
    for (int k = 0; k < pages.size(); ++k) {
        RecordingSurface page;
        pages[k](page, PageBrand());
        for (const RecordedItem &item : page.items())
            lines << QStringLiteral("page %1 kind %2 (%3, %4) (%5, %6) %7")
                         .arg(k + 1)
                         .arg(int(item.kind))
                         .arg(qRound(item.p1.x()))
                         .arg(qRound(item.p1.y()))
                         .arg(qRound(item.p2.x()))
                         .arg(qRound(item.p2.y()))
                         .arg(item.text);
    }
    return lines;
}

// The text of a printed PDF, every page, laid out as on paper.
QStringList pdfLines(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000)) << "pdftotext did not finish";
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
}

// A number a little larger than `held`, with as many decimals.
QString nudged(const QString &held)
{
    const QString t = held.trimmed();
    const double value = *strictNumber(t);
    const int dot = t.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : int(t.size()) - dot - 1;
    QString typed = QString::number(value * 1.02, 'f', decimals);
    if (strictNumber(typed) == strictNumber(t))
        typed = QString::number(value + std::pow(10.0, -decimals), 'f', decimals);
    return typed;
}

// One number changed as the user changes it: a cell of an entry grid through its editor, or a box.
struct Change {
    int entry = -1; // the grid's place in entryButtons(); -1 for a box
    int row = 0, col = 0;
    QString box;
    QString held, typed;
    bool saveOnly = false; // a further specimen's change: only the file the toolbar's save writes is compared
    QString describe(const TestForm &form) const
    {
        const QString place = placeName(form, entry, row, col, box);
        return QStringLiteral("%1 %2 -> %3").arg(place, held.trimmed(), typed);
    }
};

// Before any button ran since the project was opened, after the whole chain ran, or (where the user steps the
// specimen number) with the last specimen stepped to.
enum class Start { AsOpened, AfterTheChain, ShowingTheLast };

class TypedChange : public NumberSweep {
protected:
    void SetUp() override
    {
        NumberSweep::SetUp();
        m_original = m_path + QStringLiteral(".original");
        ASSERT_TRUE(QFile::copy(m_path, m_original));
        // No print service: a print goes to the PDF beside the project, never to a printer of the machine.
        setPrintServer(m_folder.path() + QStringLiteral("/no-scheduler.sock"));
    }
    void TearDown() override
    {
        NumberSweep::TearDown();
        setPrintServer({});
    }
    // One reading of each grid (the middle reading holding numbers, or the first specimen of a grid of specimens;
    // its last typed number: the first keys the reading) and the program's boxes of boxesToChange; then an input of
    // each further specimen (specimenChanges).
    QList<Change> changes(TestForm &form)
    {
        QList<Change> found;
        for (int i = 0; i < form.entryButtons().size(); ++i) {
            const TestForm::EntryButtons &b = form.entryButtons()[i];
            ReadingsGrid *g = b.editor->grid();
            QList<int> rows;
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    if (b.editor->isInputCell(r, c) && strictNumber(g->textMatrix(r, c)) && !rows.contains(r))
                        rows << r;
            if (rows.isEmpty())
                continue;
            // A grid of a few rows holds one specimen a row: the first is the one the form shows results of.
            const int row = rows.size() <= 6 ? rows.first() : rows[rows.size() / 2];
            for (int c = g->cols() - 1; c >= 0; --c)
                if (b.editor->isInputCell(row, c) && strictNumber(g->textMatrix(row, c))) {
                    found << Change{i, row, c, {}, g->textMatrix(row, c), nudged(g->textMatrix(row, c))};
                    break;
                }
        }
        for (const QString &name : sweepLines(GetParam()).boxesToChange) {
            auto *box = form.findChild<QLineEdit *>(name);
            EXPECT_TRUE(box && strictNumber(box->text())) << name.toStdString() << " holds no number";
            if (box && strictNumber(box->text()))
                found << Change{-1, 0, 0, name, box->text(), nudged(box->text())};
        }
        return found + specimenChanges(form, found);
    }
    // An input of each specimen besides those `made` changes, the specimens not shown included: in a grid of a
    // specimen a column, each column's last typed number (the middle reading's in a grid of readings); in a grid of a
    // specimen a row, each row's last typed number; and each specimen's own boxes.
    QList<Change> specimenChanges(TestForm &form, const QList<Change> &made)
    {
        const SpecimenPlaces specimens = sweepLines(GetParam()).specimens;
        QList<Change> found;
        auto add = [&](int entry, int row, int col, const QString &held) {
            for (const Change &c : made + found)
                if (c.entry == entry && c.row == row && c.col == col)
                    return;
            found << Change{entry, row, col, {}, held, nudged(held), true};
        };
        for (int i = 0; i < form.entryButtons().size(); ++i) {
            const TestForm::EntryButtons &b = form.entryButtons()[i];
            ReadingsGrid *g = b.editor->grid();
            auto typed = [&](int r, int c) { return b.editor->isInputCell(r, c) && strictNumber(g->textMatrix(r, c)); };
            const bool columns = specimens.columnGrids.contains(g->objectName());
            const bool rows = specimens.rowGrids.contains(g->objectName());
            for (int k = 0; k < (columns ? g->cols() : rows ? g->rows() : 0); ++k) {
                QList<int> along;
                for (int j = 0; j < (columns ? g->rows() : g->cols()); ++j)
                    if (columns ? typed(j, k) : typed(k, j))
                        along << j;
                if (along.isEmpty())
                    continue;
                const int j = columns && along.size() > 6 ? along[along.size() / 2] : along.last();
                add(i, columns ? j : k, columns ? k : j, columns ? g->textMatrix(j, k) : g->textMatrix(k, j));
            }
        }
        for (const QString &name : specimens.boxes) {
            auto *box = form.findChild<QLineEdit *>(name);
            EXPECT_TRUE(box && strictNumber(box->text())) << name.toStdString() << " holds no number";
            if (box && strictNumber(box->text()) && !sweepLines(GetParam()).boxesToChange.contains(name))
                found << Change{-1, 0, 0, name, box->text(), nudged(box->text()), true};
        }
        return found;
    }
    void workByHand(TestForm &form) { workTestByHand(form, GetParam().name); }
    // The program opened on the project as it is now, shown and active.
    std::unique_ptr<TestForm> open()
    {
        auto form = GetParam().makeForm();
        showWindow(form.get());
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->Form_Load();
        form->ensureAllPages();
        settle();
        return form;
    }
    // The fixture project as it was made, opened, brought to `start` and changed by hand; `typing` says what went
    // wrong with the typing, if anything.
    std::unique_ptr<TestForm> openChanged(const Change &change, Start start, QString *typing = nullptr)
    {
        QFile::remove(m_path);
        QFile::remove(reportPdfFile(m_path, GetParam().name));
        EXPECT_TRUE(QFile::copy(m_original, m_path));
        std::unique_ptr<TestForm> form = open();
        if (start == Start::AfterTheChain) {
            // Every step run as a show runs them, so the form counts its results as worked out from what it holds.
            form->computeWhenStale();
            closeOtherWindows(form.get());
        }
        if (start == Start::ShowingTheLast) {
            auto *number = form->findChild<QLineEdit *>(QStringLiteral("txtNo"));
            auto *up = form->findChild<QAbstractButton *>(QStringLiteral("UpDown1Up"));
            for (QString was; number && up && number->text() != was;) {
                was = number->text();
                handClickShown(up);
                settle();
                closeOtherWindows(form.get());
            }
        }
        m_boxes.clear();
        const QString wrong = change.entry >= 0 ? typeIntoCell(*form, form->entryButtons()[change.entry], change.row,
                                                               change.col, change.typed)
                                                : typeIntoBox(form->findChild<QLineEdit *>(change.box), change.typed);
        if (typing)
            *typing = wrong;
        return form;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The report `press` prints, as the PDF beside the project reads; empty when none was written.
    QStringList printed(const std::function<void()> &press)
    {
        const QString pdf = reportPdfFile(m_path, GetParam().name);
        QFile::remove(pdf);
        press();
        settle();
        return QFileInfo::exists(pdf) ? pdfLines(pdf) : QStringList();
    }

    QString m_original;
};

TEST_P(TypedChange, SaveLeavePreviewAndPrintGiveWhatTheSavedInputsGiveAFreshForm)
{
    // Each change typed on the fixture project as opened and after the whole chain ran, then one way out each time
    // on a form of its own: the toolbar's save, leaving with Yes, "Print Preview" (and its window's "Print"), the
    // form's print button. The file, the form's results, the pages and the printed report equal what a second form
    // gives that opens the saved inputs and is worked out by hand with its own buttons, each specimen stepped to in
    // turn. A change to each further specimen, one the form does not show included, is compared on the toolbar's save.
    const std::string program = GetParam().name.toStdString();
    const QStringList drawn = sweepLines(GetParam()).restOnDrawnLine;
    const QList<Change> typed = changes(*m_form);
    ASSERT_FALSE(typed.isEmpty());
    const bool previews = previewButton(*m_form) != nullptr;
    m_form.reset();
    int faults = 0, previewed = 0;
    // Every change and start that gave a difference, named once at the end however many were shown in full.
    std::string current;
    QStringList failed;
    int tried = 0;
    auto note = [&] {
        if (failed.isEmpty() || failed.last() != QString::fromStdString(current))
            failed << QString::fromStdString(current);
    };
    auto differ = [&](const QStringList &got, const QStringList &want, const std::string &where) {
        if (got != want)
            note();
        if (got != want && ++faults <= 24)
            ADD_FAILURE() << where << " differs from what a fresh form gives from the saved inputs, first at "
                          << firstDifference(got, want);
    };
    // A result resting on a line drawn by hand may be kept or voided by the change: the same or blank.
    auto differResults = [&](const QMap<QString, QString> &got, const QMap<QString, QString> &want,
                             const std::string &where) {
        QStringList lines;
        for (auto it = want.begin(); it != want.end(); ++it) {
            const QString now = got.value(it.key());
            if (now != it.value() && !(drawn.contains(it.key()) && (now.isEmpty() || it.value().isEmpty())))
                lines << QStringLiteral("%1 shows \"%2\" where the fresh form shows \"%3\"")
                             .arg(it.key(), now, it.value());
        }
        if (!lines.isEmpty())
            note();
        if (!lines.isEmpty() && ++faults <= 24)
            ADD_FAILURE() << where << ": " << lines.mid(0, 6).join(QStringLiteral("; ")).toStdString();
    };
    for (const Change &change : typed) {
        QList<Start> starts{Start::AsOpened, Start::AfterTheChain};
        if (!handSteps().value(GetParam().name).eachSpecimen.isEmpty())
            starts << Start::ShowingTheLast;
        for (const Start start : starts) {
            QString typing;
            std::unique_ptr<TestForm> form = openChanged(change, start, &typing);
            const std::string where = program + " " + change.describe(*form).toStdString() +
                                      (start == Start::AsOpened        ? " as opened"
                                       : start == Start::AfterTheChain ? " after the whole chain"
                                                                       : " with the last specimen shown");
            current = where;
            ++tried;
            // A further specimen's change, or one made with another specimen shown than the fresh form shows at the
            // end, is compared on the file the toolbar's save writes.
            const bool fileOnly = change.saveOnly || start == Start::ShowingTheLast;
            if (::testing::Test::HasFatalFailure())
                return;
            if (!typing.isEmpty()) {
                ADD_FAILURE() << where << ": " << typing.toStdString();
                break;
            }
            // The toolbar's save.
            handClickShown(form->findChild<QToolButton *>(QStringLiteral("tblMenuButton2")));
            settle();
            closeOtherWindows(form.get());
            const QStringList saved = projectRows(m_path);
            const QMap<QString, QString> savedResults = formResults(*form);
            form.reset();

            // A fresh form on the saved inputs: every step worked out, its results, pages, prints and save.
            std::unique_ptr<TestForm> fresh = open();
            const QString holds =
                change.entry >= 0
                    ? fresh->entryButtons().value(change.entry).editor->grid()->textMatrix(change.row, change.col)
                    : fresh->findChild<QLineEdit *>(change.box)->text();
            EXPECT_EQ(strictNumber(holds), strictNumber(change.typed)) << where << ": the save did not keep the typing";
            workByHand(*fresh);
            if (::testing::Test::HasFatalFailure())
                return;
            const QMap<QString, QString> results = formResults(*fresh);
            QStringList pages, printedByForm, printedByPreview;
            if (!fileOnly) {
                pages = drawnPages(GetParam(), *fresh);
                if (QPushButton *print = printButton(*fresh))
                    printedByForm = printed([&] { handClickShown(print); });
                if (QPushButton *preview = previewButton(*fresh); preview && preview->isEnabled()) {
                    handClickShown(preview);
                    settle();
                    if (QToolButton *print = previewPrint())
                        printedByPreview = printed([&] { handClick(print); });
                }
                closeOtherWindows(fresh.get());
                EXPECT_FALSE(pages.isEmpty()) << where << ": the fresh form previews nothing";
                EXPECT_FALSE(printedByForm.isEmpty() && printedByPreview.isEmpty())
                    << where << ": the fresh form printed nothing";
            }
            handClickShown(fresh->findChild<QToolButton *>(QStringLiteral("tblMenuButton2")));
            settle();
            closeOtherWindows(fresh.get());
            const QStringList rows = projectRows(m_path);
            fresh.reset();
            differ(saved, rows, where + ": the toolbar's save stored a file that");
            if (fileOnly)
                continue;
            differResults(savedResults, results, where + ": after the toolbar's save");

            // Leaving with Yes.
            form = openChanged(change, start);
            m_boxes.queue(Messages::Answer::Yes);
            form->close();
            settle();
            EXPECT_FALSE(form->isVisible()) << where << ": leaving with Yes stayed";
            differ(projectRows(m_path), rows, where + ": leaving with Yes stored a file that");
            differResults(formResults(*form), results, where + ": after leaving with Yes");
            form.reset();

            // "Print Preview", and the preview window's "Print".
            form = openChanged(change, start);
            QPushButton *preview = previewButton(*form);
            if (preview && preview->isEnabled()) {
                ++previewed;
                handClickShown(preview);
                settle();
                differResults(formResults(*form), results, where + ": after \"Print Preview\"");
                differ(drawnPages(GetParam(), *form), pages, where + ": \"Print Preview\" drew pages whose drawing");
                if (QToolButton *print = previewPrint())
                    differ(printed([&] { handClick(print); }), printedByPreview,
                           where + ": the preview's \"Print\" printed a report that");
            }
            closeOtherWindows(form.get());
            form.reset();

            // The form's own print button.
            form = openChanged(change, start);
            if (QPushButton *print = printButton(*form)) {
                const std::string caption = print->text().remove(u'&').toStdString();
                differ(printed([&] { handClickShown(print); }), printedByForm,
                       where + ": \"" + caption + "\" printed a report that");
                differResults(formResults(*form), results, where + ": after \"" + caption + "\"");
            }
            closeOtherWindows(form.get());
            form.reset();
        }
    }
    if (previews) {
        EXPECT_GT(previewed, 0) << program << ": \"Print Preview\" was never there to press after a change";
    }
    EXPECT_TRUE(failed.isEmpty()) << failed.size() << " of " << tried
                                  << " changes differ from what a fresh form gives:\n  "
                                  << failed.join(QStringLiteral("\n  ")).toStdString();
}

// A caption without its leading number and its unit, in lower case: "1. Mass of Can (g)" -> "mass of can".
QString bareCaption(const QString &caption)
{
    static const QRegularExpression unit(QStringLiteral(R"((\s*\([^()]*\)|\s*,\s*[^,]*)$)"));
    static const QRegularExpression number(QStringLiteral(R"(^\d+\.\s*)"));
    QString bare = caption.simplified();
    bare.remove(number);
    bare.remove(unit);
    return bare.toLower();
}

// The container a caption weighs empty ("Wt. of Can", "Weight Seive", "Mass of Empty Mold + Baseplate", "Weight of
// TAMSEL Mold"); empty when it weighs something else.
QString containerWeighed(const QString &caption)
{
    static const QRegularExpression tare(QStringLiteral(
        R"(^(wt\.?|weight|mass)( of)? (empty |\w+ )?(sample )?(can|container|mold|ring|seive|sieve|dish|tray|pan)\b)"));
    static const QRegularExpression contents(QStringLiteral(R"(\b(soil|sand|water|mercury)\b)"));
    const QString bare = bareCaption(caption);
    const QRegularExpressionMatch m = tare.match(bare);
    return m.hasMatch() && !bare.contains(contents) ? m.captured(5) : QString();
}

// True when a caption weighs `container` with its contents ("Wt. of Can + Wet Soil", "Dry Soil + Container").
bool weighsWithContents(const QString &caption, const QString &container)
{
    static const QRegularExpression contents(QStringLiteral(R"(\b(soil|sand|water|mercury)\b)"));
    const QString bare = bareCaption(caption);
    return bare.contains(u'+') && bare.contains(contents) &&
           bare.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(container)));
}

// The number `held` less `tare`, with the decimals of the longer of the two.
QString lessTare(const QString &held, const QString &tare)
{
    auto decimals = [](const QString &t) {
        const int dot = int(t.trimmed().indexOf(u'.'));
        return dot < 0 ? 0 : int(t.trimmed().size()) - dot - 1;
    };
    return QString::number(*strictNumber(held) - *strictNumber(tare), 'f', std::max(decimals(held), decimals(tare)));
}

TEST_P(TypedChange, AContainerWeighedOnATaredBalanceIsWorkedAsOne)
{
    // Each container, can, sieve and mold weight of the fixture typed as a balance tared with the container gives
    // it: 0, and every weight of that container with its contents typed less the container. The differences the
    // test works with are the same, so by hand every result is the one the fixture gives, and no message comes
    // that the fixture does not give.
    const std::string program = GetParam().name.toStdString();
    m_form.reset();
    std::unique_ptr<TestForm> form = open();
    m_boxes.clear();
    GetParam().computeResults(*form);
    closeOtherWindows(form.get());
    const QMap<QString, QString> expected = formResults(*form);
    QStringList expectedMessages;
    for (const Messages::Box &b : m_boxes.boxes())
        expectedMessages << b.text;
    // Each container weight (entry, row, column) with the weights of it with its contents: the same specimen's
    // column, or its row where the column holds none.
    struct Weighing {
        int entry, row, col;
        QList<QPoint> loaded;
    };
    QList<Weighing> weighings;
    for (int i = 0; i < form->entryButtons().size(); ++i) {
        const TestForm::EntryButtons &b = form->entryButtons()[i];
        ReadingsGrid *g = b.editor->grid();
        auto typed = [&](int r, int c) { return b.editor->isInputCell(r, c) && strictNumber(g->textMatrix(r, c)); };
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) {
                const QString container = typed(r, c) ? containerWeighed(b.editor->cellCaption(r, c)) : QString();
                if (container.isEmpty() || *strictNumber(g->textMatrix(r, c)) == 0)
                    continue;
                QList<QPoint> inColumn, inRow;
                for (int k = 0; k < g->rows(); ++k)
                    if (k != r && typed(k, c) && weighsWithContents(b.editor->cellCaption(k, c), container))
                        inColumn << QPoint(c, k);
                for (int k = 0; k < g->cols(); ++k)
                    if (k != c && typed(r, k) && weighsWithContents(b.editor->cellCaption(r, k), container))
                        inRow << QPoint(k, r);
                if (!inColumn.isEmpty() || !inRow.isEmpty())
                    weighings << Weighing{i, r, c, inColumn.isEmpty() ? inRow : inColumn};
            }
    }
    form.reset();
    int faults = 0;
    for (const Weighing &w : weighings) {
        QFile::remove(m_path);
        ASSERT_TRUE(QFile::copy(m_original, m_path));
        form = open();
        m_boxes.clear();
        const TestForm::EntryButtons &b = form->entryButtons()[w.entry];
        ReadingsGrid *g = b.editor->grid();
        const QString tare = g->textMatrix(w.row, w.col);
        const std::string where =
            program + " " + b.editor->cellCaption(w.row, w.col).simplified().toStdString() +
            QStringLiteral(" (%1, %2) %3 -> 0").arg(w.row).arg(w.col).arg(tare.trimmed()).toStdString();
        QString wrong;
        for (const QPoint &at : w.loaded)
            if (wrong.isEmpty())
                wrong = typeIntoCell(*form, b, at.y(), at.x(), lessTare(g->textMatrix(at.y(), at.x()), tare));
        if (wrong.isEmpty())
            wrong = typeIntoCell(*form, b, w.row, w.col, QStringLiteral("0"));
        if (!wrong.isEmpty()) {
            ADD_FAILURE() << where << ": " << wrong.toStdString();
            continue;
        }
        const int typingMessages = m_boxes.count();
        GetParam().computeResults(*form);
        closeOtherWindows(form.get());
        QStringList messages;
        for (const Messages::Box &m : m_boxes.boxes())
            messages << m.text;
        if (messages != expectedMessages && ++faults <= 12)
            ADD_FAILURE() << where << (typingMessages ? " (while typing)" : "") << ": the messages are\n"
                          << messages.join(u'\n').toStdString() << "\nwhere the balance with the container gives\n"
                          << expectedMessages.join(u'\n').toStdString();
        const QMap<QString, QString> results = formResults(*form);
        QStringList differ;
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (results.value(it.key()) != it.value())
                differ
                    << QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(it.key(), results.value(it.key()), it.value());
        if (!differ.isEmpty() && ++faults <= 12)
            ADD_FAILURE() << where << ": " << differ.mid(0, 4).join(QStringLiteral("; ")).toStdString();
        closeOtherWindows(form.get());
        form.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, TypedChange, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

// Inputs whose results may go negative on purpose, by a word of the caption the program states: dial, gauge and
// proving ring readings that may go either way, swell, a liquidity index below 0 (a natural water content under the
// plastic limit), a shrinkage limit from mercury volumes, and a percent finer typed from another test.
bool takesAnySign(const ProgramEntry &p, const QString &caption)
{
    for (const QString &word : sweepLines(p).anySign)
        if (caption.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

TEST_P(NumberSweep, AValueItsQuantityCannotTakeIsNamedNotComputed)
{
    // Each typed number in turn set to -1 and to 0, and swapped with the next number of its reading: a result that
    // was above 0 and turns negative (or, for a box's constant or size, 0), or was within the physical range the
    // checks' table gives its place and leaves it, comes with a message naming the input.
    TestForm &form = *m_form;
    const QString program = GetParam().name;
    int faults = 0;
    compute(form);
    const QList<Input> typed = inputs(form);
    QHash<QString, PhysicalRange> ranges;
    for (const ShownResult &r : shownResultPlaces(form, true))
        if (const std::optional<PhysicalPlace> at = physicalPlaceOf(program, r))
            ranges.insert(r.place(), at->range);
    // A swap puts each value in the other's place: a message naming either of the two names the cause.
    auto check = [&](const Input &in, const QString &what, const QMap<QString, QString> &baseline, bool zeroIsWrong,
                     const QString &partner = QString()) {
        compute(form);
        QStringList wrong;
        const QMap<QString, QString> after = results(form);
        for (auto it = after.begin(); it != after.end(); ++it) {
            const std::optional<double> was = strictNumber(baseline.value(it.key()));
            const std::optional<double> now = strictNumber(it.value());
            const auto range = ranges.constFind(it.key());
            const bool leftItsRange = was && now && range != ranges.cend() && range->holds(*was) && !range->holds(*now);
            if (was && now && ((*was > 0 && (*now < 0 || (zeroIsWrong && *now == 0))) || leftItsRange))
                wrong << it.key() + QStringLiteral(" = ") + it.value();
        }
        if (!wrong.isEmpty() && !names(messages(), in.caption(form)) &&
            !(!partner.isEmpty() && names(messages(), partner)) && !takesAnySign(GetParam(), in.caption(form)) &&
            ++faults <= 16)
            ADD_FAILURE() << program.toStdString() << " " << in.describe().toStdString() << " (\""
                          << in.caption(form).toStdString() << "\") " << what.toStdString() << ": "
                          << wrong.mid(0, 4).join(QStringLiteral(", ")).toStdString()
                          << (m_boxes.count() ? " and the message does not name it: " + messages().toStdString()
                                              : std::string(" and no message"));
    };
    for (const Input &in : typed) {
        compute(form);
        const QMap<QString, QString> baseline = results(form);
        const QString kept = in.text();
        for (const QString &bad : {QStringLiteral("-1"), QStringLiteral("0")}) {
            // An empty container of 0 is a tared weighing, worked with its contents less the tare (checked above).
            if (bad == u"0" && !containerWeighed(in.caption(form)).isEmpty())
                continue;
            in.setText(bad);
            check(in, QStringLiteral("= ") + bad, baseline, bad == u"0" && in.box);
        }
        in.setText(kept);
        if (!in.grid)
            continue;
        // The next typed number of the same row, and of the same column (a grid may hold a reading down a column),
        // swapped with this one.
        const TestForm::EntryButtons *entry = nullptr;
        for (const TestForm::EntryButtons &b : form.entryButtons())
            if (b.editor->grid() == in.grid)
                entry = &b;
        for (const auto &[dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
            int r = in.row + dr, c = in.col + dc;
            while (entry && r < in.grid->rows() && c < in.grid->cols() &&
                   !(entry->editor->isInputCell(r, c) && strictNumber(in.grid->textMatrix(r, c))))
                r += dr, c += dc;
            if (!entry || r >= in.grid->rows() || c >= in.grid->cols())
                continue;
            const QString other = in.grid->textMatrix(r, c);
            if (other.trimmed() == kept.trimmed())
                continue;
            in.setText(other);
            in.grid->setTextMatrix(r, c, kept);
            check(in, QStringLiteral("swapped with (%1, %2)").arg(r).arg(c), baseline, false,
                  Input{in.grid, r, c, nullptr}.caption(form));
            in.setText(kept);
            in.grid->setTextMatrix(r, c, other);
        }
    }
}

// A number of any input made 1E300 or -1E300 draws the preview's pages in at most 200 times the processor time they
// take as the form was opened: a scale or curve that follows such a number to millions of ticks or rows takes
// thousands of times.
TEST_P(NumberSweep, NoNumberMakesThePagesSlow)
{
    TestForm &form = *m_form;
    const auto drawn = [&](StepTimes &times) {
        const QList<PreviewWindow::PageRoutine> pages = GetParam().previewPages(form);
        for (int k = 0; k < pages.size(); ++k)
            times.run(QStringLiteral("page %1").arg(k + 1), [&] {
                RecordingSurface page;
                pages[k](page, PageBrand());
            });
    };
    compute(form);
    StepTimes plain;
    drawn(plain); // what the first pages load is in place for the rest
    for (int run = 0; run < 3; ++run) { // the fastest of three
        StepTimes again;
        drawn(again);
        if (run == 0 || again.total() < plain.total())
            plain = again;
    }
    for (const Input &in : inputs(form)) {
        const QString kept = in.text();
        for (const QString &huge : {QStringLiteral("1E300"), QStringLiteral("-1E300")}) {
            in.setText(huge);
            compute(form);
            StepTimes slipped;
            drawn(slipped);
            EXPECT_TRUE(takesAtMostTimes(slipped, 200, plain.sameStepsAs(slipped)))
                << GetParam().name.toStdString() << " " << in.describe().toStdString() << " = " << huge.toStdString();
        }
        in.setText(kept);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, NumberSweep, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
