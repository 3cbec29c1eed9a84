#pragma once
// A form's Activate rule, run when the form becomes the active window at start or when another of the program's
// own windows (help, preview) was the last one active before it; never when a message box or other dialog over the
// form closes, nor when the user comes back to the form from another application, so typing meant for the control
// that had the focus stays there.
#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace gv {

class FormActivateRule : public QObject {
    Q_OBJECT
public:
    // Watches `form` (a top-level window) and runs `rule` on the activations above; owned by the form.
    FormActivateRule(QWidget *form, std::function<void()> rule);

    // Whether activation coming back from `from` runs the rule: a plain, non-modal window of the program.
    static bool returnsFromProgramWindow(const QWidget *from, const QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusWindowChanged(QWindow *window);
    void remember(QWidget *window);

    QWidget *m_form;
    std::function<void()> m_rule;
    // Whether the window active before the form was one of the program's own windows, judged while it was there:
    // a help or preview window is deleted as it closes, before the desktop gives the form back its activation.
    bool m_fromProgramWindow = false;
    bool m_started = false;
};

} // namespace gv
