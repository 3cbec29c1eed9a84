/*
 * Builds the button sets for print preview windows, opens or brings forward such a window, and
 * turns its button and menu signals into page drawing, printing or closing. A toolbar carries its
 * buttons together with the keys of its commands, so a click is resolved against that toolbar's
 * own keys and not against fixed ones. The Show functions for one page, two pages and specimens
 * only fill a page set and choose a toolbar; ShowSmallPreview then does the opening and connects
 * the signals to the click handlers. The caller's QPointer decides between opening and bringing
 * forward, so the caller must keep it between calls.
 */
#include "frame/pages/smallpreview.h"

#include <QPointer>

namespace gv {

namespace {

PreviewButton plainButton(const QString &caption, const char *key)
{
    return {caption, QString::fromLatin1(key), {}};
}

// A key matches only a command the toolbar has; the comparison is exact, case and blanks included.
bool isKey(const QString &key, const QString &commandKey)
{
    // Without the empty test, an empty key would match a command the toolbar lacks, such as the
    // page key of the page-menu toolbar.
    return !commandKey.isEmpty() && key == commandKey;
}

} // namespace

SmallPreviewToolbar menuPreviewToolbar(const QString &menuCaption, const QList<QPair<QString, QString>> &entries)
{
    // After the buttons come the page, print, close and other-page keys, in the order the struct
    // declares them. All four are plain strings, so a swapped pair would still compile and
    // misroute clicks. mn2 is in none of them: its button only carries the entries.
    return {{plainButton(QStringLiteral("Page 1"), "mn1"),
             {menuCaption, QStringLiteral("mn2"), entries},
             plainButton(QStringLiteral("Print"), "mn3"),
             plainButton(QStringLiteral("Close"), "mn4")},
            QStringLiteral("mn1"),
            QStringLiteral("mn3"),
            QStringLiteral("mn4"),
            {}};
}

SmallPreviewToolbar plainPreviewToolbar(const QString &pageCaption)
{
    // Print is mn2 here but mn3 on the four-button toolbars, so a click must be resolved with the
    // toolbar the window was opened with.
    return {{plainButton(pageCaption, "mn1"), plainButton(QStringLiteral("Print"), "mn2"),
             plainButton(QStringLiteral("Close"), "mn3")},
            QStringLiteral("mn1"),
            QStringLiteral("mn2"),
            QStringLiteral("mn3"),
            {}};
}

SmallPreviewToolbar pageMenuPreviewToolbar(int pageCount)
{
    QList<QPair<QString, QString>> entries;
    // A count of 2 gives mnPage1 and mnPage2; zero or less gives no entries. The caller's
    // menuPages must use these same keys, or choosing an entry draws nothing.
    for (int k = 1; k <= pageCount; ++k)
        entries.append({QStringLiteral("Page %1").arg(k), QStringLiteral("mnPage%1").arg(k)});
    // The "Page " button itself draws nothing: it has no page key.
    return {{{QStringLiteral("Page "), QStringLiteral("mn1"), entries},
             plainButton(QStringLiteral("Graph"), "mn2"),
             plainButton(QStringLiteral("Print"), "mn3"),
             plainButton(QStringLiteral("Close"), "mn4")},
            {},
            QStringLiteral("mn3"),
            QStringLiteral("mn4"),
            QStringLiteral("mn2")};
}

SmallPreviewToolbar twoPagePreviewToolbar(const QString &page1Caption, const QString &page2Caption)
{
    return {{plainButton(page1Caption, "mn1"), plainButton(page2Caption, "mn2"),
             plainButton(QStringLiteral("Print"), "mn3"), plainButton(QStringLiteral("Close"), "mn4")},
            QStringLiteral("mn1"),
            QStringLiteral("mn3"),
            QStringLiteral("mn4"),
            QStringLiteral("mn2")};
}

PreviewAction PreviewToolbarClick(PreviewWindow &window, const SmallPreviewToolbar &toolbar,
                                  const SmallPreviewPages &pages, const QString &key)
{
    if (isKey(key, toolbar.pageKey)) {
        window.showFirstPage();
        return PreviewAction::FirstPage;
    }
    if (isKey(key, toolbar.otherPageKey)) {
        window.showPage(pages.otherPage, pages.otherPageTurned);
        return PreviewAction::OtherPage;
    }
    if (isKey(key, toolbar.printKey)) {
        // The print routine is the program's own code and may end with the preview closed or
        // deleted. The QPointer turns null on deletion, so the window is touched afterwards only
        // if it still exists and is visible.
        QPointer<PreviewWindow> self(&window);
        if (pages.print)
            pages.print();
        // Printing works on the form; the preview the user printed from stays in front of it.
        if (self && self->isVisible()) {
            self->raise();
            self->activateWindow();
        }
        return PreviewAction::Print;
    }
    if (isKey(key, toolbar.closeKey)) {
        window.close();
        return PreviewAction::Close;
    }
    return PreviewAction::Nothing;
}

PreviewAction PreviewMenuClick(PreviewWindow &window, const SmallPreviewPages &pages, const QString &key)
{
    // The first entry with the key decides: if its rule refuses, the search ends there. An entry
    // without a rule may be drawn at any time.
    for (const PreviewMenuPage &entry : pages.menuPages) {
        if (!isKey(key, entry.key))
            continue;
        if (entry.available && !entry.available())
            return PreviewAction::Nothing;
        window.showPage(entry.page);
        return PreviewAction::MenuPage;
    }
    return PreviewAction::Nothing;
}

PreviewWindow *ShowSmallPreview(QPointer<PreviewWindow> &window, Database &project, const SmallPreviewToolbar &toolbar,
                                const SmallPreviewPages &pages, QWidget *parent, const PageMetrics &page,
                                const QString &caption)
{
    // While the window exists, the toolbar, pages, metrics and caption of this call are ignored;
    // it keeps those it was opened with. Once it is deleted the pointer is null and the next call
    // builds a new one.
    if (window) {
        // Brought forward again: its page shows what the form gives now.
        window->refreshShownPage();
        window->raise();
        window->activateWindow();
        return window;
    }
    window = new PreviewWindow(project, toolbar.buttons, pages.firstPage, caption, page, parent);
    PreviewWindow *w = window;
    // Both settings go in before the brands are loaded and the window is shown, so they already
    // hold for a page drawn by those steps.
    w->setOpeningRule(pages.opening);
    w->setShowsFromCorner(pages.fromCorner);
    // The toolbar and pages are captured by copy, so the caller's own may go out of scope;
    // whatever the routines refer to must outlive the window. With w as the context object the
    // connection ends with the window, so the raw pointer is not used after it.
    QObject::connect(w, &PreviewWindow::buttonClicked, w,
                     [w, toolbar, pages](const QString &key) { PreviewToolbarClick(*w, toolbar, pages, key); });
    QObject::connect(w, &PreviewWindow::menuClicked, w,
                     [w, pages](const QString &key) { PreviewMenuClick(*w, pages, key); });
    w->LoadPreviewBrands();
    w->showMaximized();
    return w;
}

PreviewWindow *ShowTwoPagePreview(QPointer<PreviewWindow> &window, Database &project,
                                  const QList<PreviewWindow::PageRoutine> &routines, std::function<void()> print,
                                  QWidget *parent, const PageMetrics &page, bool secondTurned)
{
    SmallPreviewPages pages;
    // value() gives an empty routine when the list is too short, where indexing would run past its
    // end.
    pages.firstPage = routines.value(0);
    pages.otherPage = routines.value(1);
    pages.otherPageTurned = secondTurned;
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, twoPagePreviewToolbar(), pages, parent, page);
}

PreviewWindow *ShowOnePagePreview(QPointer<PreviewWindow> &window, Database &project,
                                  PreviewWindow::PageRoutine firstPage, std::function<void()> print, QWidget *parent,
                                  const PageMetrics &page, const QString &caption)
{
    SmallPreviewPages pages;
    pages.firstPage = std::move(firstPage);
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, plainPreviewToolbar(QStringLiteral("Page")), pages, parent, page, caption);
}

PreviewWindow *ShowSpecimenPreview(QPointer<PreviewWindow> &window, Database &project,
                                   const QList<PreviewWindow::PageRoutine> &routines, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page)
{
    SmallPreviewPages pages;
    pages.firstPage = routines.value(0);
    QList<QPair<QString, QString>> entries;
    // Index 0 is page 1, so specimens start at 1: three routines give "Specimen 1" (no1,
    // routines[1]) and "Specimen 2" (no2, routines[2]). The same key goes into the drop-down and
    // the page list, which is what ties an entry to its page.
    for (int k = 1; k < routines.size(); ++k) {
        const QString key = QStringLiteral("no%1").arg(k);
        entries.append({QStringLiteral("Specimen %1").arg(k), key});
        pages.menuPages.append({key, routines[k]});
    }
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, menuPreviewToolbar(QStringLiteral("Graph"), entries), pages, parent, page);
}

} // namespace gv
