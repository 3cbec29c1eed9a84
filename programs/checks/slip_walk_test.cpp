// One slip of the hand at a time, in every program of the program list, on its large fixture: one cell of each
// distinct input of each grid (each column of readings, each row of trials) and each typed box in turn typed ten
// and a hundred times as large and as small, with its second digit dropped, as the nearest other reading of the same
// input, as 1e-300, as 1e300 and as a 15-digit number, and every
// general-data box given the longest Thai text it takes; each input holding text (a cell of blows "56/5", a box of
// letters, a combo box) given another text of its form or its list's other choice, and cleared; each typed or
// picked as the user does it. A value a cell or box refuses at its width, with its note, counts as not typed.
// After each slip the program's own "Calculate" and graph buttons, "Print Preview" and print are pressed, and together
// with drawing the preview pages they take at most ten times the processor time the same steps took on the form as
// opened; every preview page is linted (no piled labels, no point outside its plot, no cut text, no value off its
// baseline); every tab page of the form shows its values whole, or their
// start in 7 point, and its graphs readable (a slip ten times as large or to 1e-300, like the hundredfold ones, is
// checked for its results and messages only; a 15-digit number is not printed). Every result the form shows lies
// within the bounds of the quantity its place has in the program's inventory of results (the ranges of
// resultboundstesting.h, held apart from the programs), every number the preview prints within the bounds its caption
// falls under (the table `bounds` below), or a message names the slipped input; every message takes at most 5 rows
// in its box, names the slipped input by its caption and holds no number longer than 15 characters, and no warning
// comes twice while the inputs stand as they are (the walk's presses, pages and tabs change none). Every result of
// the form that differs from the form before the input's slips is one the program's list of what results are worked
// from says is worked from the slipped input; once a slip is typed, before any press, those show blank, what they
// showed or what the presses then give, and one the presses leave as it was shows what a form opened afresh with the
// same slip gives. A slip of the hand (ten or a hundred times as large or small, a digit dropped, the neighbouring
// reading's value) is named by a message, unless the census's table (slipcensus.h) says why the test holds the
// slipped value as well. Values at the legitimate extremes of soils are taken
// without a message.
// Each failure names the program, the slip, the page or tab and what is wrong.
#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/pages/reportprint.h"
#include "frame/project/connections.h"
#include "platform/builtfoldertesting.h"
#include "platform/messages.h"
#include "platform/pacetesting.h"
#include "platform/printing.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/formlinttesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printedplaces.h"
#include "programs/checks/relationstesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/registry.h"
#include "programs/checks/physicalbounds.h"
#include "programs/checks/resultboundstesting.h"
#include "programs/checks/slipcensus.h"
#include "programs/checks/typingtesting.h"
#include "programs/checks/workedfrom.h"
#include "programs/checks/walkshardtesting.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

namespace gv {
namespace {

// The checks each program fails today, by program, slipped input (its caption as the user sees it; "*": any) and
// check (the check names are those of `checkOf` and of the bounds and message checks). A failure listed here is
// written to the test's output and does not fail it; an entry that no longer fails is named in the output so it can
// go. Entries leave this list as the programs are mended.
struct KnownFailure {
    const char *program;
    const char *input;
    const char *check;
};
// A fault found later is listed here until it is mended.
const std::vector<KnownFailure> kKnownSlipFailures = {};

// `input`: the slipped input's caption, or those of several slipped at once joined by " + ".
bool known(const QString &program, const QString &input, const QString &check)
{
    for (const KnownFailure &k : kKnownSlipFailures)
        if (program == QLatin1String(k.program) && check == QLatin1String(k.check) &&
            (input.split(QStringLiteral(" + ")).contains(QLatin1String(k.input)) ||
             QLatin1String(k.input) == QLatin1String("*")))
            return true;
    return false;
}

// A number written longer than 15 characters in a text (digits, a point, a sign, an exponent); none when none is.
QString overlongNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"([-+]?\d[\d,.]*([eE][-+]?\d+)?)"));
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QString n = it.next().captured();
        if (n.size() > 15)
            return n;
    }
    return {};
}

// A result as the form shows it or a preview page prints it: where, under which caption, and its text; a result of
// the form also by the name of its box or grid and its cell, as the program's inventory of results names it.
struct Shown {
    QString place, caption, text;
    QString name; // empty: a printed result
    int row = -1, column = -1;
    bool onGraph = false; // a number a graph of the form prints as text, by its caption
};

// The text the form shows in cell (`row`, `column`) of the grid `grid`; empty where it has none.
QString cellText(const QList<PlaceText> &places, const QString &grid, int row, int column)
{
    for (const PlaceText &p : places)
        if (p.name == grid && p.row == row && p.column == column)
            return p.text;
    return {};
}

// Whether a cell reads `wanted`: a number by its value ("1.0" reads 1), a text as written.
bool sameEntry(const QString &text, const QString &wanted)
{
    const std::optional<double> a = strictNumber(text), b = strictNumber(wanted);
    return a && b ? *a == *b : text.trimmed() == wanted.trimmed();
}

// Every result the form shows (the project file panel's left out).
QList<Shown> shownResults(TestForm &form)
{
    QList<Shown> shown;
    for (const ShownResult &r : shownResultPlaces(form))
        shown << Shown{r.place(), r.caption, r.text, r.name, r.row, r.column, r.onGraph};
    return shown;
}

// Every result place of the form with what it shows now, blank ones too, by its place ("name\nrow\ncolumn"); a
// graph's texts left out, as the list of what results are worked from names boxes and cells only.
QHash<QString, QString> resultTexts(TestForm &form)
{
    QHash<QString, QString> texts;
    for (const ShownResult &r : shownResultPlaces(form, true, false))
        texts.insert(QStringLiteral("%1\n%2\n%3").arg(r.name).arg(r.row).arg(r.column), r.text);
    return texts;
}

// Every number a preview page prints, as a result shown: under its heading or beside its caption.
QList<Shown> printedResults(const std::vector<RecordedItem> &items, int page, double pageWidth)
{
    QList<Shown> printed;
    for (const PrintedNumber &n : printedNumbers(items, page, pageWidth))
        printed << Shown{n.place, n.caption, n.text};
    return printed;
}

// What a slip's presses, pages and print may take together, in times the processor time of the same steps on the
// form as opened: a slip that makes a curve of millions of rows or a page of thousands of labels takes hundreds.
constexpr double kSlipPace = 10;

// The check a fault of the lints belongs to, by what it says and where it was found ("page" or "form").
QString checkOf(const QString &fault, const QString &where)
{
    const struct {
        const char *says;
        const char *check;
    } kinds[] = {
        {" overlaps ", "piled labels"},
        {" runs out of its plot ", "point outside its plot"},
        {" ink", "plot full of ink"},
        {" is cut by its picture ", "cut text"},
        {" is crossed by ", "text crossed by a line"},
        {" lies outside the printable page", "off the page"},
        {" runs past the page frame ", "off the page"},
        {" smaller than ", "text under 7 point"},
        {" the baseline of ", "value off its baseline"},
        {" misses ", "cut value"},
        {"\" shows \"", "cut value"},
        {" point", "value under 7 point"},
    };
    for (const auto &k : kinds)
        if (fault.contains(QLatin1String(k.says)))
            return QStringLiteral("%1 on the %2").arg(QLatin1String(k.check), where);
    return QStringLiteral("other fault on the ") + where;
}

// Thai as a technician writes it in the general data, with vowels and tone marks stacked above and below; cut to
// what each box takes.
QString thaiText(int length)
{
    const QString words =
        QString::fromUtf8("โครงการก่อสร้างทางหลวงพิเศษระหว่างเมือง ตอนที่ ๑๔ งานฐานรากสะพานและคันทางเข้าสะพาน "
                          "ดินเหนียวอ่อนถึงแข็งปานกลาง สีเทาเข้ม ปั้นง่าย ปนทรายละเอียดและเศษเปลือกหอย ผู้ทดสอบฝ่ายปฏิบัติการ ");
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length).trimmed();
}

// Whether a hand reaches the widget: nothing around it up to its tab page is hidden.
bool reachable(const QWidget *w)
{
    for (; w && !qobject_cast<const QStackedWidget *>(w->parentWidget()); w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

// A place the user types into: a grid's cell (its entry's place in entryButtons()) or a box by its name.
struct Target {
    int entry = -1;
    int row = 0, col = 0;
    QString box;
    QString caption;
    QString held;
    bool thai = false;
    bool whole = false; // a caption of one label (a box's or a row's), which a message names as it stands
    bool text = false;  // it holds a text other than a number ("56/5" blows, a size "20X10", a hammer's "2.5 kg")
    QStringList others; // the texts its grid holds, or the choices of a combo box's list
    bool combo = false; // an editable combo box: its choices are picked from its list
    QString neighbour;  // the nearest other reading of the same input in its grid, typed into the wrong cell
    QString describe(const TestForm &form) const
    {
        const QString place = placeName(form, entry, row, col, box);
        return QStringLiteral("%1 \"%2\"").arg(place, caption);
    }
};

// One slip: what is typed over the target's value and what slip it is.
struct Slip {
    QString typed;
    QString kind;
    // Besides the chain and the results of the form and the preview's pages checked: the pages linted and drawn
    // as the screen draws them, the report printed, and every tab of the form walked. A slip like another of the
    // same target (ten times as large as a hundred times, 1e-300 as a hundredth) is checked for its results and
    // messages only, a 15-digit number for its pages and tabs, keeping the walk short.
    bool linted = true, drawn = true, printed = true, tabs = true;
};

// A caption without the reading, trial or sieve number it counts: "Trial 2" and "Trial 3" are one input.
QString withoutCount(const QString &caption)
{
    static const QRegularExpression count(QStringLiteral(R"((\bNo\.\s*|#\s*)?\b\d+(\.\d+)?\b)"));
    return QString(caption).replace(count, QStringLiteral("#")).simplified();
}

// Each distinct input of each grid, one cell of it: the cells grouped by their caption and their column's heading,
// reading and trial numbers left out, give one cell of each row of a grid of trials; and every column gives one too,
// as a grid of readings does. The cell is the first of its group holding a number other than 0 (a slip of a 0 is
// 0), else the first holding 0; a cell holding text ("56/5" blows) is grouped the same way among the texts. Then
// every box the user types a number into, every general-data box holding text, every other box holding text that
// is not a result, and every editable combo box.
QList<Target> targetsOf(TestForm &form, const ResultPlaces &results)
{
    QList<Target> found;
    for (int i = 0; i < form.entryButtons().size(); ++i) {
        const TestForm::EntryButtons &b = form.entryButtons()[i];
        ReadingsGrid *g = b.editor->grid();
        if (!reachable(b.input))
            continue;
        QStringList inputs;
        QList<Target> cells;
        QHash<QString, QList<std::pair<int, int>>> sameInput; // the numeric cells of each input by its caption
        const auto take = [&](const QString &input, int r, int c, std::optional<double> v) {
            const qsizetype k = inputs.indexOf(input);
            Target t;
            t.entry = i;
            t.row = r;
            t.col = c;
            t.caption = b.editor->cellCaption(r, c).simplified();
            t.held = g->textMatrix(r, c);
            t.text = !v;
            for (int k = 0; k < c && !t.whole; ++k)
                t.whole = g->textMatrix(r, k).simplified() == t.caption;
            if (k < 0) {
                inputs << input;
                cells << t;
            } else if (v && *v != 0 && !cells[k].text && *strictNumber(cells[k].held) == 0) {
                cells[k] = t;
            }
        };
        for (int c = 0; c < g->cols(); ++c) {
            QString heading;
            for (int r = 0; r < g->fixedRows(); ++r)
                heading += u' ' + g->textMatrix(r, c);
            for (int r = g->fixedRows(); r < g->rows(); ++r) {
                if (!b.editor->isInputCell(r, c))
                    continue;
                const QString held = g->textMatrix(r, c);
                if (const auto v = strictNumber(held)) {
                    sameInput[withoutCount(b.editor->cellCaption(r, c)) + u'\n' + withoutCount(heading)]
                        << std::pair{r, c};
                    take(withoutCount(b.editor->cellCaption(r, c)) + u'\n' + withoutCount(heading), r, c, v);
                    take(QStringLiteral("column %1").arg(c), r, c, v);
                } else if (!held.trimmed().isEmpty()) {
                    // A text is an input of its own row of a grid of trials ("56/5" blows of each mold), or of its
                    // column of a grid of readings.
                    const QString caption = withoutCount(b.editor->cellCaption(r, c));
                    take(QStringLiteral("text\n") + caption + u'\n' + withoutCount(heading), r, c, std::nullopt);
                    take(QStringLiteral("text\ncolumn %1").arg(c), r, c, std::nullopt);
                }
            }
        }
        // The neighbour of a numeric cell: the nearest cell of the same input holding another number.
        for (Target &t : cells) {
            if (t.text)
                continue;
            QString heading;
            for (int r = 0; r < g->fixedRows(); ++r)
                heading += u' ' + g->textMatrix(r, t.col);
            int nearest = std::numeric_limits<int>::max();
            for (const auto &[r, c] :
                 sameInput.value(withoutCount(b.editor->cellCaption(t.row, t.col)) + u'\n' + withoutCount(heading)))
                if (const int d = std::abs(r - t.row) + std::abs(c - t.col);
                    d > 0 && d < nearest && strictNumber(g->textMatrix(r, c)) != strictNumber(t.held)) {
                    nearest = d;
                    t.neighbour = g->textMatrix(r, c).trimmed();
                }
        }
        // A cell both groups chose is walked once; a text slipped becomes none the grid holds already (a mold
        // number slipped onto another mold's).
        for (Target &t : cells)
            if (t.text)
                for (int r = 0; r < g->rows(); ++r)
                    for (int c = 0; c < g->cols(); ++c)
                        t.others << g->textMatrix(r, c).trimmed();
        for (const Target &t : cells)
            if (std::none_of(found.begin(), found.end(),
                             [&](const Target &f) { return f.entry == i && f.row == t.row && f.col == t.col; }))
                found << t;
    }
    const auto *general = form.findChild<GeneralDataPanel *>();
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        if (box->isReadOnly() || box->property("gvCellEditor").toBool() || insideFilePanel(form, box) ||
            box->objectName().isEmpty() || !reachable(box))
            continue;
        // A date is picked in its own box, never typed as text.
        bool inGrid = false;
        for (QWidget *p = box->parentWidget(); p; p = p->parentWidget())
            inGrid = inGrid || qobject_cast<ReadingsGrid *>(p) || qobject_cast<QAbstractSpinBox *>(p);
        if (inGrid)
            continue;
        const bool number = strictNumber(box->text()).has_value();
        const bool thai = !number && general && general->box(box->objectName()) == box;
        // A box holding text that is no result (a size "20X10") is slipped as text.
        const bool text =
            !number && !thai && !box->text().trimmed().isEmpty() && !resultPlaceOf(results, box->objectName());
        if (number || thai || text) {
            Target t;
            t.box = box->objectName();
            t.caption = boxCaption(box).simplified();
            t.held = box->text();
            t.thai = thai;
            t.whole = !thai;
            t.text = text;
            found << t;
        }
    }
    // An editable combo box whose choice the user picks from its list or types (a hammer's weight, the blows).
    for (QComboBox *combo : form.findChildren<QComboBox *>()) {
        if (!combo->isEditable() || !combo->lineEdit() || !combo->isEnabled() || combo->objectName().isEmpty() ||
            insideFilePanel(form, combo) || !reachable(combo))
            continue;
        Target t;
        t.box = combo->objectName();
        t.caption = boxCaption(combo->lineEdit()).simplified();
        t.held = combo->currentText();
        t.whole = t.text = t.combo = true;
        for (int k = 0; k < combo->count(); ++k)
            t.others << combo->itemText(k);
        found << t;
    }
    return found;
}

// Another text of the same form that is none of `taken`: the first number in it halved ("56/5" as "28/5"), else
// doubled, else one more; a text without one cut short of its last word, or its letters reversed, or with an X.
QString anotherTextOfItsForm(const QString &text, const QStringList &taken = {})
{
    static const QRegularExpression digits(QStringLiteral(R"(\d+)"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch m = digits.match(trimmed);
    QStringList candidates;
    if (!m.hasMatch()) {
        QString reversed = trimmed;
        std::reverse(reversed.begin(), reversed.end());
        if (const qsizetype space = trimmed.lastIndexOf(u' '); space > 0)
            candidates << trimmed.left(space).trimmed();
        candidates << reversed << trimmed + QStringLiteral("X");
    } else {
        const qint64 n = m.captured().left(9).toLongLong();
        for (const qint64 other : {n > 1 ? n / 2 : n + 1, n * 2, n + 1, n + 2})
            candidates << QString(trimmed).replace(m.capturedStart(), m.capturedLength(), QString::number(other));
    }
    for (const QString &c : std::as_const(candidates))
        if (c != trimmed && !taken.contains(c))
            return c;
    return candidates.back();
}

QList<Slip> slipsOf(const Target &t, const QLineEdit *box)
{
    if (t.thai)
        return {{thaiText(box && boxLengthLimit(box) > 0 ? boxLengthLimit(box) : 255), QStringLiteral("Thai")}};
    if (t.text) {
        // The list's other choice picked, or another text of the same form typed; then the text cleared.
        QList<Slip> slips;
        const qsizetype at = t.combo ? t.others.indexOf(t.held.trimmed()) : -1;
        const QString other = t.combo && (t.others.size() > 1 || (!t.others.isEmpty() && at < 0))
                                  ? t.others.value(at < 0 ? 0 : (at + 1) % t.others.size())
                                  : anotherTextOfItsForm(t.held, t.others);
        slips << Slip{other, t.combo && t.others.contains(other) ? QStringLiteral("another choice picked")
                                                                 : QStringLiteral("another text of its form")};
        slips << Slip{QString(), QStringLiteral("cleared"), false, false, false, false};
        slips.erase(std::remove_if(slips.begin(), slips.end(),
                                   [&](const Slip &s) { return s.typed.trimmed() == t.held.trimmed(); }),
                    slips.end());
        return slips;
    }
    const double v = *strictNumber(t.held);
    QList<Slip> slips;
    if (v != 0) {
        slips << Slip{plainText(v * 100), QStringLiteral("x100")};
        slips << Slip{plainText(v * 10), QStringLiteral("x10"), false, false, false, false};
        slips << Slip{plainText(v / 100), QStringLiteral("/100")};
        slips << Slip{plainText(v / 10), QStringLiteral("/10"), false, false, false, false};
    }
    // The second digit of the number as typed left out ("6084" as "684", "11.64" as "1.64").
    static const QRegularExpression secondDigit(QStringLiteral(R"(^\D*\d\D*(\d))"));
    if (const QRegularExpressionMatch m = secondDigit.match(t.held.trimmed()); m.hasMatch()) {
        QString dropped = t.held.trimmed();
        dropped.remove(m.capturedStart(1), 1);
        if (strictNumber(dropped))
            slips << Slip{dropped, QStringLiteral("digit-dropped"), false, false, false, false};
    }
    if (!t.neighbour.isEmpty())
        slips << Slip{t.neighbour, QStringLiteral("neighbour"), false, false, false, false};
    slips << Slip{QStringLiteral("1e-300"), QStringLiteral("as 1e-300"), false, false, false, false};
    slips << Slip{QStringLiteral("1e300"), QStringLiteral("as 1e300")};
    slips << Slip{QStringLiteral("123456789012345"), QStringLiteral("as a 15-digit number"), true, false, false, true};
    slips.erase(std::remove_if(slips.begin(), slips.end(),
                               [&](const Slip &s) { return strictNumber(s.typed) == strictNumber(t.held); }),
                slips.end());
    // A value two slips give ("2" of 20 as a tenth and with a digit dropped) is typed once: typed again over itself
    // it changes nothing, and the program rightly says nothing again.
    QList<Slip> once;
    for (const Slip &s : std::as_const(slips))
        if (std::none_of(once.begin(), once.end(),
                         [&](const Slip &o) { return strictNumber(o.typed) == strictNumber(s.typed); }))
            once << s;
    return once;
}

class SlipWalk : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        const ProgramEntry &p = GetParam();
        ASSERT_TRUE(p.makeLargeFixture) << p.name.toStdString() << " has no large fixture";
        ASSERT_TRUE(p.checks.printedPlaces) << statesNo(p.name, "printed places");
        ASSERT_TRUE(p.checks.peakBounds) << statesNo(p.name, "peak bounds");
        ASSERT_TRUE(p.checks.workedFrom) << statesNo(p.name, "results worked from");
        ASSERT_TRUE(p.checks.relations) << statesNo(p.name, "relations between results");
        ProgramFolderTest::SetUp();
        // The print looks for the printer module in the build's program folder.
        ASSERT_TRUE(builtProgramFolderKnown());
        if (p.resultPlaces)
            m_places = p.resultPlaces();
        m_path = projectDatabasePath(m_data.path(), p.prefix, QStringLiteral("Walk"));
        ASSERT_TRUE(p.makeLargeFixture(withTrailingSlash(m_folder.path()), m_path));
        m_original = m_path + QStringLiteral(".original");
        ASSERT_TRUE(QFile::copy(m_path, m_original));
        // No print service: a print goes to the PDF beside the project, never to a printer of the machine.
        setPrintServer(m_folder.path() + QStringLiteral("/no-scheduler.sock"));
    }
    void TearDown() override
    {
        if (m_form)
            closeOtherWindows(m_form.get());
        m_form.reset();
        setPrintServer({});
    }
    // Every input of the project walked slip by slip: the whole check of one large fixture.
    void walkEverySlip();
    // Sets of two to four inputs slipped at once, drawn from a seeded generator: a message names one of them, or
    // each slip of the hand among them is one the census argues the test holds.
    void walkSeveralSlips();
    // The faults found, each check's failing the test unless known; `walked`: the captions of the inputs slipped.
    void reportFaults(int slips, const WalkShard &shard, const QSet<QString> &walked);
    // The large fixture as it was made, opened as the program opens it, shown and active.
    void reopen()
    {
        if (m_form)
            closeOtherWindows(m_form.get());
        m_form.reset();
        QFile::remove(m_path);
        ASSERT_TRUE(QFile::copy(m_original, m_path));
        m_form = GetParam().makeForm();
        showWindow(m_form.get());
        m_form->Form_Load();
        m_form->ensureAllPages();
        settleTyping();
        closeOtherWindows(m_form.get());
    }
    // The value typed as the user types it; an empty one clears the cell or box; a choice of a combo box's list
    // picked with the arrow keys from its box, as a user picks it.
    QString type(const Target &t, const QString &value)
    {
        if (t.entry >= 0)
            return value.isEmpty() ? clearCell(*m_form, m_form->entryButtons()[t.entry], t.row, t.col)
                                   : typeIntoCell(*m_form, m_form->entryButtons()[t.entry], t.row, t.col, value);
        auto *combo = t.combo ? m_form->findChild<QComboBox *>(t.box) : nullptr;
        QLineEdit *box = combo ? combo->lineEdit() : m_form->findChild<QLineEdit *>(t.box);
        if (combo && !value.isEmpty() && combo->findText(value) >= 0) {
            // A click on the list's arrow, the arrow keys to the choice in the list and Enter, then Tab away.
            const int wanted = combo->findText(value);
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = true;
            const QRect arrow =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
            handClickShown(box);
            QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
            settleTyping();
            QAbstractItemView *list = combo->view();
            if (!list->isVisible())
                return QStringLiteral("a click on the arrow of \"%1\" shows no list").arg(t.caption);
            for (int step = 0; step < combo->count() + 1 && list->currentIndex().row() != wanted; ++step)
                QTest::keyClick(list, list->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Return);
            settleTyping();
            QTest::keyClick(box, Qt::Key_Tab);
            settleTyping();
            return combo->currentText() == value ? QString()
                                                 : QStringLiteral("the list shows \"%1\" after \"%2\" was picked")
                                                       .arg(combo->currentText(), value);
        }
        if (value.isEmpty() && box) {
            handClickShown(box);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Tab);
            settleTyping();
            return box->text().isEmpty() ? QString()
                                         : QStringLiteral("the box holds \"%1\" after it was cleared").arg(box->text());
        }
        return typeIntoBox(box, value);
    }
    // What the target holds now.
    QString held(const Target &t) const
    {
        if (t.entry >= 0)
            return m_form->entryButtons()[t.entry].editor->grid()->textMatrix(t.row, t.col);
        if (const auto *combo = t.combo ? m_form->findChild<QComboBox *>(t.box) : nullptr)
            return combo->currentText();
        const auto *box = m_form->findChild<QLineEdit *>(t.box);
        return box ? box->text() : QString();
    }
    // A fault of the slip's: its check, the page or tab (or nothing) it was found on and what is wrong.
    void fault(const QString &check, const QString &slip, const QString &place, const QString &what)
    {
        m_faults.append({check, slip, place, what, m_input});
    }
    void judge(const Target &t, const QString &slip, const QString &kind = {})
    {
        judge(QList<Target>{t}, slip);
        judgeSlipOfTheHand(t, slip, kind);
    }
    // A slip of the hand (ten or a hundred times as large or small, a digit dropped, the neighbour's value) no
    // message named since it was typed: a fault unless the census's table says why the test can hold the value.
    void judgeSlipOfTheHand(const Target &t, const QString &slip, const QString &kind)
    {
        if (!slipsOfTheHand().contains(kind))
            return;
        for (const Messages::Box &b : m_boxes.boxes())
            if (names(b.text.trimmed(), t.caption, t.whole))
                return;
        const QString described = t.describe(*m_form);
        if (slipThatMayPass(GetParam().name, described, kind))
            return;
        fault(QStringLiteral("slip of the hand taken without a word"), slip, {},
              QStringLiteral("no message names \"%1\", and the census's table gives no reason the test holds it")
                  .arg(t.caption));
    }
    // The messages of the slip and the results it showed and printed, judged against the slipped inputs' captions:
    // a message takes at most 5 rows in its box, names a slipped input (one the form gives unslipped as well needs
    // not, nor one after a message that named one) and holds no number longer than 15 characters; a result beyond its
    // bounds or breaking a relation the program states is named in a message.
    void judge(const QList<Target> &slipped, const QString &slip)
    {
        QStringList captions;
        for (const Target &t : slipped)
            captions << t.caption;
        const QString caption = captions.join(QStringLiteral("\", \""));
        const QString program = GetParam().name;
        bool named = false;
        for (const Messages::Box &b : m_boxes.boxes()) {
            const QString text = b.text.trimmed();
            const bool names_ = std::any_of(slipped.begin(), slipped.end(),
                                            [&](const Target &t) { return names(text, t.caption, t.whole); });
            // A cause is named once: a message after one that named it may say only what follows from it.
            const bool namedBefore = named;
            named = named || names_;
            const QString first = text.section(u'\n', 0, 0);
            if (const int rows = shownRows(b); rows > 5)
                fault(QStringLiteral("message over 5 rows in its box"), slip, {},
                      QStringLiteral("%1 rows: %2").arg(rows).arg(first));
            if (const QString n = overlongNumber(text); !n.isEmpty())
                fault(QStringLiteral("number over 15 characters in a message"), slip, {},
                      QStringLiteral("\"%1\" in: %2").arg(n.left(40), first.left(120)));
            if (!names_ && !namedBefore && !m_unslipped.contains(text))
                fault(QStringLiteral("message not naming the slipped input"), slip, {},
                      QStringLiteral("\"%1\" is not named in: %2").arg(caption, text.left(300)));
        }
        judgeSaidOnce(slip);
        judgeReplicates(slip);
        if (named)
            return;
        // A result of the form is judged by the physical range the checks' table gives its place; a box or cell
        // missing from the program's inventory is a fault of its own. A printed number the form shows is judged there;
        // any other is a printed result, judged by the range the checks' table gives its caption.
        const QList<double> onForm = numbersTheFormShows(*m_form);
        QMap<QString, QList<const Shown *>> printedAt;
        for (const Shown &r : std::as_const(m_seen)) {
            if (r.name.isEmpty()) {
                printedAt[r.place] << &r;
                continue;
            }
            const std::optional<PhysicalPlace> at =
                physicalPlaceOf(program, ShownResult{r.name, r.row, r.column, r.caption, r.text, r.onGraph});
            const std::optional<double> v = strictNumber(r.text);
            if (!r.onGraph && !resultPlaceOf(m_places, r.name, r.row, r.column))
                fault(QStringLiteral("result place missing from the inventory"), slip, {},
                      QStringLiteral("%1 \"%2\" shows %3").arg(r.place, r.caption.left(80), r.text.left(20)));
            else if (!at)
                fault(QStringLiteral("result place missing from the checks' table"), slip, {},
                      QStringLiteral("%1 \"%2\" shows %3").arg(r.place, r.caption.left(80), r.text.left(20)));
            else if (v && !at->range.holds(*v))
                fault(QStringLiteral("result beyond its bounds, unnamed"), slip, {},
                      QStringLiteral("%1 \"%2\" shows %3, beyond %4, and no message names \"%5\"")
                          .arg(r.place, r.caption.left(80), r.text.left(20), at->range.what(), caption));
        }
        for (const QList<const Shown *> &at : std::as_const(printedAt)) {
            const Shown &r = *at.front();
            if (theFormShows(onForm, r.text))
                continue;
            std::optional<PrintedPlace> place;
            for (const Shown *n : at)
                if (!place)
                    place = printedPlaceOf(GetParam(), n->caption);
            if (!place) {
                fault(QStringLiteral("printed result missing from the list of printed results"), slip, {},
                      QStringLiteral("%1 \"%2\" prints %3, which the form does not show")
                          .arg(r.place, r.caption.left(80), r.text.left(20)));
                continue;
            }
            const std::optional<PhysicalPlace> range = printedPhysicalPlaceOf(program, place->caption);
            if (const std::optional<double> v = strictNumber(r.text); v && range && !range->range.holds(*v))
                fault(QStringLiteral("result beyond its bounds, unnamed"), slip, {},
                      QStringLiteral("%1 \"%2\" prints %3, beyond %4, and no message names \"%5\"")
                          .arg(r.place, place->caption.left(80), r.text.left(20), range->range.what(), caption));
            else if (!range)
                fault(QStringLiteral("result place missing from the checks' table"), slip, {},
                      QStringLiteral("%1 \"%2\" prints %3").arg(r.place, place->caption.left(80), r.text.left(20)));
        }
        // The peak of a fitted curve is at most 10 % above the largest reading it was fitted to.
        for (const PeakBound &p : GetParam().checks.peakBounds.value_or(QList<PeakBound>{})) {
            const QRegularExpression readings(p.readings, QRegularExpression::CaseInsensitiveOption);
            std::optional<double> largest;
            for (const Shown &r : std::as_const(m_seen))
                if (r.place.startsWith(p.grid + QStringLiteral(" (")) && readings.match(r.caption).hasMatch())
                    if (const auto v = strictNumber(r.text); v && (!largest || *v > *largest))
                        largest = v;
            for (const Shown &r : std::as_const(m_seen))
                if (const auto v = r.place == p.peak ? strictNumber(r.text) : std::nullopt;
                    v && largest && *v > 1.1 * *largest)
                    fault(QStringLiteral("peak over 10 % above its readings, unnamed"), slip, {},
                          QStringLiteral("%1 \"%2\" shows %3 where the largest reading is %4, and no message names "
                                         "\"%5\"")
                              .arg(r.place, r.caption.left(80), r.text.left(20), plainText(*largest), caption));
        }
        judgeRelations(slip, caption);
    }
    // A set's members as the form shows them now (those a log scale cannot take left out), and its averages: on the
    // form (a box, a cell or a label) or, where the page alone prints it, a number under or beside the set's caption
    // that the form does not show.
    std::pair<QList<const PlaceText *>, QList<PlaceText>> replicatesShown(const ReplicateSet &set,
                                                                          const QList<PlaceText> &places) const
    {
        QList<const PlaceText *> members;
        for (const At &at : set.members)
            for (const PlaceText *m : numbersAt(places, at, nullptr))
                if ((!set.rowsWhere ||
                     sameEntry(cellText(places, m->name, m->row, set.rowsWhere->first), set.rowsWhere->second)) &&
                    (!set.logScale || *strictNumber(m->text) > 0))
                    members << m;
        QList<PlaceText> averages;
        for (const PlaceText *a : numbersAt(places, set.average, nullptr))
            averages << *a;
        if (const QLabel *label = m_form->findChild<QLabel *>(set.average.name);
            label && strictNumber(label->text().trimmed()))
            averages << PlaceText{label->objectName(), -1, -1, label->text().trimmed()};
        if (averages.isEmpty()) {
            const QList<double> onForm = numbersTheFormShows(*m_form);
            for (const Shown &n : std::as_const(m_printedWithUnits))
                if ((n.caption == set.average.name ||
                     n.caption.section(QStringLiteral(" | "), -1) == set.average.name) &&
                    !theFormShows(onForm, n.text))
                    averages << PlaceText{n.place, -1, -1, n.text, n.caption};
        }
        return {members, averages};
    }
    // Each set of replicates the program states, on what the form shows now and the preview printed: of three or
    // more members, one lying far off their median (by the set's `apart` and `apartBy`) is left out of the average,
    // which is then the others' mean; two that lie far from each other, with no third to tell the slipped one, give
    // no average.
    void judgeReplicates(const QString &slip)
    {
        const QList<PlaceText> places = placeTexts(*m_form);
        for (const ReplicateSet &set : GetParam().checks.replicates.value_or(QList<ReplicateSet>{})) {
            const auto [members, averages] = replicatesShown(set, places);
            const auto farFrom = [&](double v, double middle) {
                if (set.logScale)
                    return std::abs(std::log10(v) - std::log10(middle)) > set.apart;
                const double off = std::abs(v - middle);
                return off > set.apart * std::abs(middle) && off > set.apartBy;
            };
            if (members.size() == 2) {
                const double a = *strictNumber(members[0]->text), b = *strictNumber(members[1]->text);
                if (farFrom(a, b) && farFrom(b, a))
                    for (const PlaceText &average : std::as_const(averages))
                        fault(QStringLiteral("two replicates that disagree averaged"), slip, {},
                              QStringLiteral("%1 shows %2 of %3 %4 and %5 %6 (%7)")
                                  .arg(average.place(), average.text.trimmed(), members[0]->place(),
                                       members[0]->text.trimmed(), members[1]->place(), members[1]->text.trimmed(),
                                       set.why));
                continue;
            }
            if (members.size() < 3 || averages.isEmpty())
                continue;
            QList<double> values;
            for (const PlaceText *m : std::as_const(members))
                values << *strictNumber(m->text);
            std::sort(values.begin(), values.end());
            const qsizetype n = values.size();
            const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
            const PlaceText *far = nullptr;
            double sum = 0, halfUnits = 0;
            int farCount = 0;
            for (const PlaceText *m : std::as_const(members)) {
                const double v = *strictNumber(m->text);
                if (farFrom(v, median)) {
                    far = m;
                    ++farCount;
                    continue;
                }
                sum += v;
                halfUnits = std::max(halfUnits, halfUnitOf(m->text));
            }
            if (farCount != 1)
                continue;
            // The others' mean, from the values as shown: each off its own by at most half a unit of its last decimal.
            const double others = sum / double(members.size() - 1);
            for (const PlaceText &average : std::as_const(averages)) {
                const double a = *strictNumber(average.text), slack = halfUnits + halfUnitOf(average.text) + 1e-9;
                if (std::abs(a - others) > slack)
                    fault(QStringLiteral("replicate far from the others averaged in"), slip, {},
                          QStringLiteral("%1 shows %2 with %3 %4 far from the others, whose mean is %5 (%6)")
                              .arg(average.place(), average.text.trimmed(), far->place(), far->text.trimmed(),
                                   QString::number(others, 'g', 6), set.why));
            }
        }
    }
    // Every relation the program states between its results, on what the form shows now.
    void judgeRelations(const QString &slip, const QString &caption)
    {
        for (const QString &b : brokenRelations(*GetParam().checks.relations, placeTexts(*m_form)))
            fault(QStringLiteral("relation between results broken, unnamed"), slip, {},
                  QStringLiteral("%1, and no message names \"%2\"").arg(b, caption));
    }
    // What a print said from the box `from` on: where the report went, an answer to each print asked for.
    void notePrintAnswers(size_t from)
    {
        for (size_t i = from; i < m_boxes.boxes().size(); ++i)
            m_printAnswers << m_boxes.boxes()[i].text.trimmed();
    }
    // A warning (a box with only its OK, not a print's answer) said more than once: the walk's presses, pages and
    // tabs change no input, so a warning said on them is said once. Boxes before m_judgedFrom came while several
    // slips were typed one after another, each a change of inputs: a warning may come again after each.
    void judgeSaidOnce(const QString &slip)
    {
        QSet<QString> said;
        for (size_t i = m_judgedFrom; i < m_boxes.boxes().size(); ++i) {
            const Messages::Box &b = m_boxes.boxes()[i];
            const QString text = b.text.trimmed();
            if (b.buttons != Messages::Buttons::Ok || m_printAnswers.contains(text))
                continue;
            if (said.contains(text))
                fault(QStringLiteral("warning said again on the same inputs"), slip, {},
                      text.section(u'\n', 0, 0).left(200));
            said << text;
        }
    }
    // The texts of the boxes the user types into, by name.
    QHash<QString, QString> inputBoxTexts() const
    {
        QHash<QString, QString> texts;
        for (QLineEdit *box : m_form->findChildren<QLineEdit *>())
            if (!box->isReadOnly() && !box->property("gvCellEditor").toBool() && !box->objectName().isEmpty() &&
                !insideFilePanel(*m_form, box))
                texts.insert(box->objectName(), box->text());
        return texts;
    }
    // The form before a target's slips, its results worked out by its own buttons: what each slip's results are
    // held to (a slip before may have cleared a pick that typing its value back does not bring back).
    void takeTheResultsBefore()
    {
        pressTheChain(*m_form);
        closeOtherWindows(m_form.get());
        m_before = resultTexts(*m_form);
        m_inputsBefore = inputBoxTexts();
    }
    // The results that differ from the form before the target's slips are those the list says are worked from the
    // slipped input, or from another box the slip changed with it (a specimen's number that follows the cell typed).
    // Once the slip is typed (`typed`), before any press, each of those shows blank, what it showed before the typing
    // (`beforeTyping`) or what the presses then give, never a value worked from a half-changed test; and no other
    // changes. The places worked from the input that kept their value through the typing and the presses, which
    // a form opened afresh tells as sound or stale.
    QStringList judgeWorkedFrom(const Target &t, const QString &slip, const QHash<QString, QString> &beforeTyping,
                                const QHash<QString, QString> &typed)
    {
        const QList<WorkedFrom> &list = GetParam().checks.workedFrom.value();
        const QString input = t.entry >= 0 ? m_form->entryButtons()[t.entry].editor->grid()->objectName() : t.box;
        const int row = t.entry >= 0 ? t.row : kAny, column = t.entry >= 0 ? t.col : kAny;
        QStringList alsoChanged;
        const QHash<QString, QString> inputsNow = inputBoxTexts();
        for (auto it = inputsNow.cbegin(); it != inputsNow.cend(); ++it)
            if (it.key() != t.box && m_inputsBefore.value(it.key()) != it.value())
                alsoChanged << it.key();
        const QHash<QString, QString> now = resultTexts(*m_form);
        QSet<QString> places(now.keyBegin(), now.keyEnd());
        for (auto it = m_before.keyBegin(); it != m_before.keyEnd(); ++it)
            places << *it;
        QStringList unlisted, notFrom, halfWorked, kept;
        for (const QString &place : std::as_const(places)) {
            const QString was = m_before.value(place), is = now.value(place), shown = beforeTyping.value(place),
                          atTyping = typed.value(place);
            const bool reworkedAtTyping = !atTyping.trimmed().isEmpty() && atTyping != shown;
            const QStringList at = place.split(u'\n');
            WorkedFromAnswer a = workedFrom(list, at[0], at[1].toInt(), at[2].toInt(), input, row, column);
            for (const QString &box : std::as_const(alsoChanged))
                a.from = a.from || workedFrom(list, at[0], at[1].toInt(), at[2].toInt(), box, kAny, kAny).from;
            const QString where =
                at[1] == QLatin1String("-1") ? at[0] : QStringLiteral("%1 (%2, %3)").arg(at[0], at[1], at[2]);
            if (a.from) {
                if (reworkedAtTyping && atTyping != is)
                    halfWorked << QStringLiteral("%1 \"%2\" -> \"%3\" at the typing, \"%4\" after the presses")
                                      .arg(where, shown.left(20), atTyping.left(20), is.left(20));
                else if (!shown.trimmed().isEmpty() && atTyping == shown && is == shown)
                    kept << place;
                continue;
            }
            if (was == is && !reworkedAtTyping)
                continue;
            const QString change =
                was == is
                    ? QStringLiteral("%1 \"%2\" -> \"%3\" at the typing").arg(where, shown.left(20), atTyping.left(20))
                    : QStringLiteral("%1 \"%2\" -> \"%3\"").arg(where, was.left(20), is.left(20));
            if (!a.listed)
                unlisted << change;
            else
                notFrom << change;
        }
        std::sort(unlisted.begin(), unlisted.end());
        std::sort(notFrom.begin(), notFrom.end());
        std::sort(halfWorked.begin(), halfWorked.end());
        if (!halfWorked.isEmpty())
            fault(
                QStringLiteral("result worked out from a half-changed test at the typing"), slip, {},
                QStringLiteral("%1 places, the first: %2").arg(halfWorked.size()).arg(halfWorked.mid(0, 3).join(u';')));
        if (!unlisted.isEmpty())
            fault(QStringLiteral("changed result missing from the worked-from list"), slip, {},
                  QStringLiteral("%1 places, the first: %2").arg(unlisted.size()).arg(unlisted.mid(0, 3).join(u';')));
        if (!notFrom.isEmpty())
            fault(QStringLiteral("result changed by an input it is not worked from"), slip, {},
                  QStringLiteral("%1 places, the first: %2").arg(notFrom.size()).arg(notFrom.mid(0, 3).join(u';')));
        return kept;
    }
    // The places `kept` (worked from the slipped input, their value kept through the typing and the walk's presses)
    // against a form opened afresh from the project, the same slip typed and the test worked out and previewed by
    // its buttons twice over: a place showing another value there was left standing on the old input (a value a
    // change voided, or one worked from a result the presses had not yet worked again). The walk goes on with the
    // fresh form.
    void judgeAgainstAFreshForm(const Target &t, const Slip &s, const QString &slip, const QStringList &kept)
    {
        const QHash<QString, QString> slipped = resultTexts(*m_form);
        const QHash<QString, QString> before = m_before;
        reopen();
        if (!m_form)
            return;
        // The fresh form's own results before the slip are what the target's further slips are held to.
        takeTheResultsBefore();
        if (!type(t, s.typed).isEmpty())
            return;
        // Everything pressed twice: a result the first round worked from another's old value is worked again.
        for (int round = 0; round < 2; ++round) {
            pressTheChain(*m_form);
            if (QPushButton *preview = previewButton(*m_form); preview && preview->isEnabled())
                handClickShown(preview);
            closeOtherWindows(m_form.get());
        }
        const QHash<QString, QString> fresh = resultTexts(*m_form);
        QStringList stale;
        for (const QString &place : kept) {
            // Only a place both forms showed alike before the target's slips is compared: the slipped form's history
            // (a line an earlier slip voided) is no fault of this slip.
            if (fresh.value(place) == slipped.value(place) || m_before.value(place) != before.value(place))
                continue;
            const QStringList at = place.split(u'\n');
            stale << QStringLiteral("%1 (%2, %3) \"%4\" where a form opened afresh shows \"%5\"")
                         .arg(at[0], at[1], at[2], slipped.value(place).left(20), fresh.value(place).left(20));
        }
        std::sort(stale.begin(), stale.end());
        if (!stale.isEmpty())
            fault(QStringLiteral("result left standing on the old input"), slip, {},
                  QStringLiteral("%1 places, the first: %2").arg(stale.size()).arg(stale.mid(0, 3).join(u';')));
        m_boxes.clear();
    }
    // Everything a user sees of the slip: the graphs plotted, the preview and its pages, the print, every tab.
    void walk(const QString &slip, const Slip &depth = Slip{})
    {
        TestForm &form = *m_form;
        const QString program = GetParam().name;
        // "Calculate", then the graph buttons a user presses, in the form's order; a press on stale results runs the
        // whole chain.
        QList<QPushButton *> presses;
        for (QPushButton *b : form.findChildren<QPushButton *>()) {
            const QString caption = b->text().remove(u'&');
            if (caption == QLatin1String("Calculate"))
                presses.prepend(b);
            else if (caption.startsWith(QLatin1String("Plot")) || caption.endsWith(QLatin1String("/Plot")) ||
                     caption == QLatin1String("Graphic"))
                presses.append(b);
        }
        for (QPushButton *b : presses) {
            const QString caption = b->text().remove(u'&');
            if (!reachable(b) || !b->isEnabled())
                continue;
            timed(QStringLiteral("\"%1\"").arg(caption), [&] { handClickShown(b); });
            closeOtherWindows(&form);
        }
        m_seen << shownResults(form);
        lap(QStringLiteral("chain"));
        // "Print Preview", its pages drawn as the preview draws them, and its "Print".
        QPushButton *preview = previewButton(form);
        bool printed = false;
        const QString pdf = reportPdfFile(m_path, program);
        if (preview && preview->isEnabled()) {
            timed(QStringLiteral("\"Print Preview\""), [&] { handClickShown(preview); });
            lap(QStringLiteral("preview shown"));
            const QList<PreviewWindow::PageRoutine> pages = GetParam().previewPages(form);
            for (int k = 0; k < pages.size(); ++k) {
                const QString where = QStringLiteral("preview page %1").arg(k + 1);
                RecordingSurface recorded;
                pages[k](recorded, PageBrand());
                const PageMetrics metrics = a4PageMetrics(recorded.orientation());
                m_seen << printedResults(recorded.items(), k + 1, metrics.scaleWidth);
                for (const PrintedNumber &n : printedNumbersWithUnits(recorded.items(), k + 1, metrics.scaleWidth))
                    m_printedWithUnits << Shown{n.place, n.caption, n.text, {}};
                if (!depth.linted)
                    continue;
                for (const QString &f :
                     lintPage(recorded.items(), QRectF(0, 0, metrics.scaleWidth, metrics.scaleHeight)))
                    fault(checkOf(f, QStringLiteral("page")), slip, where, f);
                if (!depth.drawn)
                    continue;
                QImage image(qCeil(metrics.width / 15), qCeil(metrics.height / 15), QImage::Format_RGB32);
                image.fill(Qt::white);
                timed(where + QStringLiteral(" drawn"), [&] {
                    const std::unique_ptr<Surface> surface = makePreviewSurface(&image, metrics);
                    pages[k](*surface, PageBrand());
                });
            }
            lap(QStringLiteral("preview"));
            if (QToolButton *print = depth.printed ? previewPrint() : nullptr) {
                QFile::remove(pdf);
                const size_t boxesBefore = m_boxes.boxes().size();
                timed(QStringLiteral("the preview's \"Print\""), [&] { handClick(print); });
                notePrintAnswers(boxesBefore);
                printed = true;
                if (!QFileInfo::exists(pdf))
                    fault(QStringLiteral("nothing printed"), slip, {},
                          QStringLiteral("the preview's \"Print\" wrote no report to %1%2")
                              .arg(pdf, saidSince(boxesBefore)));
            }
            closeOtherWindows(&form);
        }
        if (QPushButton *print = depth.printed ? printButton(form) : nullptr; !printed && print && print->isEnabled()) {
            QFile::remove(pdf);
            const QString caption = print->text().remove(u'&');
            const size_t boxesBefore = m_boxes.boxes().size();
            timed(QStringLiteral("\"%1\"").arg(caption), [&] { handClickShown(print); });
            notePrintAnswers(boxesBefore);
            if (!QFileInfo::exists(pdf))
                fault(QStringLiteral("nothing printed"), slip, {},
                      QStringLiteral("\"%1\" wrote no report to %2%3").arg(caption, pdf, saidSince(boxesBefore)));
            closeOtherWindows(&form);
        }
        lap(QStringLiteral("print"));
        if (!depth.tabs)
            return;
        // Every tab page of the form brought forward by a click on its tab, as it shows then; and its graphs.
        QStringList seen;
        for (QTabWidget *tabs : form.findChildren<QTabWidget *>()) {
            if (!reachable(tabs))
                continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                if (tabs->currentIndex() != i)
                    clickTab(tabs, i);
                closeOtherWindows(&form);
                ValueCheck values(QStringLiteral("tab"), ValueCheck::Cut::AtItsEndIn7Point);
                values.check(&form);
                for (const QString &f : values.failures()) {
                    const QString what = f.mid(f.indexOf(QStringLiteral(": ")) + 2);
                    if (!seen.contains(what)) {
                        seen << what;
                        fault(checkOf(what, QStringLiteral("form")), slip,
                              QStringLiteral("tab \"%1\"").arg(tabs->tabText(i).remove(u'&')), what);
                    }
                }
            }
        }
        ValueCheck graphs(QStringLiteral("graphs"));
        graphs.checkPictures(&form);
        for (const QString &f : graphs.failures())
            fault(checkOf(f, QStringLiteral("form")), slip, QStringLiteral("graph"),
                  f.mid(f.indexOf(QStringLiteral(": ")) + 2));
        lap(QStringLiteral("tabs"));
    }
    // The time since the last lap, counted to `phase`.
    void lap(const QString &phase) { m_spent[phase] += m_clock.restart(); }
    // Runs a step of the walk and the events it queued, its processor time counted to the slip's steps.
    void timed(const QString &step, const std::function<void()> &work)
    {
        m_steps.run(step, [&] {
            work();
            settleTyping();
        });
    }
    // What the boxes shown since the first `from` said, as a fault names it: ", saying: ..." or nothing.
    QString saidSince(size_t from) const
    {
        QStringList said;
        for (size_t i = from; i < m_boxes.boxes().size(); ++i)
            said << m_boxes.boxes()[i].text.trimmed();
        return said.isEmpty() ? QStringLiteral(", and said nothing")
                              : QStringLiteral(", saying: ") + said.join(QStringLiteral(" / "));
    }
    // The steps of a slip's walk against the same steps of the form as opened.
    void judgePace(const QString &slip)
    {
        if (const ::testing::AssertionResult paced =
                takesAtMostTimes(m_steps, kSlipPace, m_asOpened.sameStepsAs(m_steps));
            !paced)
            fault(QStringLiteral("slow slip"), slip, {}, QString::fromStdString(paced.message()));
    }

    QString m_path, m_original;
    QString m_input;                        // the caption of the input slipped now
    QList<Shown> m_seen;                    // what the form showed and the preview printed since the slip
    QList<Shown> m_printedWithUnits;        // what the preview printed since the slip, numbers with units as numbers
    ResultPlaces m_places;                  // the program's inventory of its results
    QHash<QString, QString> m_before;       // what each result place showed before the target's slips, by place
    QHash<QString, QString> m_inputsBefore; // what each box the user types into held then, by name
    QSet<QString> m_printAnswers;           // what the prints said of where the report went
    size_t m_judgedFrom = 0;                // the first box judged said once (see judgeSaidOnce)
    QStringList m_unslipped;                // the messages the form gives on its chain and preview before any slip
    QElapsedTimer m_clock;
    QMap<QString, qint64> m_spent; // milliseconds of the walk by phase
    StepTimes m_steps;             // the processor time of the slip's presses, pages and print
    StepTimes m_asOpened;          // the same of the form as opened
    MessageCapture m_boxes;
    std::unique_ptr<TestForm> m_form;
    struct Found {
        QString check, slip, place, what, input;
    };
    QList<Found> m_faults;
};

TEST_P(SlipWalk, EverySlipShowsReadablePagesAndFormsAtItsPaceAndItsResultsWithinBounds)
{
    walkEverySlip();
}

// The same walk on the large test read with the program's other type of apparatus (Hydrometer's 151H).
TEST_P(SlipWalk, EverySlipOfTheOtherTypeShowsReadablePagesAndFormsAndItsResultsWithinBounds)
{
    const ProgramEntry &p = GetParam();
    if (!p.makeOtherTypeFixture)
        GTEST_SKIP() << p.name.toStdString() << " has one type of apparatus";
    ASSERT_TRUE(QFile::remove(m_path) && QFile::remove(m_original));
    ASSERT_TRUE(p.makeOtherTypeFixture(withTrailingSlash(m_folder.path()), m_path));
    ASSERT_TRUE(QFile::copy(m_path, m_original));
    walkEverySlip();
}

void SlipWalk::reportFaults(int slips, const WalkShard &shard, const QSet<QString> &walked)
{
    const QString program = GetParam().name;
    // The faults by check, each slip and place once with how many faults it gave and the first: those not known
    // fail the test, the known ones are written out.
    QHash<QString, int> counts;
    const auto keyOf = [](const Found &f) { return f.check + u'\n' + f.slip + u'\n' + f.place; };
    for (const Found &f : m_faults)
        ++counts[keyOf(f)];
    QMap<QString, QStringList> byCheck, knownByCheck;
    for (const Found &f : m_faults) {
        const int count = counts.take(keyOf(f));
        if (count == 0)
            continue;
        (known(program, f.input, f.check) ? knownByCheck : byCheck)[f.check]
            << QStringLiteral("%1, %2%3: %4%5")
                   .arg(program, f.slip, f.place.isEmpty() ? QString() : QStringLiteral(", ") + f.place,
                        count > 1 ? QStringLiteral("%1 faults, the first: ").arg(count) : QString(), f.what);
    }
    const auto said = [&](const QString &check, const QStringList &lines) {
        QString text = QStringLiteral("%1: %2 (%3 slips and places of %4 slips):\n  ")
                           .arg(program, check)
                           .arg(lines.size())
                           .arg(slips) +
                       lines.mid(0, 40).join(QStringLiteral("\n  "));
        if (lines.size() > 40)
            text += QStringLiteral("\n  and %1 more").arg(lines.size() - 40);
        return text.toStdString();
    };
    for (auto it = byCheck.begin(); it != byCheck.end(); ++it)
        ADD_FAILURE() << said(it.key(), it.value());
    for (auto it = knownByCheck.begin(); it != knownByCheck.end(); ++it)
        std::cout << "Known failure, listed in kKnownSlipFailures: " << said(it.key(), it.value()) << std::endl;
    for (const KnownFailure &k : kKnownSlipFailures)
        if (program == QLatin1String(k.program) && (shard.count == 1 || walked.contains(QLatin1String(k.input))) &&
            std::none_of(m_faults.begin(), m_faults.end(), [&](const Found &f) {
                return f.check == QLatin1String(k.check) &&
                       (f.input.split(QStringLiteral(" + ")).contains(QLatin1String(k.input)) ||
                        QLatin1String(k.input) == QLatin1String("*"));
            }))
            std::cout << "No longer fails: remove {\"" << k.program << "\", \"" << k.input << "\", \"" << k.check
                      << "\"} from kKnownSlipFailures" << std::endl;
}

void SlipWalk::walkEverySlip()
{
    const QString program = GetParam().name;
    reopen();
    if (HasFatalFailure())
        return;
    const QList<Target> targets = targetsOf(*m_form, m_places);
    ASSERT_FALSE(targets.isEmpty());
    // The form's own chain and preview unslipped: the messages it gives then are no slip's. Walked twice, the second
    // time with what the first loaded in place, for the processor time of each step that the slips' are held to.
    m_input = QStringLiteral("as opened");
    m_boxes.clear();
    m_clock.start();
    walk(QStringLiteral("as opened"));
    for (const Messages::Box &b : m_boxes.boxes())
        m_unslipped << b.text.trimmed();
    m_steps.clear();
    const qsizetype faultsOfTheFirst = m_faults.size();
    walk(QStringLiteral("as opened"));
    m_faults.resize(faultsOfTheFirst); // the same again
    judgeSaidOnce(QStringLiteral("as opened, walked twice"));
    m_asOpened = m_steps;
    const WalkShard shard = walkShard();
    QSet<QString> walked; // the captions of the inputs this share slipped
    int slips = 0, refused = 0;
    for (qsizetype at = 0; at < targets.size(); ++at) {
        if (!shard.takes(at))
            continue;
        const Target &t = targets[at];
        walked << t.caption;
        if (!m_form)
            reopen();
        takeTheResultsBefore();
        const QString name = t.describe(*m_form);
        m_input = t.caption;
        for (const Slip &s : slipsOf(t, m_form->findChild<QLineEdit *>(t.box))) {
            const QString slip =
                QStringLiteral("%1 %2 -> %3 (%4)")
                    .arg(name, t.held.trimmed(), t.thai ? QStringLiteral("Thai text") : s.typed, s.kind);
            ++slips;
            m_boxes.clear();
            m_seen.clear();
            m_printedWithUnits.clear();
            clearInputNote();
            // A cell or box takes no more characters than its column holds: a value refused at the width with its
            // note is not typed. A box may refuse a value it cannot take: the walk goes on with what the form took.
            lap(QStringLiteral("other"));
            const QHash<QString, QString> beforeTyping = resultTexts(*m_form);
            const QString wrong = type(t, s.typed);
            lap(QStringLiteral("typing"));
            if (!wrong.isEmpty()) {
                if (inputNote().contains(QLatin1String("at most"))) {
                    ++refused;
                    continue;
                }
                std::cout << program.toStdString() << ", " << slip.toStdString() << ": " << wrong.toStdString()
                          << std::endl;
                if (held(t).trimmed() == t.held.trimmed()) {
                    judge(t, slip);
                    continue;
                }
            }
            // What the results show once the slip is typed, before any press.
            const QHash<QString, QString> typed = resultTexts(*m_form);
            m_steps.clear();
            walk(slip, s);
            judgePace(slip);
            judge(t, slip, s.kind);
            if (const QStringList kept = judgeWorkedFrom(t, slip, beforeTyping, typed); !kept.isEmpty() && s.linted)
                judgeAgainstAFreshForm(t, s, slip, kept);
        }
        // The value typed back; a form that does not take it back is opened afresh.
        m_boxes.clear();
        if (!type(t, t.held).isEmpty())
            m_form.reset();
    }

    reportFaults(slips, shard, walked);
    lap(QStringLiteral("other"));
    QStringList spent;
    for (auto it = m_spent.begin(); it != m_spent.end(); ++it)
        spent << QStringLiteral("%1 %2 s").arg(it.key()).arg(it.value() / 1000.0, 0, 'f', 1);
    std::cout << program.toStdString() << (shard.count > 1 ? " (" + shard.name() + ")" : std::string()) << ": "
              << targets.size() << " places, " << slips << " slips, " << refused << " of them refused at the width; "
              << spent.join(QStringLiteral(", ")).toStdString() << std::endl;
}

// Two, three and four inputs slipped at once: sets of distinct inputs each given one slip checked for its results
// (x100, x10, /100, 1e-300, 1e300), drawn from a generator seeded by GV_SLIP_SEED (a fixed seed unless set, printed so
// a failure can be replayed), all typed, then the program's chain, preview and pages walked once. Every result lies
// within its bounds and keeps every relation the program states, or a message names one of the slipped inputs; every
// message names one of them (unless the form gives it unslipped) in at most 5 rows, and no warning comes twice.
TEST_P(SlipWalk, SeveralSlipsAtOnceKeepResultsWithinBoundsAndRelationsOrAreNamed)
{
    walkSeveralSlips();
}

// The seed of the sets of several slips when GV_SLIP_SEED does not give one, and how many sets each program takes.
constexpr unsigned kSlipSeed = 8202;
constexpr int kSlipSets = 6;

void SlipWalk::walkSeveralSlips()
{
    const QString program = GetParam().name;
    bool given = false;
    const unsigned seed = qEnvironmentVariable("GV_SLIP_SEED").toUInt(&given);
    std::cout << program.toStdString() << ": several slips drawn with GV_SLIP_SEED=" << (given ? seed : kSlipSeed)
              << std::endl;
    reopen();
    if (HasFatalFailure())
        return;
    // The form as opened: its messages are no slip's, and it keeps every relation its program states.
    m_input = QStringLiteral("as opened");
    m_boxes.clear();
    m_clock.start();
    walk(QStringLiteral("as opened"), Slip{{}, {}, false, false, false, false});
    for (const Messages::Box &b : m_boxes.boxes())
        m_unslipped << b.text.trimmed();
    for (const QString &b : brokenRelations(*GetParam().checks.relations, placeTexts(*m_form)))
        fault(QStringLiteral("relation broken as opened"), QStringLiteral("as opened"), {}, b);
    for (const QString &b : unmetRelations(*GetParam().checks.relations, placeTexts(*m_form)))
        fault(QStringLiteral("relation comparing no numbers as opened"), QStringLiteral("as opened"), {}, b);
    // Each set of replicates shows its members and its average as opened, so the walk judges them.
    for (const ReplicateSet &set : GetParam().checks.replicates.value_or(QList<ReplicateSet>{})) {
        const auto [members, averages] = replicatesShown(set, placeTexts(*m_form));
        if (members.size() < 2 || averages.isEmpty())
            fault(QStringLiteral("replicates found nowhere as opened"), QStringLiteral("as opened"), {},
                  QStringLiteral("%1: %2 members shown, %3 averages at \"%4\"")
                      .arg(set.why)
                      .arg(members.size())
                      .arg(averages.size())
                      .arg(set.average.name));
    }
    QList<Target> targets = targetsOf(*m_form, m_places);
    targets.erase(std::remove_if(targets.begin(), targets.end(), [](const Target &t) { return t.thai; }),
                  targets.end());
    if (targets.size() < 2)
        GTEST_SKIP() << program.toStdString() << " has one input a slip reaches";
    // A generator of the program's own from the seed: each program draws its sets whatever the others draw.
    unsigned programSeed = given ? seed : kSlipSeed;
    for (const QChar c : program)
        programSeed = programSeed * 31 + c.unicode();
    std::mt19937 draw(programSeed);
    const WalkShard shard = walkShard();
    QSet<QString> walked;
    int sets = 0;
    for (int set = 0; set < kSlipSets; ++set) {
        // Every share draws every set, so each set is the same whichever share walks it.
        const qsizetype size = std::min<qsizetype>(2 + set % 3, targets.size());
        QList<std::pair<Target, Slip>> drawn;
        while (drawn.size() < size) {
            const Target &t = targets[std::uniform_int_distribution<qsizetype>(0, targets.size() - 1)(draw)];
            if (std::any_of(drawn.begin(), drawn.end(), [&](const auto &d) {
                    return d.first.entry == t.entry && d.first.row == t.row && d.first.col == t.col &&
                           d.first.box == t.box;
                }))
                continue;
            QList<Slip> slips = slipsOf(t, nullptr);
            slips.erase(std::remove_if(slips.begin(), slips.end(),
                                       [](const Slip &s) { return s.kind == QLatin1String("as a 15-digit number"); }),
                        slips.end());
            if (slips.isEmpty())
                continue;
            drawn << std::pair{t, slips[std::uniform_int_distribution<qsizetype>(0, slips.size() - 1)(draw)]};
        }
        if (!shard.takes(set))
            continue;
        ++sets;
        reopen();
        if (HasFatalFailure())
            return;
        m_boxes.clear();
        m_seen.clear();
        m_printedWithUnits.clear();
        QList<Target> slipped;
        QStringList said, captions, kinds;
        for (const auto &[t, s] : std::as_const(drawn)) {
            clearInputNote();
            // A value refused at the width with its note is not typed, unless the cell kept its first characters
            // ("1e-30" of "1e-300"): then what it kept is the slip. A box may refuse a value it cannot take.
            QString typed = s.typed;
            if (!type(t, s.typed).isEmpty() && inputNote().contains(QLatin1String("at most"))) {
                if (held(t).trimmed() == t.held.trimmed())
                    continue;
                typed = held(t).trimmed();
            }
            slipped << t;
            kinds << s.kind;
            said << QStringLiteral("%1 %2 -> %3 (%4)").arg(t.describe(*m_form), t.held.trimmed(), typed, s.kind);
            captions << t.caption;
            walked << t.caption;
        }
        if (slipped.isEmpty())
            continue;
        const QString slip = said.join(QStringLiteral(" and "));
        m_input = captions.join(QStringLiteral(" + "));
        m_judgedFrom = m_boxes.boxes().size();
        walk(slip, Slip{{}, {}, false, false, false, false});
        judge(slipped, slip);
        // With no message naming any of them, each slip of the hand in the set is one the test holds, or a fault.
        const bool anyNamed = std::any_of(m_boxes.boxes().begin(), m_boxes.boxes().end(), [&](const Messages::Box &b) {
            return std::any_of(slipped.begin(), slipped.end(),
                               [&](const Target &t) { return names(b.text.trimmed(), t.caption, t.whole); });
        });
        if (!anyNamed)
            for (qsizetype i = 0; i < slipped.size(); ++i)
                judgeSlipOfTheHand(slipped[i], slip, kinds[i]);
        m_judgedFrom = 0;
    }
    reportFaults(sets, shard, walked);
}

// Values at the legitimate extremes of soils, each typed into the input of the program that takes it (found by its
// caption as the user sees it), as each program's entry states them (Extreme): a water content of 450 %, a liquid
// limit of 170, a specific gravity of 3.05, a permeability of 1e-11, a bearing ratio of 105 and water at 4 degC. Each
// is taken as typed and worked out, previewed and printed without a message beyond those the form gives unslipped.
TEST_P(SlipWalk, LegitimateExtremesAreTakenWithoutAMessage)
{
    const QString program = GetParam().name;
    const WalkShard shard = walkShard();
    int extremes = 0; // in the order the program states them
    ASSERT_TRUE(GetParam().checks.extremes) << statesNo(program, "extremes");
    for (const Extreme &e : *GetParam().checks.extremes) {
        if (!shard.takes(extremes++))
            continue;
        reopen();
        if (HasFatalFailure())
            return;
        m_boxes.clear();
        walk(QStringLiteral("as opened"));
        QStringList unslipped;
        for (const Messages::Box &b : m_boxes.boxes())
            unslipped << b.text.trimmed();
        const QRegularExpression input(e.input, QRegularExpression::CaseInsensitiveOption);
        const QList<Target> targets = targetsOf(*m_form, m_places);
        const auto t = std::find_if(targets.begin(), targets.end(),
                                    [&](const Target &k) { return input.match(k.describe(*m_form)).hasMatch(); });
        ASSERT_NE(t, targets.end()) << program.toStdString() << " has no input whose caption fits \""
                                    << e.input.toStdString() << "\"";
        const std::string where =
            QStringLiteral("%1, %2 typed as %3").arg(program, t->describe(*m_form), e.typed).toStdString();
        m_boxes.clear();
        clearInputNote();
        EXPECT_EQ(type(*t, e.typed), QString()) << where << " is refused: " << inputNote().toStdString();
        walk(QString::fromStdString(where));
        // A value beyond a fixed chart's scale is named once as drawn at its edge: that note is the one message
        // an extreme may give.
        static const QRegularExpression atTheEdge(QStringLiteral("drawn at (its|the) edge"));
        for (const Messages::Box &b : m_boxes.boxes()) {
            if (unslipped.contains(b.text.trimmed()) || atTheEdge.match(b.text).hasMatch())
                continue;
            if (!e.knownMessage.isEmpty() && b.text.contains(e.knownMessage))
                std::cout << "Known failure, listed in the program's extremes: " << where
                          << " gives the message: " << b.text.toStdString() << std::endl;
            else
                ADD_FAILURE() << where << " gives the message: " << b.text.toStdString();
        }
    }
}

// The check of relations itself: a relation broken is found once for its place, one kept within the rounding the
// numbers are shown with is not, and a place showing no number is skipped.
TEST(RelationsCheck, FindsABrokenRelationAndPassesAKeptOne)
{
    const auto box = [](const char *name, const char *text) {
        return PlaceText{QString::fromLatin1(name), -1, -1, QString::fromLatin1(text)};
    };
    const auto cell = [](int row, int column, const char *text) {
        return PlaceText{QStringLiteral("grid"), row, column, QString::fromLatin1(text)};
    };
    const Relation ultimate{At::box("ultimate"), Compare::AtLeast, At::box("yield"), QStringLiteral("u >= y")};
    const Relation everyLoad{At::box("ultimate"), Compare::AtLeast, At::grid("grid", kAny, 1),
                             QStringLiteral("u >= every load")};
    const Relation dry{At::grid("grid", kAny, 2), Compare::AtMost, At::grid("grid", kSame, 1),
                       QStringLiteral("dry <= wet")};
    const Relation passing{At::grid("grid", kAny, 3), Compare::AtMost, At::grid("grid", kBefore, 3),
                           QStringLiteral("finer passes less")};
    const Relation index{At::box("pi"), Compare::EqualLess, At::box("ll"), QStringLiteral("PI = LL - PL"),
                         At::box("pl")};
    Relation dryFromWet{At::grid("grid", kAny, 2), Compare::Is, At::grid("grid", kSame, 1),
                        QStringLiteral("dry = wet / (1 + w)")};
    dryFromWet.formula = [](const QList<double> &v) { return v[0] / (1 + v[1] / 100); };
    dryFromWet.terms = {At::grid("grid", kSame, 3)};
    const Relation average{At::box("average"), Compare::Within, At::grid("grid", kAny, 1),
                           QStringLiteral("an average lies among its members")};
    const struct {
        const char *what;
        Relation relation;
        QList<PlaceText> places;
        qsizetype broken;
    } cases[] = {
        {"an ultimate below the yield", ultimate, {box("ultimate", "36.20"), box("yield", "2413.33")}, 1},
        {"an ultimate equal to the yield", ultimate, {box("ultimate", "36.20"), box("yield", "36.20")}, 0},
        {"an ultimate below the yield within its rounding",
         ultimate,
         {box("ultimate", "2.00"), box("yield", "2.004")},
         0},
        {"a blank ultimate", ultimate, {box("ultimate", ""), box("yield", "2413.33")}, 0},
        {"a yield that is no number", ultimate, {box("ultimate", "36.20"), box("yield", "NP")}, 0},
        {"an ultimate below two loads read, named once",
         everyLoad,
         {box("ultimate", "395.5"), cell(1, 1, "16000"), cell(2, 1, "37030"), cell(3, 1, "")},
         1},
        {"an ultimate above every load read", everyLoad, {box("ultimate", "39550"), cell(1, 1, "37030")}, 0},
        {"a dry density above the wet one of its row",
         dry,
         {cell(1, 1, "2.04"), cell(1, 2, "1.80"), cell(2, 1, "2.04"), cell(2, 2, "2.10")},
         1},
        {"passing rising past a blank sieve",
         passing,
         {cell(1, 3, "100"), cell(2, 3, "95"), cell(3, 3, ""), cell(4, 3, "97")},
         1},
        {"passing falling past a blank sieve",
         passing,
         {cell(1, 3, "100"), cell(2, 3, "95"), cell(3, 3, ""), cell(4, 3, "90")},
         0},
        {"a plasticity index that is the difference", index, {box("pi", "20"), box("ll", "45"), box("pl", "25")}, 0},
        {"a plasticity index within its rounding", index, {box("pi", "20"), box("ll", "45.4"), box("pl", "25.2")}, 0},
        {"a plasticity index that is not the difference",
         index,
         {box("pi", "20"), box("ll", "45"), box("pl", "20")},
         1},
        // Wet 2.00 g/cm3 at 16.2 %: dry 2.00 / 1.162 = 1.721; 1.72 is it to its rounding, 2.00 (dry = wet) is not.
        {"a dry density worked from the wet one",
         dryFromWet,
         {cell(1, 1, "2.00"), cell(1, 2, "1.72"), cell(1, 3, "16.2")},
         0},
        {"a dry density equal to the wet one",
         dryFromWet,
         {cell(1, 1, "2.00"), cell(1, 2, "2.00"), cell(1, 3, "16.2")},
         1},
        {"a dry density whose water content is blank", dryFromWet, {cell(1, 1, "2.00"), cell(1, 2, "2.00")}, 0},
        // Rings of 1.77, 1.80 and 1.83: 1.80 lies among them, their sum 5.40 does not.
        {"an average among its members",
         average,
         {box("average", "1.80"), cell(1, 1, "1.77"), cell(2, 1, "1.80"), cell(3, 1, "1.83")},
         0},
        {"an average that is the sum of its members",
         average,
         {box("average", "5.40"), cell(1, 1, "1.77"), cell(2, 1, "1.80"), cell(3, 1, "1.83")},
         1},
    };
    for (const auto &c : cases) {
        const QStringList broken = brokenRelations({c.relation}, c.places);
        EXPECT_EQ(broken.size(), c.broken) << c.what << ": " << broken.join(QStringLiteral("; ")).toStdString();
    }
}

// A relation is met where both its sides show a number; one naming a place the form lacks, or one whose other side
// is blank, compares nothing and is named.
TEST(RelationsCheck, NamesARelationThatComparesNoNumbers)
{
    const auto box = [](const char *name, const char *text) {
        return PlaceText{QString::fromLatin1(name), -1, -1, QString::fromLatin1(text)};
    };
    const Relation ultimate{At::box("ultimate"), Compare::AtLeast, At::box("yield"), QStringLiteral("u >= y")};
    const Relation misnamed{At::box("ultimat"), Compare::AtLeast, At::box("yield"), QStringLiteral("u >= y")};
    const QList<PlaceText> places{box("ultimate", "36.20"), box("yield", "24.10")};
    EXPECT_TRUE(unmetRelations({ultimate}, places).isEmpty());
    EXPECT_EQ(unmetRelations({misnamed}, places).size(), 1);
    EXPECT_EQ(unmetRelations({ultimate}, {box("ultimate", "36.20"), box("yield", "")}).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, SlipWalk, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
