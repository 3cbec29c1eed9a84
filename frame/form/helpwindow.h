#pragma once
// The help window: a narrow, tall window beside the form that shows one local HTML page.
#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace gv {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // caption "Help" for a test program, "Contact Us" for the launcher; page is a full file path.
    HelpWindow(const QString &caption, const QString &page, QWidget *parent = nullptr);
    QTextBrowser *browser() const { return m_browser; }
    QString page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTextBrowser *m_browser;
    QString m_page;
};

// The page of a test program's help code: folder "TextEdition/<code>HelpText/<code>HelpTextInput.htm".
QString helpPagePath(const QString &programFolder, const QString &helpCode);

// Shows the help window without blocking; a window still open is only brought to the front.
// The window is owned by the caller's slot and closes (and is deleted) when the user closes it.
void showHelpWindow(QPointer<HelpWindow> &slot, const QString &caption, const QString &page, QWidget *owner);

} // namespace gv
