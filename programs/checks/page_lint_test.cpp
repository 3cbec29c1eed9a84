// Page lint: every printed and previewed report page of every program in the program list, drawn on the
// recording surface from its fixture project and from its large fixture, with and without a brand. No two texts
// overlap, no ruled line crosses a text, no text is cut by the picture it stands in or smaller than 7 point, nothing
// lies outside the printable area or past the page's frame, and every reading typed into the form is printed.
#include "frame/project/connections.h"
#include "frame/entry/celleditor.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "programs/checks/fixturetesting.h"
#include "programs/checks/pagelint.h"
#include "programs/registry.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace gv {
namespace {

// A pair the report places on purpose so: the program, the two texts, and why.
struct LintException {
    QString program;
    QString first;
    QString second;
    const char *reason;
};

// None so far: every text of the present pages has a place of its own.
const QList<LintException> kExceptions = {};

std::function<bool(const QString &, const QString &)> exceptionsOf(const QString &program)
{
    return [program](const QString &a, const QString &b) {
        return std::any_of(kExceptions.begin(), kExceptions.end(), [&](const LintException &e) {
            return e.program == program && ((e.first == a && e.second == b) || (e.first == b && e.second == a));
        });
    };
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
    // A note on its own background, printed over the rule drawn before it, hides the rule: it reads plainly.
    s.line(500, 2600, 9000, 2600);
    s.setFontTransparent(false);
    s.setCurrentX(3000);
    s.setCurrentY(2500);
    s.print(QStringLiteral("No flow line: the trials have equal numbers of blows."));
    s.setFontTransparent(true);
    EXPECT_EQ(lintPage(s.items(), printable), QStringList());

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
        {"a rule drawn over a text on its own background",
         [](RecordingSurface &p) {
             p.setFontTransparent(false);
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
        {"a text smaller than 7 point",
         [](RecordingSurface &p) {
             p.setFontSize(6.5);
             p.setCurrentX(4000);
             p.setCurrentY(3000);
             p.print(QStringLiteral("TAMSEL Value at"));
         },
         QStringLiteral("is 6.5 point, smaller than 7")},
        {"a text in a picture drawn at half size",
         [](RecordingSurface &p) {
             p.beginPicture(QRectF(1000, 1000, 2000, 2000), QSizeF(4000, 4000));
             p.setFontSize(12);
             p.setCurrentX(100);
             p.setCurrentY(100);
             p.print(QStringLiteral("180.00"));
             p.endPicture();
         },
         QStringLiteral("is 6.0 point, smaller than 7")},
        {"a text past the page frame",
         [](RecordingSurface &p) {
             p.line(500, 1000, 10920, 2000, std::nullopt, LineMode::Box);
             p.setCurrentX(10000);
             p.setCurrentY(3000);
             p.print(QStringLiteral("JOB-2026/NEXP"));
         },
         QStringLiteral("runs past the page frame (500, 1000)-(10920, 2000)")},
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
        const QStringList faults = lintPage(page.items(), printable);
        ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(faults[0].contains(c.fault)) << faults[0].toStdString();
    }
}

// The plot lint: a plot ruled so densely it is more than half ink, and a circle that leaves its plot, are found; a
// plot with ten grid lines, a Mohr half-circle standing on its axis and a marker on the frame pass.
TEST(PageLintRules, FindsPlotsFullOfInkAndCirclesOutOfTheirPlot)
{
    const QRectF printable(0, 0, 11420, 16360);
    const QRectF plot(2000, 2000, 3000, 3000);
    const auto graph = [&](RecordingSurface &s, int gridLines) {
        s.line(plot.left(), plot.top(), plot.right(), plot.bottom(), std::nullopt, LineMode::Box);
        for (int k = 1; k < gridLines; ++k) {
            const double y = plot.top() + plot.height() * k / gridLines;
            s.line(plot.left(), y, plot.right(), y);
        }
    };
    {
        RecordingSurface tidy;
        graph(tidy, 10);
        tidy.circle(3500, plot.bottom(), 1400, std::nullopt, 0.0, M_PI); // the upper half stands inside
        tidy.circle(4000, plot.bottom(), 900);                           // centred on the axis: its upper half shows
        tidy.circle(plot.right(), 3000, 60);                             // a point at the axis' end
        EXPECT_EQ(lintPage(tidy.items(), printable), QStringList());
    }
    {
        // 3000 twips ruled every 20 twips: a line in every pixel-and-a-third.
        RecordingSurface solid;
        graph(solid, 150);
        const QStringList faults = lintPage(solid.items(), printable);
        ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(faults[0].startsWith(QStringLiteral("the plot (2000, 2000)-(5000, 5000) is ")))
            << faults[0].toStdString();
    }
    {
        RecordingSurface cut;
        graph(cut, 10);
        cut.circle(3500, plot.bottom(), 3200, std::nullopt, 0.0, M_PI); // a Mohr circle taller than the plot
        cut.circle(3500, 1000, 60);                                     // a marker above the plot, on the page
        cut.beginPicture(QRectF(6000, 2000, 3000, 3000), QSizeF(3000, 3000));
        cut.circle(1500, 1500, 2000); // cut by its picture
        cut.endPicture();
        const QStringList faults = lintPage(cut.items(), printable);
        ASSERT_EQ(faults.size(), 2) << faults.join(u'\n').toStdString();
        EXPECT_EQ(faults[0], QStringLiteral("circle at (3500, 5000) runs out of its plot (2000, 2000)-(5000, 5000)"));
        EXPECT_EQ(faults[1], QStringLiteral("circle at (7500, 3500) runs out of its plot (6000, 2000)-(9000, 5000)"));
    }
}

// A point plotted in a plot's picture beyond its clip (a reading off the scale) is found; one inside or on the frame
// passes.
TEST(PageLintRules, FindsPointsDrawnOutsideTheirPlot)
{
    const QRectF printable(0, 0, 11420, 16360);
    RecordingSurface s;
    s.beginPicture(QRectF(2000, 2000, 3000, 3000), QSizeF(3000, 3000));
    s.pset(1500, 1500);
    s.pset(3000, 1500);
    s.pset(1500, -4000);
    s.endPicture();
    const QStringList faults = lintPage(s.items(), printable);
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_EQ(faults[0], QStringLiteral("point (3500, -2000) runs out of its plot (2000, 2000)-(5000, 5000)"));
}

// The readings lint: a reading is printed as typed, as a word of a longer text, or rounded to the decimals printed.
TEST(PageLintRules, FindsReadingsThePagesDoNotShow)
{
    RecordingSurface s;
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(14);
    for (const char *text : {"Teak", "1,480.0", "Bolt 3/4 in", "12.35", "Page : 2"})
        s.print(QString::fromLatin1(text));
    EXPECT_EQ(readingsNotShown({"Teak", "1480", "3/4", "12.345", " ", "12.36", "12.4", "Oak", "2.0"}, s.items()),
              QStringList({"12.36", "12.4", "Oak"}));
}

// A text typed into an input cell of a readings grid, with the grid and row it stands in.
struct TypedReading {
    QString text;
    const ReadingsGrid *grid = nullptr;
    int row = 0;
};

// The texts typed into the form's readings grids: every input cell that holds one.
QList<TypedReading> typedReadings(TestForm &form)
{
    QList<TypedReading> readings;
    for (const TestForm::EntryButtons &b : form.entryButtons()) {
        const ReadingsGrid *grid = b.editor->grid();
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c)
                if (b.editor->isInputCell(r, c) && !grid->textMatrix(r, c).trimmed().isEmpty())
                    readings << TypedReading{grid->textMatrix(r, c), grid, r};
    }
    return readings;
}

// The readings no page shows but for those the program refused: a value a message names, and the rest of its row
// (a calibration point left out whole).
QStringList unrefusedReadingsNotShown(const QList<TypedReading> &readings, const std::vector<Messages::Box> &said,
                                      const std::vector<RecordedItem> &printed)
{
    const auto named = [&](const QString &text) {
        const QRegularExpression value(
            QStringLiteral("(^|[^\\w.])%1($|[^\\w])").arg(QRegularExpression::escape(text.trimmed())));
        return std::any_of(said.begin(), said.end(),
                           [&](const Messages::Box &b) { return value.match(b.text).hasMatch(); });
    };
    QSet<std::pair<const ReadingsGrid *, int>> refusedRows;
    QStringList texts;
    for (const TypedReading &r : readings) {
        texts << r.text;
        if (named(r.text))
            refusedRows.insert({r.grid, r.row});
    }
    QStringList missing;
    for (const QString &text : readingsNotShown(texts, printed))
        if (std::none_of(readings.begin(), readings.end(), [&](const TypedReading &r) {
                return r.text == text && refusedRows.contains({r.grid, r.row});
            }))
            missing << text;
    return missing;
}

// A reading the program named as refused may be missing from the pages, and with it the rest of its row; any other
// missing reading is found, though a message names a value of another row.
TEST(PageLintRules, ReadingsARefusalNamesMayBeLeftOff)
{
    RecordingSurface s;
    s.print(QStringLiteral("20.5"));
    const QList<TypedReading> readings{{QStringLiteral("400"), nullptr, 1},
                                       {QStringLiteral("1335.48"), nullptr, 1},
                                       {QStringLiteral("20.5"), nullptr, 2},
                                       {QStringLiteral("1332.70"), nullptr, 2},
                                       {QStringLiteral("40"), nullptr, 3}};
    const std::vector<Messages::Box> said{Messages::Box{
        QStringLiteral("Warning"), QStringLiteral("Point 1, Temperature (celsius) is 400: it must lie "
                                                  "within 0 to 100 °C.\nPoint 1 is left out of the fit.")}};
    EXPECT_EQ(unrefusedReadingsNotShown(readings, said, s.items()), QStringList({"1332.70", "40"}));
}

class PageLint : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(PageLint, EveryPageHasEachTextInAPlaceOfItsOwn)
{
    const ProgramEntry &p = GetParam().program;
    ASSERT_TRUE(p.makeLargeFixture) << p.name.toStdString() << " has no large fixture";
    QTemporaryDir programFolder, data;
    const QString previous = ProgramFolder();
    setProgramFolder(programFolder.path());
    const QString project = projectDatabasePath(data.path(), p.prefix, QStringLiteral("Lint"));
    ASSERT_TRUE(GetParam().make(withTrailingSlash(programFolder.path()), project));
    MessageCapture boxes;
    const std::unique_ptr<TestForm> form = p.makeForm();
    form->Form_Load();
    ASSERT_EQ(form->projectPath(), project);
    form->ensureAllPages();
    p.computeResults(*form);
    const QList<TypedReading> readings = typedReadings(*form);

    // A page turned to landscape (a chart page) is checked against the turned sheet.
    const auto printableOf = [](Orientation o) {
        const PageMetrics m = a4PageMetrics(o);
        return QRectF(0, 0, m.scaleWidth, m.scaleHeight);
    };
    const auto excepted = exceptionsOf(p.name);
    for (const PageBrand &brand : {PageBrand(), lintBrand()}) {
        const QString variant = brand.isSet() ? QStringLiteral("with a brand") : QStringLiteral("without a brand");
        RecordingSurface printed;
        p.drawReport(*form, printed, brand);
        printed.endDoc();
        ASSERT_GT(printed.pages(), 0);
        for (int page = 1; page <= printed.pages(); ++page)
            for (const QString &fault :
                 lintPage(pageItems(printed, page), printableOf(printed.pageOrientation(page)), excepted))
                ADD_FAILURE() << p.name.toStdString() << ", printed page " << page << ", " << variant.toStdString()
                              << ": " << fault.toStdString();
        const QStringList missing = unrefusedReadingsNotShown(readings, boxes.boxes(), printed.items());
        EXPECT_TRUE(missing.isEmpty()) << p.name.toStdString() << ", " << variant.toStdString() << ": "
                                       << missing.size() << " of " << readings.size()
                                       << " readings on no printed page: "
                                       << missing.mid(0, 20).join(QStringLiteral(" | ")).toStdString()
                                       << "\nwhat the program said: "
                                       << (boxes.boxes().empty() ? std::string("nothing")
                                                                 : boxes.boxes().front().text.left(600).toStdString());

        const QList<PreviewWindow::PageRoutine> previews = p.previewPages(*form);
        for (int k = 0; k < previews.size(); ++k) {
            RecordingSurface previewed;
            previews[k](previewed, brand);
            for (const QString &fault : lintPage(previewed.items(), printableOf(previewed.orientation()), excepted))
                ADD_FAILURE() << p.name.toStdString() << ", preview page " << k + 1 << ", " << variant.toStdString()
                              << ": " << fault.toStdString();
        }
    }
    setProgramFolder(previous);
}

INSTANTIATE_TEST_SUITE_P(Programs, PageLint, ::testing::ValuesIn(fixtureCases(true)), fixtureCaseName);

} // namespace
// A value printed smaller beside its label stands on the label's baseline; one printed from the label's top (as a
// smaller value once was) is found.
TEST(PageLintRules, FindsAValuePrintedSmallerOffItsLabelsBaseline)
{
    const auto page = [](bool onBaseline) {
        RecordingSurface s;
        s.setFontName(QStringLiteral("Arial"));
        s.setFontSize(10);
        s.setCurrentX(1000);
        s.setCurrentY(2000);
        const double labelAscent = s.textAscent();
        s.print(QStringLiteral("Loading Rate : "), LineEnd::Keep);
        s.setFontSize(6.5);
        s.setCurrentY(onBaseline ? 2000 + labelAscent - s.textAscent() : 2000);
        s.print(QStringLiteral("123456.789"));
        return s.items();
    };
    EXPECT_EQ(valuesOffTheirBaseline(page(true)), QStringList());
    const QStringList faults = valuesOffTheirBaseline(page(false));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("123456.789"))) << faults[0].toStdString();
}

} // namespace gv
