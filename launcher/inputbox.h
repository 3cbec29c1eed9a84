#pragma once
// The one way the launcher asks for a line of text. Tests install a handler that answers without a dialog.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace gv {

class InputBox {
public:
    // The prompt, the title and the box's default text, as the program asked for them.
    struct Request {
        QString prompt;
        QString title;
    };
    // An answer, or no value for Cancel.
    using Handler = std::function<std::optional<QString>(const Request &)>;

    // Shows a modal input box; returns the typed text, or empty text when cancelled.
    static QString ask(QWidget *parent, const QString &prompt, const QString &title);
    // Installs the handler that answers every box (none restores the dialog); returns the previous one.
    static Handler setHandler(Handler handler);
};

// Answers every input box with the next queued text (Cancel when none is queued) and records the requests.
class InputCapture {
public:
    InputCapture();
    ~InputCapture();
    InputCapture(const InputCapture &) = delete;
    InputCapture &operator=(const InputCapture &) = delete;

    void queue(const QString &answer) { m_answers.push_back(answer); }
    void queueCancel() { m_answers.push_back(std::nullopt); }
    const std::vector<InputBox::Request> &requests() const { return m_requests; }

private:
    std::vector<InputBox::Request> m_requests;
    std::vector<std::optional<QString>> m_answers;
    size_t m_next = 0;
    InputBox::Handler m_previous;
};

} // namespace gv
