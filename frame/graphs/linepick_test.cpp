/*
 * Drives a line picker with presses, moves, marker drags and a fix, and reads back its markers and
 * lines after the steps. A test builds its own picker, so no state passes from one to the next.
 * Within a test the order counts: the first left press sets the start, the second sets the end and
 * keeps the line, and a right press stops the following.
 */
#include "frame/graphs/linepick.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(LinePick, DrawingALineShowsBothMarkersAndFollowsTheMouse)
{
    LinePick p;
    EXPECT_TRUE(p.mouseDown(Qt::LeftButton, QPointF(100, 3000)));
    EXPECT_TRUE(p.markerShown(1));
    EXPECT_EQ(p.markerCentre(1), QPointF(100, 3000));
    p.mouseMove(QPointF(400, 1500));
    ASSERT_TRUE(p.liveLine());
    EXPECT_EQ(*p.liveLine(), QLineF(QPointF(100, 3000), QPointF(400, 1500)));
    EXPECT_TRUE(p.mouseDown(Qt::LeftButton, QPointF(400, 1500)));
    EXPECT_TRUE(p.markerShown(2));
    EXPECT_EQ(p.markerCentre(2), QPointF(400, 1500));
    // The first press only starts the line; the second one keeps it, so two presses give one kept
    // line, not two.
    EXPECT_EQ(p.keptLines().size(), 1);
    // A right press stops the line and picks nothing.
    EXPECT_FALSE(p.mouseDown(Qt::RightButton, QPointF(10, 10)));
    EXPECT_FALSE(p.armed());
    // A move after the stop must change nothing: an end that still followed the mouse would read
    // (1000, 1000) here.
    p.mouseMove(QPointF(1000, 1000));
    EXPECT_EQ(p.lineEnd(), QPointF(400, 1500));
}

TEST(LinePick, DraggingAMarkerMovesItAndTheLineEnd)
{
    LinePick p;
    p.mouseDown(Qt::LeftButton, QPointF(100, 3000));
    p.mouseDown(Qt::LeftButton, QPointF(400, 1500));
    p.mouseDown(Qt::RightButton, QPointF());
    // (420, 1480) is 20 off marker 2 in both directions and still hits it; (520, 1500) is 120 off
    // in X and hits nothing, which is answered with 0.
    EXPECT_EQ(p.markerAt(QPointF(420, 1480)), 2);
    EXPECT_EQ(p.markerAt(QPointF(520, 1500)), 0);
    p.markerDown(2, Qt::LeftButton);
    p.mouseMove(QPointF(500, 1200));
    EXPECT_EQ(p.markerCentre(2), QPointF(500, 1200));
    EXPECT_EQ(*p.liveLine(), QLineF(QPointF(100, 3000), QPointF(500, 1200)));
    // A right press on the marker lets it go, so the move to (900, 900) leaves it at (500, 1200).
    p.markerDown(2, Qt::RightButton);
    p.mouseMove(QPointF(900, 900));
    EXPECT_EQ(p.markerCentre(2), QPointF(500, 1200));
    p.markerDown(1, Qt::LeftButton);
    p.mouseMove(QPointF(150, 2900));
    EXPECT_EQ(p.markerCentre(1), QPointF(150, 2900));
    EXPECT_EQ(p.lineStart(), QPointF(150, 2900));
}

TEST(LinePick, FixingHidesTheMarkersAndKeepsTheLineBetweenThem)
{
    LinePick p;
    p.mouseDown(Qt::LeftButton, QPointF(100, 3000));
    p.mouseDown(Qt::LeftButton, QPointF(400, 1500));
    p.fix();
    EXPECT_FALSE(p.markerShown(1));
    EXPECT_FALSE(p.markerShown(2));
    EXPECT_EQ(*p.fixedLine(), QLineF(QPointF(100, 3000), QPointF(400, 1500)));
    // A hidden marker cannot be hit, even exactly at its centre.
    EXPECT_EQ(p.markerAt(QPointF(100, 3000)), 0);
    // A replot keeps the markers where they were (the fit reads them) and drops what was drawn.
    p.reset(QPointF(1, 2), QPointF(3, 4));
    EXPECT_FALSE(p.fixedLine());
    EXPECT_EQ(p.markerCentre(2), QPointF(400, 1500));
    EXPECT_EQ(p.lineStart(), QPointF(1, 2));
}

TEST(LinePick, NewMarkersStandAtOneStrain)
{
    const LinePick p;
    EXPECT_EQ(p.markerCentre(1).x(), p.markerCentre(2).x());
}

} // namespace
} // namespace gv
