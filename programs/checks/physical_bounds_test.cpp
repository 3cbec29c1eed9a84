// The checks' own table of physical ranges (physicalbounds.h) covers every result place of every program: each place
// the form shows on its large fixture worked out by its own buttons (blank ones too), each number its graphs print as
// text and each result only its report prints stands in the table, each entry of the table names a place the form or
// a page has, and the program's own bounds for a place (its inventory's quantity) are the table's range. The
// programs' bounds known to differ today are listed below and printed, not failed, until the programs are mended.
#include "frame/form/formbuild.h"
#include "platform/builtfoldertesting.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/physicalbounds.h"
#include "programs/checks/printedplaces.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/resultboundstesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/registry.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace gv {
namespace {

// The programs' own bounds that differ from the table today, "Program: place" as the check names them: each a
// program's inventory to mend, printed on every run.
const QSet<QString> &knownDifferences()
{
    static const QSet<QString> known{
    };
    return known;
}

bool sameBound(double a, double b)
{
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

QString rangeText(double low, double high)
{
    const auto number = [](double v) {
        return std::isinf(v) ? QString::fromLatin1(v < 0 ? "-inf" : "inf") : plainText(v);
    };
    return QStringLiteral("%1 to %2").arg(number(low), number(high));
}

class PhysicalBoundsWalk : public ProgramFolderTest {};

TEST_P(PhysicalBoundsWalk, EveryResultPlaceHasItsPhysicalRangeAndTheProgramKeepsIt)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(p.makeLargeFixture);
    ASSERT_TRUE(p.checks.printedPlaces) << statesNo(p.name, "printed places");
    MessageCapture boxes;
    const QList<PhysicalPlace> &table = physicalPlaces(p.name);
    const ResultPlaces own = p.resultPlaces ? p.resultPlaces() : ResultPlaces{};

    QStringList faults;
    QMap<QString, QString> differences; // place -> both ranges
    QSet<QString> used, missing, printedCaptions;
    const auto differ = [&](const PhysicalPlace &at, double low, double high, const QString &what) {
        if (!sameBound(low, at.range.low) || !sameBound(high, at.range.high))
            differences.insert(at.describe(), QStringLiteral("its own bounds %1 (%2), the checks' %3 (%4)")
                                                  .arg(rangeText(low, high), what, at.range.what(), at.range.reason));
    };
    // The large test, and the same in the form's other mode where it has one: a place either shows is the form's.
    QList<std::pair<std::function<bool(const QString &, const QString &)>, QString>> fixtures{
        {p.makeLargeFixture, QStringLiteral("Bounds")}};
    if (p.makeOtherTypeFixture)
        fixtures.append({p.makeOtherTypeFixture, QStringLiteral("OtherBounds")});
    for (const auto &[make, name] : fixtures) {
        std::unique_ptr<TestForm> form = openWorkedOut(make, name);
        ASSERT_FALSE(HasFailure());
        for (const ShownResult &r : shownResultPlaces(*form, true)) {
            const std::optional<PhysicalPlace> at = physicalPlaceOf(p.name, r);
            if (!at) {
                // One line for a grid's column, however many rows it holds.
                const QString where = r.onGraph || r.row < 0
                                          ? r.place()
                                          : QStringLiteral("%1 (any row, column %2)").arg(r.name).arg(r.column);
                if (!missing.contains(where))
                    faults << QStringLiteral("%1 \"%2\" shows \"%3\" and has no physical range in the checks' table")
                                  .arg(where, r.caption.left(80), r.text.left(20));
                missing << where;
                continue;
            }
            used << at->describe();
            if (r.onGraph)
                continue;
            if (const std::optional<ResultPlace> mine = resultPlaceOf(own, r.name, r.row, r.column)) {
                const QuantityBounds b = boundsOf(*mine);
                differ(*at, b.low, b.high, b.what);
            } else {
                differ(*at, -INFINITY, INFINITY, QStringLiteral("none: no place in its inventory"));
            }
        }
        // The captions the pages print numbers under or beside.
        const QList<PreviewWindow::PageRoutine> pages = p.previewPages(*form);
        for (int k = 0; k < pages.size(); ++k) {
            RecordingSurface recorded;
            pages[k](recorded, PageBrand());
            for (const PrintedNumber &n :
                 printedNumbers(recorded.items(), k + 1, a4PageMetrics(recorded.orientation()).scaleWidth))
                printedCaptions << n.caption;
        }
        closeWithItsWindows(form);
    }
    // Every result only the report prints, by the caption its list gives it.
    for (const PrintedPlace &place : *p.checks.printedPlaces) {
        const std::optional<PhysicalPlace> at = printedPhysicalPlaceOf(p.name, place.caption);
        if (!at) {
            faults << QStringLiteral("the printed result \"%1\" has no physical range in the checks' table")
                          .arg(place.caption);
            continue;
        }
        const QuantityBounds b = boundsOf(place.quantity);
        differ(*at, b.low * place.perUnit, b.high * place.perUnit, b.what);
    }
    for (const PhysicalPlace &at : table) {
        if (at.kind == PhysicalPlace::Kind::Printed) {
            if (!printedCaptions.contains(at.name))
                faults << QStringLiteral("the checks' table names %1, which no page prints").arg(at.describe());
        } else if (!used.contains(at.describe())) {
            faults << QStringLiteral("the checks' table names %1, which the form does not show").arg(at.describe());
        }
        if (at.range.reason.trimmed().isEmpty() || !(at.range.low <= at.range.high))
            faults << QStringLiteral("the checks' table gives %1 no reason or an empty range").arg(at.describe());
    }
    for (auto it = differences.cbegin(); it != differences.cend(); ++it) {
        if (knownDifferences().contains(p.name + QStringLiteral(": ") + it.key()))
            std::printf("known difference, to mend in %s: %s: %s\n", qPrintable(p.name), qPrintable(it.key()),
                        qPrintable(it.value()));
        else
            faults << QStringLiteral("%1 differs from the checks' range: %2").arg(it.key(), it.value());
    }
    for (const QString &f : faults)
        ADD_FAILURE() << p.name.toStdString() << ": " << f.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, PhysicalBoundsWalk, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
