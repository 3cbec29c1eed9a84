#pragma once
// The preview toolbars the test programs share: a page button that draws page 1 again, a print button that prints
// the whole report and a close button, with a drop-down button whose entries draw more pages, or a second button
// that draws one more page. Keys are compared exactly; the program supplies its page routines and its print-all.
#include "frame/pages/preview.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <functional>

namespace gv {

// The buttons of a preview toolbar and the keys of its plain commands; an empty key is a command it does not have.
struct SmallPreviewToolbar {
    QList<PreviewButton> buttons;
    QString pageKey, printKey, closeKey;
    QString otherPageKey; // the button that draws SmallPreviewPages::otherPage ("Graph", "Page 2")
};

// Four buttons: "Page 1" (mn1), `menuCaption` (mn2) with its drop-down entries (caption, key), "Print" (mn3),
// "Close" (mn4).
SmallPreviewToolbar menuPreviewToolbar(const QString &menuCaption, const QList<QPair<QString, QString>> &entries);
// Three buttons: `pageCaption` (mn1), "Print" (mn2), "Close" (mn3).
SmallPreviewToolbar plainPreviewToolbar(const QString &pageCaption = QStringLiteral("Page"));
// Four buttons: "Page " (mn1, a button that draws nothing) with the drop-down entries "Page 1" .. "Page n"
// (mnPage1 .. mnPage<n>), "Graph" (mn2, the other page), "Print" (mn3), "Close" (mn4).
SmallPreviewToolbar pageMenuPreviewToolbar(int pageCount);
// Four buttons: `page1Caption` (mn1, page 1), `page2Caption` (mn2, the other page), "Print" (mn3), "Close" (mn4).
SmallPreviewToolbar twoPagePreviewToolbar(const QString &page1Caption = QStringLiteral("Page 1"),
                                          const QString &page2Caption = QStringLiteral("Page 2"));

// A page drawn by a drop-down entry: its key, its routine, and when set, whether the entry may draw it now (an
// entry that may not leaves the shown page as it is).
struct PreviewMenuPage {
    QString key;
    PreviewWindow::PageRoutine page;
    std::function<bool()> available = {};
};

// What the program plugs in: page 1 (drawn at load, after a brand choice and by the page key), the page of the
// other-page button, the pages of the drop-down entries and its print-all routine.
struct SmallPreviewPages {
    PreviewWindow::PageRoutine firstPage;
    QList<PreviewMenuPage> menuPages;
    std::function<void()> print;
    PreviewWindow::PageRoutine otherPage = {};
    bool otherPageTurned = false; // the other page is drawn on the printer's page turned on its side
    // The page drawn when the window opens, by the program's rule (an empty routine: none); unset, page 1.
    PreviewWindow::OpeningRule opening = {};
    // Every page drawn shows from its top-left corner, scroll bars at their start; unset, the scroll position stays.
    bool fromCorner = false;
};

// What a toolbar key or drop-down entry did.
enum class PreviewAction { Nothing, FirstPage, OtherPage, MenuPage, Print, Close };

// The toolbar's button click: the page key redraws page 1, the other-page key draws the other page, the print key
// prints, the close key closes the window; any other key (a drop-down button's among them) does nothing.
PreviewAction PreviewToolbarClick(PreviewWindow &window, const SmallPreviewToolbar &toolbar,
                                  const SmallPreviewPages &pages, const QString &key);
// The toolbar's drop-down click: the entry's page is drawn when the entry may draw it; any other key does nothing.
PreviewAction PreviewMenuClick(PreviewWindow &window, const SmallPreviewPages &pages, const QString &key);

// Opens the preview window captioned `caption` with the toolbar and draws its opening page, or brings up the open
// one unchanged.
PreviewWindow *ShowSmallPreview(QPointer<PreviewWindow> &window, Database &project, const SmallPreviewToolbar &toolbar,
                                const SmallPreviewPages &pages, QWidget *parent,
                                const PageMetrics &page = PageMetrics(),
                                const QString &caption = QStringLiteral("Print Preview"));

// The one-page preview: `firstPage` on the toolbar "Page", "Print", "Close".
PreviewWindow *ShowOnePagePreview(QPointer<PreviewWindow> &window, Database &project,
                                  PreviewWindow::PageRoutine firstPage, std::function<void()> print, QWidget *parent,
                                  const PageMetrics &page = PageMetrics(),
                                  const QString &caption = QStringLiteral("Print Preview"));

// The two-page preview: `routines` holds page 1 and page 2 (drawn turned on its side when `secondTurned`), on the
// toolbar "Page 1", "Page 2", "Print", "Close".
PreviewWindow *ShowTwoPagePreview(QPointer<PreviewWindow> &window, Database &project,
                                  const QList<PreviewWindow::PageRoutine> &routines, std::function<void()> print,
                                  QWidget *parent, const PageMetrics &page = PageMetrics(), bool secondTurned = false);

// The specimen programs' preview: `routines` holds page 1, then one page per specimen, on the toolbar "Page 1" (mn1),
// "Graph" (mn2: "Specimen 1" .. "Specimen n", keys no1 .. non), "Print" (mn3), "Close" (mn4).
PreviewWindow *ShowSpecimenPreview(QPointer<PreviewWindow> &window, Database &project,
                                   const QList<PreviewWindow::PageRoutine> &routines, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
