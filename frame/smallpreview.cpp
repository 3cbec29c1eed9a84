/*
 * Builds the two toolbar layouts and runs the preview window that uses them. ShowSmallPreview
 * connects the window's signals: button keys go through PreviewToolbarClick, and menu keys pick a
 * page routine. The keys differ between the layouts ("mn3" prints in one and closes in the other),
 * so a click is compared with the toolbar's own keys and not with fixed ones.
 */
#include "frame/smallpreview.h"

namespace gv {

SmallPreviewToolbar menuPreviewToolbar(const QString &menuCaption, const QList<QPair<QString, QString>> &entries)
{
    return {{{QStringLiteral("Page 1"), QStringLiteral("mn1"), {}},
             {menuCaption, QStringLiteral("mn2"), entries},
             {QStringLiteral("Print"), QStringLiteral("mn3"), {}},
             {QStringLiteral("Close"), QStringLiteral("mn4"), {}}},
            QStringLiteral("mn1"),
            QStringLiteral("mn3"),
            QStringLiteral("mn4")};
}

SmallPreviewToolbar plainPreviewToolbar(const QString &pageCaption)
{
    return {{{pageCaption, QStringLiteral("mn1"), {}},
             {QStringLiteral("Print"), QStringLiteral("mn2"), {}},
             {QStringLiteral("Close"), QStringLiteral("mn3"), {}}},
            QStringLiteral("mn1"),
            QStringLiteral("mn2"),
            QStringLiteral("mn3")};
}

bool PreviewToolbarClick(PreviewWindow &window, const SmallPreviewToolbar &toolbar, const QString &key,
                         const std::function<void()> &print)
{
    if (key == toolbar.pageKey) {
        window.showFirstPage();
    } else if (key == toolbar.printKey) {
        // Without a print routine the key still counts as handled, and the result is true.
        if (print)
            print();
    } else if (key == toolbar.closeKey) {
        window.close();
    } else {
        return false;
    }
    return true;
}

PreviewWindow *ShowSmallPreview(QPointer<PreviewWindow> &window, Database &project, const SmallPreviewToolbar &toolbar,
                                const SmallPreviewPages &pages, QWidget *parent, const PageMetrics &page)
{
    // The QPointer turns null once the window is deleted, so the next call builds a new one; until
    // then the other arguments are ignored.
    if (window) {
        window->raise();
        window->activateWindow();
        return window;
    }
    window = new PreviewWindow(project, toolbar.buttons, pages.firstPage, QStringLiteral("Print Preview"), page,
                               parent);
    PreviewWindow *w = window;
    // The lambdas hold copies, so the caller's toolbar and pages need not outlive this call; w as
    // the context ends the connections with the window.
    QObject::connect(w, &PreviewWindow::buttonClicked, w, [w, toolbar, print = pages.print](const QString &key) {
        PreviewToolbarClick(*w, toolbar, key, print);
    });
    QObject::connect(w, &PreviewWindow::menuClicked, w, [w, menu = pages.menuPages](const QString &key) {
        for (const auto &entry : menu)
            if (entry.first == key) {
                w->showPage(entry.second);
                return;
            }
    });
    w->LoadPreviewBrands();
    w->showMaximized();
    return w;
}

} // namespace gv
