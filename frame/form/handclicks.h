#pragma once
// A hand's press and release on a widget, and on the print preview's toolbar: a button's face, or a drop-down's
// arrow and then the entry in the menu it opens. For tests.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {

// A press and a release as a hand gives them: the press handled (and what it queued run) before the release comes.
inline void handClick(QWidget *widget, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QTest::qWait(20);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The area of a tool button a press lands on: its face (left of a drop-down's arrow) or the arrow opening its menu.
inline QRect toolButtonArea(QToolButton *button, QStyle::SubControl area)
{
    QStyleOptionToolButton opt;
    opt.initFrom(button);
    opt.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    if (button->popupMode() == QToolButton::MenuButtonPopup)
        opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    return button->style()->subControlRect(QStyle::CC_ToolButton, &opt, area, button);
}

// Whether a hand reaches `widget` at `at`: its window on the screen and nothing else in front of it there.
inline void expectInReach(QWidget *widget, QPoint at)
{
    QWidget *top = widget->window();
    ASSERT_TRUE(top->isVisible()) << widget->objectName().toStdString() << ": its window is not shown";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
    EXPECT_EQ(top->childAt(widget->mapTo(top, at)), widget) << widget->objectName().toStdString() << " is covered";
}

// A hand's click on the face of toolbar button `key` of a window.
inline void clickToolbarKey(QWidget *window, const QString &key)
{
    auto *button = window->findChild<QToolButton *>(key);
    ASSERT_TRUE(button) << "no toolbar button " << key.toStdString();
    const QPoint at = toolButtonArea(button, QStyle::SC_ToolButton).center();
    expectInReach(button, at);
    handClick(button, at);
}

// A drop-down entry chosen by hand: a press on the arrow of the toolbar button whose menu holds `entry`, then a press
// and a release on the entry in the menu shown.
inline void chooseToolbarEntry(QWidget *window, const QString &entry)
{
    QPointer<QToolButton> button;
    QAction *action = nullptr;
    for (QToolButton *b : window->findChildren<QToolButton *>())
        if (QMenu *m = b->menu())
            for (QAction *a : m->actions())
                if (a->objectName() == entry) {
                    button = b;
                    action = a;
                }
    ASSERT_TRUE(action) << "no drop-down entry " << entry.toStdString();
    QPointer<QMenu> menu = button->menu();
    const std::string owner = button->objectName().toStdString();
    const QPoint arrow = toolButtonArea(button, QStyle::SC_ToolButtonMenu).center();
    expectInReach(button, arrow);

    // The open menu may run its own event loop, so the entry is clicked from a timer once the menu shows; a menu the
    // click left open is closed so that loop ends.
    bool chosen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (chosen || !menu || !menu->isVisible())
            return;
        chosen = true;
        poll.stop();
        const QRect place = menu->actionGeometry(action);
        EXPECT_TRUE(menu->rect().contains(place)) << entry.toStdString() << " lies outside its menu";
        handClick(menu, place.center());
        EXPECT_FALSE(menu->isVisible()) << "the menu stayed open after " << entry.toStdString();
        if (menu->isVisible())
            menu->close();
    });
    poll.start();
    QTest::mousePress(button, Qt::LeftButton, {}, arrow);
    for (int i = 0; i < 200 && !chosen; ++i)
        QTest::qWait(10);
    poll.stop();
    EXPECT_TRUE(chosen) << "the menu of " << owner << " did not open";
    if (button)
        QTest::mouseRelease(button, Qt::LeftButton, {}, arrow);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace gv
