#pragma once
// The small preview toolbar that many test programs share: a page button that draws page 1 again, a print button
// that prints the whole report and a close button, optionally with a drop-down button whose entries draw more
// pages. Keys are compared exactly; the program supplies its page routines and its print-all routine.
#include "frame/preview.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <functional>

namespace gv {

// The buttons of a small preview toolbar and the keys of its three plain commands.
struct SmallPreviewToolbar {
    QList<PreviewButton> buttons;
    QString pageKey, printKey, closeKey;
};

// Four buttons: "Page 1" (mn1), `menuCaption` (mn2) with its drop-down entries (caption, key), "Print" (mn3),
// "Close" (mn4).
SmallPreviewToolbar menuPreviewToolbar(const QString &menuCaption, const QList<QPair<QString, QString>> &entries);
// Three buttons: `pageCaption` (mn1), "Print" (mn2), "Close" (mn3).
SmallPreviewToolbar plainPreviewToolbar(const QString &pageCaption = QStringLiteral("Page"));

// What the program plugs in: page 1, the pages of the drop-down entries (by entry key) and its print-all routine.
struct SmallPreviewPages {
    PreviewWindow::PageRoutine firstPage;
    QList<QPair<QString, PreviewWindow::PageRoutine>> menuPages;
    std::function<void()> print;
};

// The toolbar's click: the page key redraws page 1, the print key prints, the close key closes the window;
// any other key (the drop-down button's among them) does nothing. Returns whether the key was one of the three.
bool PreviewToolbarClick(PreviewWindow &window, const SmallPreviewToolbar &toolbar, const QString &key,
                         const std::function<void()> &print);

// Opens the preview window with the small toolbar and draws page 1, or brings up the open one unchanged.
PreviewWindow *ShowSmallPreview(QPointer<PreviewWindow> &window, Database &project, const SmallPreviewToolbar &toolbar,
                                const SmallPreviewPages &pages, QWidget *parent,
                                const PageMetrics &page = PageMetrics());

} // namespace gv
