// Every result a program's form shows, on its large fixture worked out by the program's own buttons, stands in a place
// of the program's own inventory of results, and lies within the bounds a checking engineer accepts for the quantity
// the inventory names (the table `accepted` below, held here and not taken from the programs). A place of the inventory
// that the form does not have is named too, so the inventory follows the form.
#include "frame/form/formbuild.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/handtesting.h"
#include "programs/programfoldertesting.h"
#include "programs/registry.h"
#include "programs/resultboundstesting.h"
#include "programs/typingtesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class ResultPlacesWalk : public ProgramFolderTest {};

TEST_P(ResultPlacesWalk, EveryShownResultHasAPlaceAndAQuantityAndLiesWithinItsBounds)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(p.makeLargeFixture);
    EXPECT_TRUE(p.resultPlaces) << p.name.toStdString() << " gives no inventory of its results";
    const QString path = projectDatabasePath(m_data.path(), p.prefix, QStringLiteral("Places"));
    ASSERT_TRUE(p.makeLargeFixture(withTrailingSlash(m_folder.path()), path));
    MessageCapture boxes;
    std::unique_ptr<TestForm> form;
    openShown(p, path, form);
    form->ensureAllPages();
    settleTyping();
    closeOtherWindows(form.get());
    pressTheChain(*form);
    const ResultPlaces places = p.resultPlaces ? p.resultPlaces() : ResultPlaces{};

    QStringList faults;
    for (const ShownResult &r : shownResultPlaces(*form, true)) {
        const std::optional<ResultPlace> at = resultPlaceOf(places, r.name, r.row, r.column);
        if (!at) {
            faults << QStringLiteral("%1 \"%2\" shows \"%3\" and has no place in the inventory")
                          .arg(r.place(), r.caption.left(80), r.text.left(20));
            continue;
        }
        if (at->quantity == Quantity::Unbounded && at->reason.trimmed().isEmpty())
            faults << QStringLiteral("%1 is declared unbounded without a reason").arg(r.place());
        const std::optional<double> v = strictNumber(r.text);
        const AcceptedRange range = accepted(at->quantity);
        if (v && (*v < range.low || *v > range.high))
            faults << QStringLiteral("%1 \"%2\" shows %3 on the fixture, beyond %4")
                          .arg(r.place(), r.caption.left(80), r.text.left(20), range.what);
    }
    // Every place the inventory names is a box or grid of the form.
    for (const ResultPlace &place : places)
        if (!form->findChild<QLineEdit *>(place.name) && !form->findChild<ReadingsGrid *>(place.name))
            faults << QStringLiteral("the inventory names \"%1\", which the form does not have").arg(place.name);
    for (const QString &f : faults)
        ADD_FAILURE() << p.name.toStdString() << ": " << f.toStdString();
    closeWithItsWindows(form);
}

INSTANTIATE_TEST_SUITE_P(Programs, ResultPlacesWalk, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
