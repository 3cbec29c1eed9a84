// Every result a program's form shows, on its large fixture worked out by the program's own buttons, stands in a place
// of the program's own inventory of results, and lies within the physical range the checks' own table
// (physicalbounds.h, held here and not taken from the programs) gives its place; a number a graph prints as text is
// judged by the table too. A place of the inventory that the form does not have is named too, so the inventory follows
// the form; and every place has its entry in the list of the inputs results are worked from (the program's entry states
// it). Every number the report prints is a value the form shows or a printed result of the program's list of printed
// places.
#include "frame/form/formbuild.h"
#include "frame/form/helpwindow.h"
#include "platform/builtfoldertesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/physicalbounds.h"
#include "programs/checks/printedplaces.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/registry.h"
#include "programs/checks/resultboundstesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/checks/workedfrom.h"

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QPushButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class ResultPlacesWalk : public ProgramFolderTest {};

TEST_P(ResultPlacesWalk, EveryShownResultHasAPlaceAndAQuantityAndLiesWithinItsBounds)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(p.makeLargeFixture);
    ASSERT_TRUE(p.checks.workedFrom) << statesNo(p.name, "results worked from");
    EXPECT_TRUE(p.resultPlaces) << p.name.toStdString() << " gives no inventory of its results";
    MessageCapture boxes;
    std::unique_ptr<TestForm> form = openWorkedOut(p.makeLargeFixture, QStringLiteral("Places"));
    ASSERT_FALSE(HasFailure());
    const ResultPlaces places = p.resultPlaces ? p.resultPlaces() : ResultPlaces{};

    QStringList faults;
    const QList<WorkedFrom> &sources = *p.checks.workedFrom;
    for (const ShownResult &r : shownResultPlaces(*form, true)) {
        // A number a graph prints as text is judged by the checks' table alone: no box or cell holds it.
        if (!r.onGraph) {
            // Every place says what it is worked from, in the list the slip walk holds changed results to.
            if (!workedFrom(sources, r.name, r.row, r.column, {}, kAny, kAny).listed)
                faults << QStringLiteral("%1 \"%2\" has no entry in the list of what results are worked from")
                              .arg(r.place(), r.caption.left(80));
            const std::optional<ResultPlace> at = resultPlaceOf(places, r.name, r.row, r.column);
            if (!at) {
                faults << QStringLiteral("%1 \"%2\" shows \"%3\" and has no place in the inventory")
                              .arg(r.place(), r.caption.left(80), r.text.left(20));
                continue;
            }
            if (at->quantity == Quantity::Unbounded && !at->bounds && at->reason.trimmed().isEmpty())
                faults << QStringLiteral("%1 is declared unbounded without a reason").arg(r.place());
        }
        const std::optional<PhysicalPlace> range = physicalPlaceOf(p.name, r);
        const std::optional<double> v = strictNumber(r.text);
        if (!range)
            faults << QStringLiteral("%1 \"%2\" has no physical range in the checks' table")
                          .arg(r.place(), r.caption.left(80));
        else if (v && !range->range.holds(*v))
            faults << QStringLiteral("%1 \"%2\" shows %3 on the fixture, beyond %4")
                          .arg(r.place(), r.caption.left(80), r.text.left(20), range->range.what());
    }
    // Every place the inventory names is a box or grid of the form.
    for (const ResultPlace &place : places)
        if (!form->findChild<QLineEdit *>(place.name) && !form->findChild<ReadingsGrid *>(place.name))
            faults << QStringLiteral("the inventory names \"%1\", which the form does not have").arg(place.name);
    for (const QString &f : faults)
        ADD_FAILURE() << p.name.toStdString() << ": " << f.toStdString();
    closeWithItsWindows(form);
}

// The program's help page names the bounds of every quantity its inventory checks, in the words its messages use.
TEST_P(ResultPlacesWalk, TheHelpPageNamesTheBoundsItChecks)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(builtProgramFolderKnown());
    ASSERT_TRUE(p.resultPlaces);
    const std::unique_ptr<TestForm> form = p.makeForm();
    QFile page(helpPagePath(withTrailingSlash(qEnvironmentVariable("GV_PROGRAM_FOLDER")), form->helpCode()));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll()).simplified();
    QSet<QString> said;
    for (const ResultPlace &place : p.resultPlaces()) {
        if (place.quantity == Quantity::Unbounded && !place.bounds)
            continue;
        // "a density of soil of 0.05 to 3.0 g/cm3" is named as "density of soil of 0.05 to 3.0 g/cm3".
        const QString full = boundsOf(place).what;
        const bool article = full.startsWith(QLatin1String("a ")) || full.startsWith(QLatin1String("an "));
        const QString what = article ? full.section(u' ', 1) : full;
        if (!said.contains(what) && !text.contains(what))
            ADD_FAILURE() << p.name.toStdString() << ": " << page.fileName().toStdString() << " does not name \""
                          << what.toStdString() << "\"";
        said << what;
    }
}


// Every number the report prints on the fixture is a value the form shows (judged there), or stands under a caption
// of the list of printed results with its quantity, within its bounds; and every entry of the list is printed, so the
// list follows the pages.
TEST_P(ResultPlacesWalk, EveryPrintedNumberIsShownOnTheFormOrHasAPrintedPlace)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(p.makeLargeFixture);
    ASSERT_TRUE(p.checks.printedPlaces) << statesNo(p.name, "printed places");
    MessageCapture boxes;
    std::unique_ptr<TestForm> form = openWorkedOut(p.makeLargeFixture, QStringLiteral("Printed"));
    ASSERT_FALSE(HasFailure());
    const QList<double> onForm = numbersTheFormShows(*form);
    QStringList faults;
    QSet<QString> used;
    const QList<PreviewWindow::PageRoutine> pages = p.previewPages(*form);
    for (int k = 0; k < pages.size(); ++k) {
        RecordingSurface recorded;
        pages[k](recorded, PageBrand());
        // A number printed under a heading and beside a caption is listed under each: one entry is enough.
        QMap<QString, QList<PrintedNumber>> byPlace;
        for (const PrintedNumber &n : printedNumbers(recorded.items(), k + 1, a4PageMetrics(recorded.orientation()).scaleWidth))
            byPlace[n.place] << n;
        for (const QList<PrintedNumber> &at : std::as_const(byPlace)) {
            if (theFormShows(onForm, at.front().text))
                continue;
            std::optional<PrintedPlace> place;
            for (const PrintedNumber &n : at)
                if (!place && (place = printedPlaceOf(p, n.caption)))
                    used << n.caption;
            if (!place) {
                faults << QStringLiteral("%1 prints %2 under \"%3\", which the form does not show and the list of "
                                         "printed results does not name")
                              .arg(at.front().place, at.front().text, at.front().caption.left(80));
                continue;
            }
            const std::optional<PhysicalPlace> range = printedPhysicalPlaceOf(p.name, place->caption);
            const double v = *strictNumber(at.front().text);
            if (!range)
                faults << QStringLiteral("%1 prints %2 under \"%3\", which has no physical range in the checks' table")
                              .arg(at.front().place, at.front().text, place->caption);
            else if (!range->range.holds(v))
                faults << QStringLiteral("%1 prints %2 under \"%3\" on the fixture, beyond %4")
                              .arg(at.front().place, at.front().text, place->caption, range->range.what());
        }
    }
    for (const PrintedPlace &place : *p.checks.printedPlaces)
        if (!used.contains(place.caption))
            faults << QStringLiteral("the list of printed results names \"%1\", which no page prints on the fixture")
                          .arg(place.caption);
    for (const QString &f : faults)
        ADD_FAILURE() << p.name.toStdString() << ": " << f.toStdString();
    closeWithItsWindows(form);
}

INSTANTIATE_TEST_SUITE_P(Programs, ResultPlacesWalk, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
