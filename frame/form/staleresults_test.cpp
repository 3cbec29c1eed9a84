/*
 * Checks which advice gv::StaleResultsWatch gives once a changed input has made results stale.
 * Each case builds a form with two grids and their editors, and gives the watch rules that read
 * and empty a plain string list standing in for the result boxes. A value is then typed into the
 * sample grid as a user would type it, and the message box this raises is compared with the advice
 * expected.
 */
#include "frame/form/staleresults.h"

#include "frame/entry/celleditor.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One specimen's two results worked from the sample grid's one cell: a stress (place 0) from "Result", and a load
// picked on the graph (place 1). What to do again follows from the results that went, not from those asked for.
TEST(StaleResults, WhatToDoAgainFollowsOnlyTheResultsCleared)
{
    // An empty string means that result is not there when the typing starts. The middle case holds
    // both results, so it settles which advice wins.
    const struct {
        const char *stress, *pick;
        const char *again;
    } cases[] = {
        {"5.00", "", "Press \"Result\" again."},
        {"5.00", "120", "Pick the load again."},
        {"", "120", "Pick the load again."},
    };
    for (const auto &c : cases) {
        // Names the case in a failure, such as "5.00/120".
        SCOPED_TRACE(std::string(c.stress) + "/" + c.pick);
        QWidget form;
        gv::ReadingsGrid sample(&form), readings(&form);
        for (gv::ReadingsGrid *g : {&sample, &readings}) {
            // With no fixed rows or columns, column 0 is an ordinary column that inputColumns can
            // open for typing.
            g->setFixedRows(0);
            g->setFixedCols(0);
            g->setCols(2);
            g->setRows(2);
            g->resize(300, 100);
        }
        gv::GridEntryFlags flags;
        gv::GridInputBlock block;
        block.inputColumns = {0};
        gv::GridCellEditor sampleEditor(&sample, flags, block, QStringLiteral("txtSample"));
        gv::GridCellEditor readingsEditor(&readings, flags, block, QStringLiteral("txtData"));
        // Indexed by place, 0 for the stress and 1 for the load picked. The rules below capture it
        // by reference, so it must outlive the watch.
        QStringList held{QString::fromLatin1(c.stress), QString::fromLatin1(c.pick)};
        const QStringList names{QStringLiteral("stress"), QStringLiteral("load picked")};
        gv::StaleResultsWatch watch(&form, &sampleEditor, &readingsEditor,
                                    gv::StaleResultsWatch::Rules{
                                        .specimens = 1,
                                        .sampleFeeds = [](int, int) { return QList<int>{1}; },
                                        .sampleResults =
                                            [](int, int) {
                                                // Both places are named in every case, even where
                                                // one is empty: that is what sets the results asked
                                                // for apart from those that went.
                                                return gv::StaleResultsWatch::Places{0, 1};
                                            },
                                        .held =
                                            [&](int, const gv::StaleResultsWatch::Places &places) {
                                                return std::any_of(places.begin(), places.end(),
                                                                   [&](int p) { return !held[p].isEmpty(); });
                                            },
                                        .clear =
                                            [&](int, const gv::StaleResultsWatch::Places &places) {
                                                QStringList went;
                                                for (int p : places)
                                                    if (!held[p].isEmpty()) {
                                                        // Only a place that still holds text is emptied and
                                                        // named.
                                                        held[p].clear();
                                                        went << names[p];
                                                    }
                                                return went;
                                            },
                                        .inputs = QStringLiteral("the sample data"),
                                        .again =
                                            [](const gv::StaleResultsWatch::Places &cleared) {
                                                // With "5.00" alone, place 1 was empty and did not
                                                // go, so the advice is to press "Result"; with
                                                // "5.00" and "120" both went, and the pick decides.
                                                return cleared.contains(1) ? QStringLiteral("Pick the load again.")
                                                                           : QStringLiteral("Press \"Result\" again.");
                                            },
                                    });
        form.show();
        // Set up before the typing so that it catches the box the new value raises.
        gv::MessageCapture boxes;
        sampleEditor.BeginGridEntry();
        QTest::keyClicks(sampleEditor.editor(), QStringLiteral("12"));
        QTest::keyClick(sampleEditor.editor(), Qt::Key_Return);
        // Stops the test here on a wrong count, since last() below needs a box.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.endsWith(QLatin1String(c.again))) << boxes.last().text.toStdString();
        EXPECT_EQ(held, QStringList({QString(), QString()}));
    }
}

} // namespace
