#pragma once
// The toolbar of a test form: four small buttons (help, save, print, exit) with their Thai tooltips,
// told apart by their position counted from 1.
#include <QStringList>
#include <QWidget>

namespace gv {

class TestToolbar : public QWidget {
    Q_OBJECT
public:
    // The toolbar named "tblMenu" at (x, y) twips of its parent, 1695 x 390 twips; `helpTip` replaces the help
    // button's usual tooltip when it is not empty, and `tips` (four texts, by position) all four when given.
    TestToolbar(int x, int y, QWidget *parent, const QString &helpTip = QString(), const QStringList &tips = {});

signals:
    // A button was clicked: 1 help, 2 save, 3 print, 4 exit.
    void buttonClicked(int index);
};

} // namespace gv
