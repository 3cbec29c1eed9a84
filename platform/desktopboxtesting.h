#pragma once
// Boxes as a desktop shows them, for tests: each one modal over its window, made the active window so it takes the
// focus from the control pressed, and closed with its button a moment later.
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace gv {

// Shows every box on the screen while it lives, as above, and records the texts shown.
class DesktopBoxes {
public:
    // How the box is closed: accepted at once, or by a hand's press and release on its default button (the mouse
    // then stands released, as after any click the user gives a box).
    enum class ClosedBy { Accept, Click };
    explicit DesktopBoxes(ClosedBy closedBy = ClosedBy::Accept)
    {
        m_previous = Messages::setHandler([this, closedBy](const Messages::Box &box) {
            shown << box.text;
            if (box.note) // said on the status bar: no box to close
                return Messages::Answer::Ok;
            const auto dialog = Messages::dialog(box.owner, box.title, box.text, box.icon, box.buttons, box.rows);
            QMessageBox *d = dialog.get();
            QTimer::singleShot(20, d, [d] {
                QApplication::setActiveWindow(d);
                d->setFocus();
            });
            QTimer::singleShot(150, d, [d, closedBy] {
                QAbstractButton *button = d->defaultButton();
                if (!button && !d->buttons().isEmpty())
                    button = d->buttons().first();
                if (closedBy == ClosedBy::Accept || !button) {
                    d->accept();
                    return;
                }
                // Through the box's window, as the desktop delivers a click: the application's mouse state follows it.
                const QPoint at = button->mapTo(d, button->rect().center());
                QTest::mousePress(d->windowHandle(), Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
                QTest::mouseRelease(d->windowHandle(), Qt::LeftButton, {}, at);
            });
            d->exec();
            return Messages::defaultAnswer(box.buttons);
        });
    }
    ~DesktopBoxes() { Messages::setHandler(m_previous); }
    DesktopBoxes(const DesktopBoxes &) = delete;
    DesktopBoxes &operator=(const DesktopBoxes &) = delete;
    QStringList shown;

private:
    Messages::Handler m_previous;
};

} // namespace gv
