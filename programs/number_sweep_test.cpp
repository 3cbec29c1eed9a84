// Numbers that are not there are never counted, in every program of the program list, on its fixture project:
// each typed number in turn made blank, unreadable or beyond range, then Calculate (and Plot Graph) run as the
// program's own buttons run them. A result may stay, go blank or follow the values still present; whenever one
// changes from what it was before that number was spoilt, a message says so, and none ever shows "inf" or "nan".
// Every number typed back gives every result back, except those only a line drawn by hand gives. A test computed
// after its readings changed equals the same test saved, opened afresh and computed.
#include "frame/entry/celleditor.h"
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/formbuild.h"
#include "platform/database.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/handtesting.h"
#include "programs/registry.h"
#include "programs/resultstesting.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QMap>
#include <algorithm>
#include <QElapsedTimer>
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

// True when the message names the input: its caption without a leading number and the unit the form shows after
// it ("1. Mass of Can (g)", "Wt. of Can, g"), or, for a caption the form joins from heading rows ("M1 Swell mm"), a
// word of it of four letters or more that is not common to many captions.
bool names(const QString &message, const QString &caption)
{
    static const QRegularExpression unit(QStringLiteral(R"((\s*\([^()]*\)|\s*,\s*[^,]*)$)"));
    static const QRegularExpression number(QStringLiteral(R"(^\d+\.\s*)"));
    static const QStringList common{QStringLiteral("data"),   QStringLiteral("sample"), QStringLiteral("reading"),
                                    QStringLiteral("weight"), QStringLiteral("mass"),   QStringLiteral("with")};
    QString bare = caption.simplified();
    bare.remove(number);
    bare.remove(unit);
    const QString text = message.simplified();
    if (bare.isEmpty())
        return false;
    if (text.contains(bare, Qt::CaseInsensitive))
        return true;
    for (QString word : caption.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
        if (word.size() >= 4 && !common.contains(word.toLower()) && text.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

bool insideFilePanel(const TestForm &form, const QWidget *w)
{
    const auto *panel = form.findChild<ProjectFilePanel *>();
    return panel && panel->isAncestorOf(w);
}

void closeOtherWindows(QWidget *form)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible())
            w->close();
    QCoreApplication::processEvents();
}

// Results that only "Result" fills, from a reference line the user draws on the graph: a changed reading voids them
// (the line was drawn on the old curve) and only a new line brings them back, which the sweep cannot draw. Once
// every number is typed back, each of them is as it was or blank, never another value.
const QMap<QString, QStringList> &restOnDrawnLine()
{
    static const QMap<QString, QStringList> boxes{
        {QStringLiteral("Kelpram"),
         {QStringLiteral("txtStrengthpl"), QStringLiteral("txtYield"), QStringLiteral("txtUltimate"),
          QStringLiteral("txtElong"), QStringLiteral("txtReduction"), QStringLiteral("txtModulus"),
          QStringLiteral("txtResilience"), QStringLiteral("txtPL"), QStringLiteral("txtStrengthy"),
          QStringLiteral("txtDef"), QStringLiteral("txtA"), QStringLiteral("txtB"), QStringLiteral("txtX1"),
          QStringLiteral("txtX2")}}};
    return boxes;
}

class NumberSweep : public ::testing::TestWithParam<ProgramEntry> {
protected:
    void SetUp() override
    {
        const ProgramEntry &p = GetParam();
        setProgramFolder(m_folder.path());
        m_path = QDir(m_data.path()).filePath(p.prefix + QStringLiteral("Sweep.mdb"));
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), m_path));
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

    QTemporaryDir m_folder, m_data;
    QString m_path;
    MessageCapture m_boxes;
    std::unique_ptr<TestForm> m_form;
};

TEST_P(NumberSweep, AMissingOrUnreadableNumberIsNeverCountedSilently)
{
    TestForm &form = *m_form;
    compute(form);
    const QMap<QString, QString> before = results(form);
    const QStringList drawn = restOnDrawnLine().value(GetParam().name);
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

TEST_P(NumberSweep, ResultsAfterAChangeEqualThoseOfTheChangedTestOpenedAfresh)
{
    // The last half of the readings of the first grid removed, and a value of a middle reading of each other grid
    // blanked.
    TestForm &form = *m_form;
    compute(form);
    for (const TestForm::EntryButtons &b : form.entryButtons()) {
        ReadingsGrid *g = b.editor->grid();
        QList<int> rows;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                if (b.editor->isInputCell(r, c) && strictNumber(g->textMatrix(r, c)) && !rows.contains(r))
                    rows << r;
        if (rows.size() < 2)
            continue;
        const int middle = rows[rows.size() / 2];
        if (&b == &form.entryButtons().first()) {
            // The readings from the middle on removed.
            for (int k = int(rows.size()) / 2; k < rows.size(); ++k)
                for (int c = 0; c < g->cols(); ++c)
                    if (b.editor->isInputCell(rows[k], c))
                        g->setTextMatrix(rows[k], c, QString());
        } else {
            // One value of the middle reading blanked: its last typed number (the first one keys the reading).
            for (int c = g->cols() - 1; c >= 0; --c)
                if (b.editor->isInputCell(middle, c) && strictNumber(g->textMatrix(middle, c))) {
                    g->setTextMatrix(middle, c, QString());
                    break;
                }
        }
    }
    compute(form);
    const QMap<QString, QString> changed = results(form);
    m_boxes.clear();
    ASSERT_TRUE(form.SaveTestData()) << messages().toStdString();
    m_form.reset();

    std::unique_ptr<TestForm> fresh = load();
    compute(*fresh);
    const QMap<QString, QString> reopened = results(*fresh);
    for (auto it = changed.begin(); it != changed.end(); ++it)
        EXPECT_EQ(it.value(), reopened.value(it.key()))
            << GetParam().name.toStdString() << " " << it.key().toStdString()
            << ": a result kept from before the change";
    m_form = std::move(fresh);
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

// Every table of a project file, row by row, for telling two saves apart.
QStringList projectRows(const QString &path)
{
    Database db;
    if (!db.open(path, Database::Access::ReadOnly))
        return {QStringLiteral("cannot open ") + path};
    QStringList lines;
    const std::optional<Rows> tables =
        db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QStringList &table : tables ? tables->values : QList<QStringList>()) {
        const std::optional<Rows> rows = db.query(QStringLiteral("SELECT * FROM \"%1\"").arg(table.value(0)));
        int k = 0;
        for (const QStringList &row : rows ? rows->values : QList<QStringList>())
            lines << QStringLiteral("%1 row %2: %3").arg(table.value(0)).arg(++k).arg(row.join(QStringLiteral(" | ")));
    }
    return lines;
}

// The lines of `a` not in `b`, for a failure's message.
QString missingFrom(const QStringList &a, const QStringList &b)
{
    QStringList only;
    for (const QString &line : a)
        if (!b.contains(line))
            only << line;
    return only.mid(0, 8).join(u'\n');
}

QPushButton *buttonCaptioned(TestForm &form, QLatin1String caption)
{
    for (QPushButton *b : form.findChildren<QPushButton *>())
        if (b->text().remove(u'&') == caption)
            return b;
    return nullptr;
}

TEST_P(NumberSweep, SavePreviewAndPrintWithoutCalculateShowWhatEveryChangedNumberGives)
{
    // Each typed number in turn made 1.37 times as large after Calculate, then the program's own "Print Preview",
    // "Print" and save pressed with no Calculate between: the form, the pages and the project file hold what a
    // Calculate pressed then gives.
    TestForm &form = *m_form;
    const std::string where = GetParam().name.toStdString();
    QToolButton *save = form.findChild<QToolButton *>(QStringLiteral("tblMenuButton2"));
    ASSERT_TRUE(save);
    showWindow(&form);
    int faults = 0;
    compute(form);
    for (const Input &in : inputs(form)) {
        compute(form);
        const QString kept = in.text();
        in.setText(plainText(*strictNumber(kept) * 1.37));
        const std::string changed = where + " " + in.describe().toStdString();
        for (const QLatin1String caption : {QLatin1String("Print Preview"), QLatin1String("Print")}) {
            QPushButton *show = buttonCaptioned(form, caption);
            if (!show || !show->isEnabled())
                continue;
            const QStringList shownPages = previewTexts(GetParam(), form, show);
            const QMap<QString, QString> shown = results(form);
            form.computeResults();
            closeOtherWindows(&form);
            if (results(form) != shown && ++faults <= 12)
                ADD_FAILURE() << changed << ": " << caption.data() << " showed other results than Calculate gives";
            const QStringList pages = previewTexts(GetParam(), form, show);
            if (pages != shownPages && ++faults <= 12)
                ADD_FAILURE() << changed << ": " << caption.data() << " drew other pages than Calculate gives:\n"
                              << missingFrom(shownPages, pages).toStdString();
            in.setText(plainText(*strictNumber(kept) * 1.37 * 1.37));
        }
        handClickShown(save);
        closeOtherWindows(&form);
        const QStringList saved = projectRows(m_path);
        form.computeResults();
        closeOtherWindows(&form);
        handClickShown(save);
        closeOtherWindows(&form);
        const QStringList calculated = projectRows(m_path);
        if (saved != calculated && ++faults <= 12)
            ADD_FAILURE() << changed << ": saved without Calculate:\n"
                          << missingFrom(saved, calculated).toStdString() << "\nwhere Calculate gives:\n"
                          << missingFrom(calculated, saved).toStdString();
        in.setText(kept);
    }
}

// Inputs whose results may go negative on purpose, by program and a word of the caption: dial, gauge and proving
// ring readings that may go either way, swell, a liquidity index below 0 (a natural water content under the plastic
// limit), a shrinkage limit from mercury volumes, and a percent finer typed from another test.
bool takesAnySign(const QString &program, const QString &caption)
{
    static const QMap<QString, QStringList> words{
        {QStringLiteral("Triaxial"), {QStringLiteral("Deform"), QStringLiteral("Load Reading")}},
        {QStringLiteral("Vornash"), {QStringLiteral("Displacement"), QStringLiteral("Proving Ring Reading")}},
        {QStringLiteral("Varnette"), {QStringLiteral("Natural Water Content"), QStringLiteral("mercury")}},
        {QStringLiteral("Kelpram"), {QStringLiteral("Deformation")}},
        {QStringLiteral("Tamsel"), {QStringLiteral("Swell"), QStringLiteral("Time")}},
        {QStringLiteral("Unconfined"), {QStringLiteral("Dial Reading"), QStringLiteral("Proving Ring Reading")}},
        {QStringLiteral("Ospheld"), {QStringLiteral("Def.")}},
        {QStringLiteral("Hydrometer"),
         {QStringLiteral("Hydrometer Reading"), QStringLiteral("152H R"), QStringLiteral("Percent Finer")}}};
    for (const QString &word : words.value(program))
        if (caption.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

TEST_P(NumberSweep, AValueItsQuantityCannotTakeIsNamedNotComputed)
{
    // Each typed number in turn set to -1 and to 0, and swapped with the next number of its reading: a result that
    // was above 0 and turns negative (or, for a box's constant or size, 0) comes with a message naming the input.
    TestForm &form = *m_form;
    const QString program = GetParam().name;
    int faults = 0;
    compute(form);
    const QList<Input> typed = inputs(form);
    auto check = [&](const Input &in, const QString &what, const QMap<QString, QString> &baseline, bool zeroIsWrong) {
        compute(form);
        QStringList wrong;
        const QMap<QString, QString> after = results(form);
        for (auto it = after.begin(); it != after.end(); ++it) {
            const std::optional<double> was = strictNumber(baseline.value(it.key()));
            const std::optional<double> now = strictNumber(it.value());
            if (was && *was > 0 && now && (*now < 0 || (zeroIsWrong && *now == 0)))
                wrong << it.key() + QStringLiteral(" = ") + it.value();
        }
        if (!wrong.isEmpty() && !names(messages(), in.caption(form)) && !takesAnySign(program, in.caption(form)) &&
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
            check(in, QStringLiteral("swapped with (%1, %2)").arg(r).arg(c), baseline, false);
            in.setText(kept);
            in.grid->setTextMatrix(r, c, other);
        }
    }
}

TEST_P(NumberSweep, EveryPageIsDrawnWithinASecondWhateverANumberIs)
{
    TestForm &form = *m_form;
    for (const Input &in : inputs(form)) {
        const QString kept = in.text();
        for (const QString &huge : {QStringLiteral("1E300"), QStringLiteral("-1E300")}) {
            in.setText(huge);
            compute(form);
            const QList<PreviewWindow::PageRoutine> pages = GetParam().previewPages(form);
            for (int k = 0; k < pages.size(); ++k) {
                QElapsedTimer clock;
                clock.start();
                RecordingSurface page;
                pages[k](page, PageBrand());
                EXPECT_LT(clock.elapsed(), 1000) << GetParam().name.toStdString() << " " << in.describe().toStdString()
                                                 << " = " << huge.toStdString() << ": page " << k + 1;
            }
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
