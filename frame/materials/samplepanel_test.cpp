/*
 * Checks the panel on a bare page with three specimens: stepping through the selector, then the
 * state after a reset and the way presses reach the form. Mouse presses are imitated by emitting
 * the overlay's signal, which runs the panel's handler at once.
 */
#include "frame/materials/samplepanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace gv {
namespace {

struct SpecimenPanel : ::testing::Test {
    // Declared before the panel, which is built on it, and so destroyed after it.
    QWidget page;
    SpecimenGraphPanel panel{&page, 3};
    SpecimenPanel()
    {
        panel.buildSelector(&page, {QRect(6240, 4275, 3385, 615), QRect(120, 210, 1250, 300),
                                    QRect(2760, 210, 240, 300), QPoint(3000, 210)});
    }
};

TEST_F(SpecimenPanel, SelectorStepsWithinOneToThreeAndRefusesWhatIsNotOffered)
{
    struct Case {
        QString shown;
        int by;
        bool stepped;
        QString after;
    };
    // Both ends refuse to step outward, and an empty box refuses and stays empty.
    const Case cases[] = {{"1", -1, false, "1"}, {"1", +1, true, "2"}, {"2", -1, true, "1"},
                          {"3", +1, false, "3"}, {"3", -1, true, "2"}, {"", +1, false, ""}};
    for (const Case &c : cases) {
        panel.numberBox()->setText(c.shown);
        EXPECT_EQ(panel.stepSpecimen(c.by), c.stepped) << c.shown.toStdString() << " by " << c.by;
        EXPECT_EQ(panel.numberBox()->text(), c.after);
    }
    panel.numberBox()->setText("1");
    // 2 is within the count, so the refusal comes from `offered` alone.
    EXPECT_FALSE(panel.stepSpecimen(+1, [](int n) { return n != 2; }));
    EXPECT_EQ(panel.specimen(), 1);
    // txtNo takes only a digit of 1 to 3.
    panel.numberBox()->clear();
    // Typed keys pass the validator, unlike setText, so the 4 is dropped and the empty box reads
    // as 0.
    QTest::keyClicks(panel.numberBox(), "4");
    EXPECT_EQ(panel.specimen(), 0);
}

TEST_F(SpecimenPanel, ResetShowsSpecimenOneUnplottedAndPressesPassOnlyWhenNotDrawing)
{
    panel.numberBox()->setText("3");
    SpecimenReadings points;
    points.points = {{QStringLiteral("0.1"), QStringLiteral("100")}};
    // With the default axes the x step is 0.1 / 6 + 0.02, written 0.04, and y 100 falls in the 500
    // band. Both steps are positive, which makes the scale plotted.
    points.largestX = 0.1;
    panel.plot(points, ReferenceLine{}, SpecimenGraphOptions{});
    EXPECT_TRUE(panel.scale().plotted);
    panel.reset();
    EXPECT_EQ(panel.specimen(), 1);
    EXPECT_FALSE(panel.scale().plotted);
    EXPECT_FALSE(panel.curve());
    EXPECT_TRUE(panel.smoothMessage().isEmpty());

    QSignalSpy presses(&panel, &SpecimenGraphPanel::pressed);
    emit panel.overlay()->pressed(Qt::LeftButton, QPointF(100, 200));
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses[0][0].toPointF(), QPointF(100, 200));
    // Drawing: a left press starts the line and is passed on; a right press only stops it.
    panel.drawCheck()->setChecked(true);
    emit panel.overlay()->pressed(Qt::LeftButton, QPointF(300, 400));
    EXPECT_EQ(presses.size(), 2);
    EXPECT_TRUE(panel.pick().markerShown(1));
    emit panel.overlay()->pressed(Qt::RightButton, QPointF(500, 600));
    EXPECT_EQ(presses.size(), 2);
}

} // namespace
} // namespace gv
