#pragma once
// The one way every program shows a message box and gets its answer. Tests install a capture that records
// each box and answers it without showing anything.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QObject;
class QWidget;

namespace gv {

class Messages {
public:
    enum class Icon { None, Information, Critical, Warning, Question, Exclamation = Warning };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    // One box as the program asked for it.
    struct Box {
        QString title;
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        QWidget *owner = nullptr; // the window the box stands over
        int rows = 0; // the rows the text may take before the rest goes behind "Show Details..."; 0: the screen's
        // Said on the owner window's status bar rather than in a box, so typing goes on: a note that takes no keys
        // (results cleared by a change, not a value refused). It answers OK.
        bool note = false;
    };
    using Handler = std::function<Answer(const Box &)>;

    // Shows a modal box over the parent's window, or over a window of its own the user works in (a preview the
    // form opened), and returns the button pressed (an empty title shows the program's name); an installed handler
    // answers instead.
    static Answer show(QWidget *parent, const QString &title, const QString &text, Icon icon = Icon::None,
                       Buttons buttons = Buttons::Ok);
    // The window a box (or a progress) asked for from `parent` stands over: the parent's window, or a window it
    // opened that the user works in (a preview whose "Print" runs the form's routine); the active window without a
    // parent.
    static QWidget *ownerFor(QWidget *parent);
    // The same over the active window.
    static Answer show(const QString &title, const QString &text, Icon icon = Icon::None,
                       Buttons buttons = Buttons::Ok);
    // One "Warning" (or a box of the title given) listing `lines`, one a line and each once, in at most kWarningRows
    // rows: the lines past them behind "Show Details..."; nothing when there are none.
    static void warn(QWidget *parent, const QStringList &lines, const QString &title = QStringLiteral("Warning"));
    static constexpr int kWarningRows = 5;
    // How long a note stays on the status bar, unless another message takes its place first.
    static constexpr int kNoteMs = 15000;

    // The box show() puts on the screen, over `owner`, not yet shown. A text taller than the screen leaves room for
    // the buttons: the box shows its first lines and an "and N more lines" line, and holds the whole text, to scroll
    // through and copy, behind "Show Details...".
    // With `rows`, the text takes at most that many rows as well.
    static std::unique_ptr<QMessageBox> dialog(QWidget *owner, const QString &title, const QString &text, Icon icon,
                                               Buttons buttons, int rows = 0);

    // Shows the box on the screen, whatever the display, and waits for its answer; a box closed without a button
    // (or ended with the program) answers the set's way out: Cancel, No or the lone OK.
    static Answer ask(const Box &box);
    // The box shown as show() shows it, as the program asked for it.
    static Answer show(QWidget *parent, Box box);
    // Once the program is ending at the desktop's request, every box is answered with its way out without being
    // shown or handled: nothing more is asked.
    static void setEnding(bool ending);
    static bool ending();
    // Calls `seen` with every box asked for while `context` lives, before it is shown or handled.
    static void watch(QObject *context, std::function<void(const Box &)> seen);
    // Installs the handler that answers every box (none restores the dialogs); returns the previous one.
    static Handler setHandler(Handler handler);
    // The first button of the set: OK, or Yes.
    static Answer defaultAnswer(Buttons buttons);
    // The set's way out, as a box closed without a button answers: Cancel, No, or the lone OK.
    static Answer wayOut(Buttons buttons);
};

// Records every box shown while it lives and answers each with the next queued answer, else the default.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // Queues the answer for the next box not yet answered.
    void queue(Messages::Answer answer) { m_answers.push_back(answer); }
    // Boxes shown so far, oldest first.
    const std::vector<Messages::Box> &boxes() const { return m_boxes; }
    int count() const { return int(m_boxes.size()); }
    // The latest box; an empty box when none was shown.
    Messages::Box last() const { return m_boxes.empty() ? Messages::Box{} : m_boxes.back(); }
    void clear() { m_boxes.clear(); }

private:
    std::vector<Messages::Box> m_boxes;
    std::deque<Messages::Answer> m_answers;
    Messages::Handler m_previous;
};

} // namespace gv
