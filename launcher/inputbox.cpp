/*
 * Sends each question to the handler in one process-wide slot, or to a modal dialog when the slot
 * is empty. InputCapture takes the slot while it lives and then restores the previous handler, so
 * nested captures must end in reverse order.
 */
#include "launcher/inputbox.h"

#include <QInputDialog>

namespace gv {

namespace {
InputBox::Handler &handlerSlot()
{
    static InputBox::Handler handler;
    return handler;
}
} // namespace

QString InputBox::ask(QWidget *parent, const QString &prompt, const QString &title)
{
    if (handlerSlot())
        return handlerSlot()({prompt, title}).value_or(QString());
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    // Cancel and an empty entry look the same to the caller.
    return ok ? text : QString();
}

InputBox::Handler InputBox::setHandler(Handler handler)
{
    return std::exchange(handlerSlot(), std::move(handler));
}

InputCapture::InputCapture()
{
    m_previous = InputBox::setHandler([this](const InputBox::Request &r) -> std::optional<QString> {
        m_requests.push_back(r);
        if (m_next < m_answers.size())
            return m_answers[m_next++];
        return std::nullopt;
    });
}

InputCapture::~InputCapture()
{
    InputBox::setHandler(std::move(m_previous));
}

} // namespace gv
