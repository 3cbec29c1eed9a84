// One slip of the hand at a time, in every program of the program list, on its large fixture: one cell of each
// distinct input of each grid (each column of readings, each row of trials) and each typed box in turn typed a
// hundred times as large, a hundred times as small and as 123456.789, and every general-data box given the longest
// Thai text it takes, each typed as the user types it.
// After each slip the program's own graph buttons, "Print Preview" and print are pressed and each answers within a
// second; every preview page is linted (no piled labels, no point outside its plot, no cut text, no value off its
// baseline) and drawn within a second; every tab page of the form shows its values whole, or their start in 7 point,
// and its graphs readable. Each failure names the program, the slip, the page or tab and what is wrong.
#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/pages/reportprint.h"
#include "frame/project/connections.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/formlinttesting.h"
#include "programs/pagelint.h"
#include "programs/programfoldertesting.h"
#include "programs/registry.h"
#include "programs/typingtesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <memory>
#include <vector>

namespace gv {
namespace {

// The checks each program fails today, by program and check (the check names are those of `checkOf`). A failure
// listed here is written to the test's output and does not fail it; an entry that no longer fails is named in the
// output so it can go. Entries leave this list as the programs are mended.
struct KnownFailure {
    const char *program;
    const char *check;
};
const std::vector<KnownFailure> kKnownSlipFailures = {};

bool known(const QString &program, const QString &check)
{
    for (const KnownFailure &k : kKnownSlipFailures)
        if (program == QLatin1String(k.program) && check == QLatin1String(k.check))
            return true;
    return false;
}

// A second of processor time is what any press or page may take, whatever is typed.
constexpr qint64 kSecond = 1000;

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
    const QString words = QString::fromUtf8(
        "โครงการก่อสร้างทางหลวงพิเศษระหว่างเมือง ตอนที่ ๑๔ งานฐานรากสะพานและคันทางเข้าสะพาน "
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
// 0), else the first holding 0. Then every box the user types a number into, and every general-data box holding
// text.
QList<Target> targetsOf(TestForm &form)
{
    QList<Target> found;
    for (int i = 0; i < form.entryButtons().size(); ++i) {
        const TestForm::EntryButtons &b = form.entryButtons()[i];
        ReadingsGrid *g = b.editor->grid();
        if (!reachable(b.input))
            continue;
        QStringList inputs;
        QList<Target> cells;
        const auto take = [&](const QString &input, int r, int c, double v) {
            const qsizetype k = inputs.indexOf(input);
            const Target t{i, r, c, {}, b.editor->cellCaption(r, c).simplified(), g->textMatrix(r, c)};
            if (k < 0) {
                inputs << input;
                cells << t;
            } else if (v != 0 && *strictNumber(cells[k].held) == 0) {
                cells[k] = t;
            }
        };
        for (int c = 0; c < g->cols(); ++c) {
            QString heading;
            for (int r = 0; r < g->fixedRows(); ++r)
                heading += u' ' + g->textMatrix(r, c);
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                if (const auto v = b.editor->isInputCell(r, c) ? strictNumber(g->textMatrix(r, c)) : std::nullopt) {
                    take(withoutCount(b.editor->cellCaption(r, c)) + u'\n' + withoutCount(heading), r, c, *v);
                    take(QStringLiteral("column %1").arg(c), r, c, *v);
                }
        }
        // A cell both groups chose is walked once.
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
        bool inGrid = false;
        for (QWidget *p = box->parentWidget(); p; p = p->parentWidget())
            inGrid = inGrid || qobject_cast<ReadingsGrid *>(p);
        if (inGrid)
            continue;
        const bool number = strictNumber(box->text()).has_value();
        const bool thai = !number && general && general->box(box->objectName()) == box;
        if (number || thai)
            found << Target{-1, 0, 0, box->objectName(), boxCaption(box).simplified(), box->text(), thai};
    }
    return found;
}

QList<Slip> slipsOf(const Target &t, const QLineEdit *box)
{
    if (t.thai)
        return {{thaiText(box && boxLengthLimit(box) > 0 ? boxLengthLimit(box) : 255), QStringLiteral("Thai")}};
    const double v = *strictNumber(t.held);
    QList<Slip> slips;
    if (v != 0) {
        slips << Slip{plainText(v * 100), QStringLiteral("x100")};
        slips << Slip{plainText(v / 100), QStringLiteral("/100")};
    }
    slips << Slip{QStringLiteral("123456.789"), QStringLiteral("as 123456.789")};
    slips.erase(std::remove_if(slips.begin(), slips.end(),
                               [&](const Slip &s) { return strictNumber(s.typed) == strictNumber(t.held); }),
                slips.end());
    return slips;
}

class SlipWalk : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        const ProgramEntry &p = GetParam();
        ASSERT_TRUE(p.makeLargeFixture) << p.name.toStdString() << " has no large fixture";
        ProgramFolderTest::SetUp();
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
    QString type(const Target &t, const QString &value)
    {
        return t.entry >= 0 ? typeIntoCell(*m_form, m_form->entryButtons()[t.entry], t.row, t.col, value)
                            : typeIntoBox(m_form->findChild<QLineEdit *>(t.box), value);
    }
    // What the target holds now.
    QString held(const Target &t) const
    {
        if (t.entry >= 0)
            return m_form->entryButtons()[t.entry].editor->grid()->textMatrix(t.row, t.col);
        const auto *box = m_form->findChild<QLineEdit *>(t.box);
        return box ? box->text() : QString();
    }
    // A fault of the slip's: its check, the page or tab (or nothing) it was found on and what is wrong.
    void fault(const QString &check, const QString &slip, const QString &place, const QString &what)
    {
        m_faults.append({check, slip, place, what});
    }
    // Everything a user sees of the slip: the graphs plotted, the preview and its pages, the print, every tab.
    void walk(const QString &slip)
    {
        TestForm &form = *m_form;
        const QString program = GetParam().name;
        // The graph buttons a user presses, in the form's order; a press on stale results runs the whole chain.
        for (QPushButton *b : form.findChildren<QPushButton *>()) {
            const QString caption = b->text().remove(u'&');
            if (!(caption.startsWith(QLatin1String("Plot")) || caption.endsWith(QLatin1String("/Plot")) ||
                  caption == QLatin1String("Graphic")) ||
                !reachable(b) || !b->isEnabled())
                continue;
            const qint64 ms = processorTimeOf([&] { handClickShown(b); });
            closeOtherWindows(&form);
            if (ms > kSecond)
                fault(QStringLiteral("slow graph button"), slip, {},
                      QStringLiteral("\"%1\" took %2 ms").arg(caption).arg(ms));
        }
        // "Print Preview", its pages drawn as the preview draws them, and its "Print".
        QPushButton *preview = previewButton(form);
        bool printed = false;
        const QString pdf = reportPdfFile(m_path, program);
        if (preview && preview->isEnabled()) {
            const qint64 ms = processorTimeOf([&] { handClickShown(preview); });
            if (ms > kSecond)
                fault(QStringLiteral("slow preview"), slip, {}, QStringLiteral("\"Print Preview\" took %1 ms").arg(ms));
            const QList<PreviewWindow::PageRoutine> pages = GetParam().previewPages(form);
            for (int k = 0; k < pages.size(); ++k) {
                const QString where = QStringLiteral("preview page %1").arg(k + 1);
                RecordingSurface recorded;
                pages[k](recorded, PageBrand());
                const PageMetrics metrics = a4PageMetrics(recorded.orientation());
                for (const QString &f :
                     lintPage(recorded.items(), QRectF(0, 0, metrics.scaleWidth, metrics.scaleHeight)))
                    fault(checkOf(f, QStringLiteral("page")), slip, where, f);
                QImage image(qCeil(metrics.width / 15), qCeil(metrics.height / 15), QImage::Format_RGB32);
                image.fill(Qt::white);
                const qint64 drawn = processorTimeOf([&] {
                    const std::unique_ptr<Surface> surface = makePreviewSurface(&image, metrics);
                    pages[k](*surface, PageBrand());
                });
                if (drawn > kSecond)
                    fault(QStringLiteral("slow preview page"), slip, where, QStringLiteral("drawn in %1 ms").arg(drawn));
            }
            if (QToolButton *print = previewPrint()) {
                QFile::remove(pdf);
                const qint64 printing = processorTimeOf([&] { handClick(print); });
                printed = true;
                if (printing > kSecond)
                    fault(QStringLiteral("slow print"), slip, {},
                          QStringLiteral("the preview's \"Print\" took %1 ms").arg(printing));
                if (!QFileInfo::exists(pdf))
                    fault(QStringLiteral("nothing printed"), slip, {}, QStringLiteral("the preview's \"Print\" wrote no report"));
            }
            closeOtherWindows(&form);
        }
        if (QPushButton *print = printButton(form); !printed && print && print->isEnabled()) {
            QFile::remove(pdf);
            const QString caption = print->text().remove(u'&');
            const qint64 printing = processorTimeOf([&] { handClickShown(print); });
            if (printing > kSecond)
                fault(QStringLiteral("slow print"), slip, {}, QStringLiteral("\"%1\" took %2 ms").arg(caption).arg(printing));
            if (!QFileInfo::exists(pdf))
                fault(QStringLiteral("nothing printed"), slip, {}, QStringLiteral("\"%1\" wrote no report").arg(caption));
            closeOtherWindows(&form);
        }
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
    }

    QString m_path, m_original;
    MessageCapture m_boxes;
    std::unique_ptr<TestForm> m_form;
    struct Found {
        QString check, slip, place, what;
    };
    QList<Found> m_faults;
};

TEST_P(SlipWalk, EverySlipShowsReadablePagesAndFormsWithinASecond)
{
    const QString program = GetParam().name;
    reopen();
    if (HasFatalFailure())
        return;
    const QList<Target> targets = targetsOf(*m_form);
    ASSERT_FALSE(targets.isEmpty());
    int slips = 0;
    for (const Target &t : targets) {
        if (!m_form)
            reopen();
        const QString name = t.describe(*m_form);
        for (const Slip &s : slipsOf(t, m_form->findChild<QLineEdit *>(t.box))) {
            const QString slip = QStringLiteral("%1 %2 -> %3 (%4)")
                                     .arg(name, t.held.trimmed(), t.thai ? QStringLiteral("Thai text") : s.typed,
                                          s.kind);
            ++slips;
            // A cell or box takes no more characters than its column holds, and a box may refuse a value it cannot
            // take: the walk goes on with what the form took.
            if (const QString wrong = type(t, s.typed); !wrong.isEmpty()) {
                std::cout << program.toStdString() << ", " << slip.toStdString() << ": " << wrong.toStdString()
                          << std::endl;
                if (held(t).trimmed() == t.held.trimmed())
                    continue;
            }
            walk(slip);
        }
        // The value typed back; a form that does not take it back is opened afresh.
        if (!type(t, t.held).isEmpty())
            m_form.reset();
    }

    // The faults by check, each slip and place once with how many faults it gave and the first: those not known
    // fail the test, the known ones are written out.
    QHash<QString, int> counts;
    const auto keyOf = [](const Found &f) { return f.check + u'\n' + f.slip + u'\n' + f.place; };
    for (const Found &f : m_faults)
        ++counts[keyOf(f)];
    QMap<QString, QStringList> byCheck;
    for (const Found &f : m_faults) {
        const int count = counts.take(keyOf(f));
        if (count == 0)
            continue;
        byCheck[f.check] << QStringLiteral("%1, %2%3: %4%5")
                                .arg(program, f.slip, f.place.isEmpty() ? QString() : QStringLiteral(", ") + f.place,
                                     count > 1 ? QStringLiteral("%1 faults, the first: ").arg(count) : QString(),
                                     f.what);
    }
    for (auto it = byCheck.begin(); it != byCheck.end(); ++it) {
        const bool isKnown = known(program, it.key());
        const QStringList &lines = it.value();
        QString text = QStringLiteral("%1: %2 (%3 slips and places of %4 slips):\n  ")
                           .arg(program, it.key())
                           .arg(lines.size())
                           .arg(slips) +
                       lines.mid(0, 40).join(QStringLiteral("\n  "));
        if (lines.size() > 40)
            text += QStringLiteral("\n  and %1 more").arg(lines.size() - 40);
        if (isKnown)
            std::cout << "Known failure, listed in kKnownSlipFailures: " << text.toStdString() << std::endl;
        else
            ADD_FAILURE() << text.toStdString();
    }
    for (const KnownFailure &k : kKnownSlipFailures)
        if (program == QLatin1String(k.program) && !byCheck.contains(QLatin1String(k.check)))
            std::cout << "No longer fails: remove {\"" << k.program << "\", \"" << k.check
                      << "\"} from kKnownSlipFailures" << std::endl;
    std::cout << program.toStdString() << ": " << targets.size() << " places, " << slips << " slips walked"
              << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Programs, SlipWalk, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
