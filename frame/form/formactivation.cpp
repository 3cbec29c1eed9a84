#include "frame/form/formactivation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace gv {

FormActivateRule::FormActivateRule(QWidget *form, std::function<void()> rule)
    : QObject(form), m_form(form), m_rule(std::move(rule))
{
    form->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FormActivateRule::focusWindowChanged);
}

bool FormActivateRule::returnsFromProgramWindow(const QWidget *from, const QWidget *form)
{
    if (!from || from == form || !from->isWindow())
        return false;
    // Message boxes, file and input dialogs and popups are part of the form's own work, not another window.
    if (qobject_cast<const QDialog *>(from) || from->isModal())
        return false;
    return from->windowType() == Qt::Window;
}

void FormActivateRule::focusWindowChanged(QWindow *window)
{
    // Leaving for another application (no focus window) keeps the last window of ours: a dialog that closes
    // through a moment without a focus window still counts as that dialog.
    if (window)
        remember(QApplication::activeWindow());
}

void FormActivateRule::remember(QWidget *window)
{
    if (window && window != m_form->window())
        m_fromProgramWindow = returnsFromProgramWindow(window, m_form);
}

bool FormActivateRule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::WindowDeactivate) {
        remember(QApplication::activeWindow()); // already the window taking over, when it is one of ours
    } else if (event->type() == QEvent::WindowActivate) {
        // The activation is delivered before the application reports its new focus window, so the flag still
        // tells of the window the user left.
        const bool run = !m_started || m_fromProgramWindow;
        m_started = true;
        m_fromProgramWindow = false;
        if (run && m_rule)
            m_rule();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gv
