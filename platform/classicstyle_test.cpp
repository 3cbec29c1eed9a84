#include "platform/classicstyle.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>
#include <memory>

namespace gv {
namespace {

QImage render(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// The first row, from the top, whose pixel in column x differs from the widget's background in row `below`.
int firstLineRow(const QImage &image, int x, int below)
{
    const QRgb background = image.pixel(x, below);
    for (int y = 0; y < below; ++y)
        if (image.pixel(x, y) != background && image.pixel(x, y) != image.pixel(x, 0))
            return y;
    return -1;
}

// A group's frame line runs where Fusion's ran, titled or not, so that no title is struck through and nothing
// laid out inside the group moves.
TEST(ClassicFrameStyle, GroupFrameRunsWhereFusionsDid)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ClassicFrameStyle classic;
    for (const QString &title : {QString(), QStringLiteral("Sample data")}) {
        for (int points : {8, 14}) {
            QGroupBox box(title);
            QFont font = box.font();
            font.setPointSize(points);
            box.setFont(font);
            box.resize(200, 120);
            box.setStyle(fusion.get());
            const int fusionRow = firstLineRow(render(box), 150, 100);
            box.setStyle(&classic);
            const int classicRow = firstLineRow(render(box), 150, 100);
            ASSERT_GT(fusionRow, 0);
            EXPECT_EQ(classicRow, fusionRow) << title.toStdString() << " " << points << " pt";
            box.setStyle(nullptr);
        }
    }
}

// A text box is sunken: its outer top-left line is darker than its outer bottom-right line, and its text area is
// the same as under Fusion.
TEST(ClassicFrameStyle, TextBoxIsSunkenWithFusionsTextArea)
{
    ClassicFrameStyle classic;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QLineEdit box;
    box.resize(120, 24);
    box.setStyle(fusion.get());
    const QRect fusionText = box.contentsRect();
    box.setStyle(&classic);
    EXPECT_EQ(box.contentsRect(), fusionText);
    const QImage image = render(box);
    EXPECT_LT(qGray(image.pixel(60, 0)), qGray(image.pixel(60, 23)));
    EXPECT_LT(qGray(image.pixel(0, 12)), qGray(image.pixel(119, 12)));
    box.setStyle(nullptr);
}

// A button shows when it has the focus, whether a key or a click gave it: a dotted line inside its face.
TEST(ClassicFrameStyle, AButtonWithTheFocusShowsIt)
{
    ClassicFrameStyle classic;
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Calculate"), &window);
    auto *other = new QPushButton(QStringLiteral("Stop"), &window);
    for (QPushButton *b : {button, other})
        b->setStyle(&classic);
    button->setGeometry(10, 10, 100, 30);
    other->setGeometry(10, 50, 100, 30);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::MouseFocusReason);
    const QImage plain = render(*button);
    button->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = render(*button);
    int marked = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            marked += plain.pixel(x, y) != focused.pixel(x, y);
    EXPECT_GT(marked, 60) << "no focus line inside the face";
    for (QPushButton *b : {button, other})
        b->setStyle(nullptr);
}

// A tab control's page is raised (light above, dark below), and the chosen tab runs into it: under the tab the
// page's top line is not drawn, beside it it is.
TEST(ClassicFrameStyle, TabPageIsRaisedAndTheChosenTabRunsIntoIt)
{
    ClassicFrameStyle classic;
    QTabWidget tabs;
    tabs.setStyle(&classic);
    tabs.addTab(new QWidget, QStringLiteral("Data Monitor(No.1)"));
    tabs.addTab(new QWidget, QStringLiteral("Summary"));
    tabs.resize(400, 200);
    tabs.setCurrentIndex(1);
    tabs.setAttribute(Qt::WA_DontShowOnScreen);
    tabs.show(); // lays the tabs out
    const QImage image = render(tabs);
    const QPalette pal = tabs.palette();
    const QRgb light = pal.color(QPalette::Light).rgb(), shadow = pal.color(QPalette::Shadow).rgb();
    // The page's top and bottom lines, found in a column right of the tabs.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (top < 0 && image.pixel(390, y) == light)
            top = y;
        if (image.pixel(390, y) == shadow)
            bottom = y;
    }
    ASSERT_GT(top, 0);
    ASSERT_GT(bottom, top + 100);
    const QRect chosen = tabs.tabBar()->tabRect(1).translated(tabs.tabBar()->pos());
    const QRect other = tabs.tabBar()->tabRect(0).translated(tabs.tabBar()->pos());
    EXPECT_EQ(image.pixel(other.center().x(), top), light);
    EXPECT_NE(image.pixel(chosen.center().x(), top), light);
    EXPECT_EQ(image.pixel(chosen.center().x(), bottom), shadow);
    // The chosen tab stands higher than the other.
    EXPECT_EQ(image.pixel(chosen.center().x(), chosen.top()), light);
    EXPECT_NE(image.pixel(other.center().x(), other.top()), light);
    tabs.setStyle(nullptr);
}

// The scroll bar's arrows point away from its box: the arrow of the top button is narrow at its top and wide at its
// bottom, the bottom button's the other way round; they sit where Fusion puts the buttons.
TEST(ClassicFrameStyle, ScrollBarArrowsPointOutwards)
{
    ClassicFrameStyle classic;
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&classic);
    bar.setRange(0, 100);
    bar.resize(bar.sizeHint().width(), 200);
    const QImage image = render(bar);
    const QRgb ink = bar.palette().color(QPalette::ButtonText).rgb();
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 100;
    // The rows of `button` holding arrow ink, with how many inked pixels each.
    auto inkRows = [&](QStyle::SubControl button) {
        const QRect r = classic.subControlRect(QStyle::CC_ScrollBar, &option, button, &bar);
        QList<int> widths;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            int n = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) == ink;
            if (n > 0)
                widths << n;
        }
        return widths;
    };
    const QList<int> up = inkRows(QStyle::SC_ScrollBarSubLine);
    const QList<int> down = inkRows(QStyle::SC_ScrollBarAddLine);
    ASSERT_GE(up.size(), 2);
    ASSERT_GE(down.size(), 2);
    EXPECT_LT(up.first(), up.last());
    EXPECT_GT(down.first(), down.last());
    bar.setStyle(nullptr);
}

} // namespace
} // namespace gv
