// Page lint: every printed and previewed report page of every program in the program list, drawn on the
// recording surface from its fixture project, with and without a brand. No two texts overlap, no ruled line
// crosses a text, no text is cut by the picture it stands in, and nothing lies outside the printable area.
#include "frame/connections.h"
#include "frame/graphpicture.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "programs/registry.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace gv {
namespace {

// Twips two boxes may share, or a line may run inside a box's edge, before it counts: rounding, not ink.
constexpr double kSlack = 1.0;

// A pair the report places on purpose so: the program, the two texts, and why.
struct LintException {
    QString program;
    QString first;
    QString second;
    const char *reason;
};

// None so far: every text of the present pages has a place of its own.
const QList<LintException> kExceptions = {};

bool excepted(const QString &program, const QString &a, const QString &b)
{
    return std::any_of(kExceptions.begin(), kExceptions.end(), [&](const LintException &e) {
        return e.program == program && ((e.first == a && e.second == b) || (e.first == b && e.second == a));
    });
}

QString point(const QPointF &p) { return QStringLiteral("(%1, %2)").arg(qRound(p.x())).arg(qRound(p.y())); }

QString describe(const RecordedItem &i)
{
    switch (i.kind) {
    case RecordedItem::Kind::Text:
        return QStringLiteral("text \"%1\" %2-%3").arg(i.text, point(i.box.topLeft()), point(i.box.bottomRight()));
    case RecordedItem::Kind::Line: return QStringLiteral("line %1-%2").arg(point(i.p1), point(i.p2));
    case RecordedItem::Kind::Rect: return QStringLiteral("box %1-%2").arg(point(i.p1), point(i.p2));
    case RecordedItem::Kind::Ellipse: return QStringLiteral("circle at %1").arg(point(i.p1));
    case RecordedItem::Kind::Point: return QStringLiteral("point %1").arg(point(i.p1));
    case RecordedItem::Kind::Image: return QStringLiteral("picture %1-%2").arg(point(i.p1), point(i.p2));
    case RecordedItem::Kind::Clear: return QStringLiteral("cleared area %1-%2").arg(point(i.p1), point(i.p2));
    }
    return {};
}

// The ruled segments of an item, cut to its picture: a line, or the four sides of a box.
QList<QLineF> ruledSegments(const RecordedItem &i)
{
    QList<QLineF> sides;
    if (i.style == DrawStyle::Transparent)
        return sides;
    if (i.kind == RecordedItem::Kind::Line) {
        sides << QLineF(i.p1, i.p2);
    } else if (i.kind == RecordedItem::Kind::Rect) {
        const QRectF r(i.p1, i.p2);
        sides << QLineF(r.topLeft(), r.topRight()) << QLineF(r.topRight(), r.bottomRight())
              << QLineF(r.bottomRight(), r.bottomLeft()) << QLineF(r.bottomLeft(), r.topLeft());
    }
    QList<QLineF> visible;
    for (QLineF s : sides) {
        QPointF a = s.p1(), b = s.p2();
        if (!i.clip || clipSegment(a, b, *i.clip))
            visible << QLineF(a, b);
    }
    return visible;
}

// What an item covers on the page (a line: the rectangle its ends span).
QRectF extent(const RecordedItem &i)
{
    switch (i.kind) {
    case RecordedItem::Kind::Text: return i.box;
    case RecordedItem::Kind::Ellipse: return QRectF(i.p1.x() - i.rx, i.p1.y() - i.ry, 2 * i.rx, 2 * i.ry);
    case RecordedItem::Kind::Point: return QRectF(i.p1, i.p1);
    default: break;
    }
    QRectF r = QRectF(i.p1, i.p2).normalized();
    if (i.kind == RecordedItem::Kind::Line && i.clip) {
        QPointF a = i.p1, b = i.p2;
        if (!clipSegment(a, b, *i.clip))
            return {};
        r = QRectF(a, b).normalized();
    } else if (i.clip) {
        r = r.intersected(*i.clip);
    }
    return r;
}

// Whether r lies inside area (lines without height or width too).
bool within(const QRectF &r, const QRectF &area)
{
    return r.left() >= area.left() - kSlack && r.right() <= area.right() + kSlack && r.top() >= area.top() - kSlack &&
           r.bottom() <= area.bottom() + kSlack;
}

// Every fault of one page, each naming the two items (or the item and the page) concerned.
QStringList lintPage(const QString &program, const std::vector<RecordedItem> &items, const QRectF &printable)
{
    QStringList faults;
    std::vector<const RecordedItem *> texts;
    for (const RecordedItem &i : items)
        if (i.kind == RecordedItem::Kind::Text && !i.box.isEmpty())
            texts.push_back(&i);

    for (const RecordedItem &i : items) {
        const QRectF e = extent(i);
        if (!e.isNull() && !within(e, printable))
            faults << QStringLiteral("%1 lies outside the printable page").arg(describe(i));
    }
    for (const RecordedItem *t : texts)
        if (t->clip && !within(t->box, *t->clip))
            faults << QStringLiteral("%1 is cut by its picture %2-%3")
                          .arg(describe(*t), point(t->clip->topLeft()), point(t->clip->bottomRight()));

    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const QRectF both = texts[a]->box.intersected(texts[b]->box);
            if (both.width() > kSlack && both.height() > kSlack && !excepted(program, texts[a]->text, texts[b]->text))
                faults << QStringLiteral("%1 overlaps %2").arg(describe(*texts[a]), describe(*texts[b]));
        }

    for (const RecordedItem &i : items)
        for (const QLineF &s : ruledSegments(i))
            for (const RecordedItem *t : texts) {
                QPointF a = s.p1(), b = s.p2();
                if (clipSegment(a, b, t->box.adjusted(kSlack, kSlack, -kSlack, -kSlack)))
                    faults << QStringLiteral("%1 is crossed by %2").arg(describe(*t), describe(i));
            }
    return faults;
}

// Items of page `page` of a recording.
std::vector<RecordedItem> pageItems(const RecordingSurface &s, int page)
{
    std::vector<RecordedItem> out;
    for (const RecordedItem &i : s.items())
        if (i.page == page)
            out.push_back(i);
    return out;
}

// A chosen brand with a laboratory name as long as a real one and a logo.
PageBrand lintBrand()
{
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    return {QStringLiteral("lab.png"), QStringLiteral("Geotechnical Engineering Laboratory"), logo};
}

// The lint on a page of its own making: each kind of fault is found and names its items; a tidy page passes.
TEST(PageLintRules, FindsOverlapsCrossingsCutTextsAndItemsOffThePage)
{
    const QRectF printable(0, 0, 11420, 16360);
    RecordingSurface s;
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(14);
    // A tidy table: texts one line apart, rules on the line boundaries, a label's trailing blanks over the next.
    const double h = s.textHeight();
    s.line(500, 1000, 6000, 1000 + 2 * h, std::nullopt, LineMode::Box);
    s.line(500, 1000 + h, 6000, 1000 + h);
    s.setCurrentX(600);
    s.setCurrentY(1000);
    s.print(QStringLiteral("Location                              "), LineEnd::Keep);
    s.setCurrentX(600 + s.textWidth(QStringLiteral("Location ")));
    s.print(QStringLiteral(" : Lampang"));
    s.setCurrentX(600);
    s.print(QStringLiteral("Soil Sample"));
    EXPECT_EQ(lintPage(QStringLiteral("Test"), s.items(), printable), QStringList());

    const struct {
        const char *name;
        std::function<void(RecordingSurface &)> draw;
        QString fault;
    } cases[] = {
        {"texts overlap",
         [](RecordingSurface &p) {
             p.setCurrentX(700);
             p.setCurrentY(3000);
             p.print(QStringLiteral("Effective Confining Pressure"), LineEnd::Keep);
             p.setCurrentX(2000);
             p.print(QStringLiteral("t/m^2"));
         },
         QStringLiteral("text \"Effective Confining Pressure\"")},
        {"a rule crosses a text",
         [](RecordingSurface &p) {
             p.setCurrentX(4000);
             p.setCurrentY(3000);
             p.print(QStringLiteral("Geo Lab"));
             p.line(1000, 3100, 9000, 3100);
         },
         QStringLiteral("is crossed by line (1000, 3100)-(9000, 3100)")},
        {"a box side crosses a text",
         [](RecordingSurface &p) {
             p.setCurrentX(4000);
             p.setCurrentY(3000);
             p.print(QStringLiteral("Pore Press."));
             p.line(4100, 2000, 9000, 5000, std::nullopt, LineMode::Box);
         },
         QStringLiteral("is crossed by box (4100, 2000)-(9000, 5000)")},
        {"a text off the page",
         [](RecordingSurface &p) {
             p.setCurrentX(11000);
             p.setCurrentY(3000);
             p.print(QStringLiteral("Page : 1"));
         },
         QStringLiteral("lies outside the printable page")},
        {"a text cut by its picture",
         [](RecordingSurface &p) {
             p.beginPicture(QRectF(1000, 1000, 1000, 1000), QSizeF(1000, 1000));
             p.printRotated(QStringLiteral("Shear Stress (ksc)"), 100, 500, 90);
             p.endPicture();
         },
         QStringLiteral("is cut by its picture (1000, 1000)-(2000, 2000)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface page;
        page.setFontName(QStringLiteral("DilleniaUPC"));
        page.setFontSize(14);
        c.draw(page);
        const QStringList faults = lintPage(QStringLiteral("Test"), page.items(), printable);
        ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(faults[0].contains(c.fault)) << faults[0].toStdString();
    }
}

class PageLint : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(PageLint, EveryPageHasEachTextInAPlaceOfItsOwn)
{
    const ProgramEntry &p = GetParam();
    QTemporaryDir programFolder, data;
    const QString previous = ProgramFolder();
    setProgramFolder(programFolder.path());
    const QString project = projectDatabasePath(data.path(), p.prefix, QStringLiteral("Lint"));
    ASSERT_TRUE(p.makeFixture(withTrailingSlash(programFolder.path()), project));
    MessageCapture boxes;
    const std::unique_ptr<TestForm> form = p.makeForm();
    form->Form_Load();
    ASSERT_EQ(form->projectPath(), project);
    p.computeResults(*form);

    // A page turned to landscape (a chart page) is checked against the turned sheet.
    const auto printableOf = [](Orientation o) {
        const PageMetrics m = a4PageMetrics(o);
        return QRectF(0, 0, m.scaleWidth, m.scaleHeight);
    };
    for (const PageBrand &brand : {PageBrand(), lintBrand()}) {
        const QString variant = brand.isSet() ? QStringLiteral("with a brand") : QStringLiteral("without a brand");
        RecordingSurface printed;
        p.drawReport(*form, printed, brand);
        printed.endDoc();
        ASSERT_GT(printed.pages(), 0);
        for (int page = 1; page <= printed.pages(); ++page)
            for (const QString &fault :
                 lintPage(p.name, pageItems(printed, page), printableOf(printed.pageOrientation(page))))
                ADD_FAILURE() << p.name.toStdString() << ", printed page " << page << ", " << variant.toStdString()
                              << ": " << fault.toStdString();

        const QList<PreviewWindow::PageRoutine> previews = p.previewPages(*form);
        for (int k = 0; k < previews.size(); ++k) {
            RecordingSurface previewed;
            previews[k](previewed, brand);
            for (const QString &fault : lintPage(p.name, previewed.items(), printableOf(previewed.orientation())))
                ADD_FAILURE() << p.name.toStdString() << ", preview page " << k + 1 << ", " << variant.toStdString()
                              << ": " << fault.toStdString();
        }
    }
    setProgramFolder(previous);
}

INSTANTIATE_TEST_SUITE_P(Programs, PageLint, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
