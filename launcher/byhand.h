#pragma once
// Test helpers that work the launcher's windows as a user does: mouse presses and releases on tree nodes, list
// entries, grid cells, buttons and menus, keys typed into boxes, with the events processed after each.
#include "platform/grid.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace gv::byhand {

inline void settle()
{
    QCoreApplication::processEvents();
}

// Opens the item's closed parents by their arrows, then clicks the item's text.
inline void clickNode(QTreeWidget *tree, QTreeWidgetItem *item)
{
    QList<QTreeWidgetItem *> parents;
    for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        parents.prepend(up);
    auto show = [&](QTreeWidgetItem *at) {
        tree->scrollToItem(at);
        tree->horizontalScrollBar()->setValue(0);
        settle();
        return tree->visualItemRect(at);
    };
    for (QTreeWidgetItem *up : parents)
        if (!up->isExpanded()) {
            const QRect r = show(up);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              QPoint(r.left() - tree->indentation() / 2, r.center().y()));
            settle();
        }
    const QRect r = show(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 6, r.center().y()));
    settle();
}

// Clicks (or double-clicks) the list entry of this text; false when the list does not show it.
inline bool clickEntry(QListWidget *list, const QString &text, bool twice = false)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list->scrollToItem(found.first());
    settle();
    // The list may have read its folder again meanwhile (another program changed it): its entries are new ones.
    const auto still = list->findItems(text, Qt::MatchExactly);
    if (still.isEmpty())
        return false;
    const QPoint at = list->visualItemRect(still.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) { // the second press comes as the double click, then its release
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }
    settle();
    return true;
}

// Clicks the row of a tree list whose first column has this text; false when it is not listed.
inline bool clickRow(QTreeWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly, 0);
    if (found.isEmpty())
        return false;
    list->scrollToItem(found.first());
    settle();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    settle();
    return true;
}

inline void press(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// Clicks into the box, selects what it holds with Ctrl+A, deletes it and types the text.
inline void type(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    settle();
}

inline void clickCell(ReadingsGrid *grid, int row, int col)
{
    const QRect cell = grid->cellGeometry(row, col).translated(-grid->viewport()->pos());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
}

// Opens the menu from the menu bar and clicks its entry of this object name; false when the menu has none.
inline bool chooseMenu(QMenuBar *bar, QMenu *menu, const char *entry)
{
    QAction *chosen = nullptr;
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String(entry))
            chosen = a;
    if (!chosen)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    settle();
    if (!menu->isVisible())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    settle();
    return true;
}

} // namespace gv::byhand
