#pragma once
// A control reached as a hand reaches it: its window on the screen, the tab page holding it brought forward by a
// click on its tab, then a press and a release on it.
#include "programs/checks/formtesting.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace gv {

// Shows a window as the program opens it: on the screen and active.
inline void showWindow(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

// A hand's click on the tab at `index`.
inline void clickTab(QTabWidget *tabs, int index)
{
    handClick(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
}

// Brings the page holding `widget` to the front of every tab control around it, by a click on its tab.
inline void showPageOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (!tabs)
            continue;
        const int index = tabs->indexOf(w);
        if (index >= 0 && tabs->currentIndex() != index)
            clickTab(tabs, index);
    }
}

// A hand's click on a control of a window on the screen, its page brought forward first; a control still out of
// sight fails the test, since no hand could press it.
inline void handClickShown(QWidget *widget)
{
    ASSERT_TRUE(widget);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget->window())) << widget->objectName().toStdString();
    showPageOf(widget);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is out of sight";
    handClick(widget);
}

// The place of one part of a scroll bar (an arrow, the trough beside the handle) as its style lays it out.
inline QRect scrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

} // namespace gv
