/*
 * Builds a separate window whose text browser shows one local HTML file, or a plain message when
 * that file does not exist. Positions and sizes are written in twips and pass through px().
 * showHelpWindow creates and places the window only while the caller's QPointer is null; closing
 * the window deletes it, which clears that pointer, so the next call builds a new one.
 */
#include "frame/form/helpwindow.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

namespace gv {

namespace {
constexpr int kTwipsPerPixel = 15;
int px(int twips)
{
    // Integer division drops the remainder: 100 twips become 6 pixels, not 6.67.
    return twips / kTwipsPerPixel;
}
} // namespace

HelpWindow::HelpWindow(const QString &caption, const QString &page, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_browser(new QTextBrowser(this)),
      m_page(page)
{
    setObjectName(QStringLiteral("frmBrowser1"));
    // Without this, closing would only hide the window and the caller's slot would stay set.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    m_browser->setObjectName(QStringLiteral("brwWebBrowser"));
    m_browser->setOpenExternalLinks(true);
    setGeometry(px(9015), px(405), px(2970), px(8535));
    m_browser->setGeometry(px(45), px(15), px(2880), px(8415));
    if (QFileInfo(page).isFile())
        m_browser->setSource(QUrl::fromLocalFile(page));
    else
        m_browser->setPlainText(QStringLiteral("The help page \"%1\" was not found.").arg(page));
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The browser stays 100 twips inside the window's inner area, never below 0.
    m_browser->setGeometry(px(45), px(15), std::max(0, width() - px(100)), std::max(0, height() - px(100)));
}

QString helpPagePath(const QString &programFolder, const QString &helpCode)
{
    return programFolder + QStringLiteral("TextEdition/%1HelpText/%1HelpTextInput.htm").arg(helpCode);
}

void showHelpWindow(QPointer<HelpWindow> &slot, const QString &caption, const QString &page, QWidget *owner)
{
    // While the slot is set, this call's caption, page and owner are ignored and the window is not
    // moved.
    if (!slot) {
        slot = new HelpWindow(caption, page, owner);
        // Beside the form, right of what it lays out (its buttons and toolbar), as far as the screen reaches; a
        // window with no laid-out content keeps the help window's own place.
        const auto *main = owner ? qobject_cast<const QMainWindow *>(owner->window()) : nullptr;
        if (const QWidget *content = main ? main->centralWidget() : nullptr; content && content->minimumWidth() > 0) {
            const QRect screen = main->screen()->availableGeometry();
            const QPoint at = content->mapToGlobal(QPoint(content->minimumWidth(), 0));
            const QRect frame = slot->frameGeometry();
            // std::clamp needs its upper bound not below its lower one, hence the inner max: a
            // frame wider than the screen starts at the left edge. QRect::right() is left + width
            // - 1, so 1 is added back: on a screen from 0 to 1919, a 198 pixel frame starts at
            // 1722 at most.
            const int x = std::clamp(at.x() + px(120), screen.left(),
                                     std::max(screen.left(), screen.right() + 1 - frame.width()));
            const int y = std::clamp(main->geometry().top(), screen.top(),
                                     std::max(screen.top(), screen.bottom() + 1 - frame.height()));
            slot->move(x, y);
        }
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

} // namespace gv
