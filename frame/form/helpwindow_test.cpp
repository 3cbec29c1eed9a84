/*
 * Tests the help window through real widgets: the page path and loading, reuse of an open window,
 * the browser's size after a resize, the message for a missing page, and the placement beside a
 * form. Each test holds the window in a QPointer slot, as showHelpWindow requires, and deletes it
 * at the end.
 */
#include "frame/form/helpwindow.h"
#include "platform/qtprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMainWindow>
#include <QScreen>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

TEST(HelpWindow, ShowsTheProgramsPageAndKeepsTheBrowserInside)
{
    QTemporaryDir folder;
    // helpPagePath adds no separator of its own, so the folder must end in a slash.
    const QString programFolder = folder.path() + QStringLiteral("/");
    const QString page = gv::helpPagePath(programFolder, QStringLiteral("S15"));
    EXPECT_EQ(page, programFolder + QStringLiteral("TextEdition/S15HelpText/S15HelpTextInput.htm"));
    ASSERT_TRUE(QDir().mkpath(programFolder + QStringLiteral("TextEdition/S15HelpText")));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p>Triaxial help</p></body></html>");
    f.close();

    QPointer<gv::HelpWindow> slot;
    gv::showHelpWindow(slot, QStringLiteral("Help"), page, nullptr);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->windowTitle(), QStringLiteral("Help"));
    EXPECT_TRUE(slot->browser()->toPlainText().contains(QStringLiteral("Triaxial help")));
    gv::HelpWindow *first = slot;
    gv::showHelpWindow(slot, QStringLiteral("Help"), page, nullptr); // still open: the same window comes forward
    EXPECT_EQ(slot, first);

    // The 100 twip margin is 6 pixels, so 300 x 400 leaves 294 x 394, while 3 x 2 would go
    // negative and must stop at 0.
    for (const QSize size : {QSize(300, 400), QSize(3, 2)}) {
        slot->resize(size);
        EXPECT_EQ(slot->browser()->width(), std::max(0, size.width() - 6));
        EXPECT_EQ(slot->browser()->height(), std::max(0, size.height() - 6));
    }
    delete slot;

    // A missing page says so in the window, nothing else happens.
    gv::HelpWindow missing(QStringLiteral("Help"), programFolder + QStringLiteral("none.htm"));
    EXPECT_TRUE(missing.browser()->toPlainText().contains(QStringLiteral("was not found")));
}

// The help window opens beside the form, right of what the form lays out, so its buttons and toolbar stay in view.
TEST(HelpWindow, OpensBesideTheFormsContent)
{
    QMainWindow form;
    auto *content = new QWidget;
    // The minimum width sets where the help window goes; at 0 it would not be moved beside the
    // form.
    content->setMinimumSize(400, 300);
    form.setCentralWidget(content);
    form.setGeometry(0, 0, 500, 400);
    form.show();
    QPointer<gv::HelpWindow> slot;
    gv::showHelpWindow(slot, QStringLiteral("Help"), QStringLiteral("none.htm"), &form);
    ASSERT_TRUE(slot);
    const QRect laidOut(content->mapToGlobal(QPoint(0, 0)), content->minimumSize());
    // With too little room on the right, the clamp pushes the window back over the content, so the
    // check below could not hold.
    if (form.screen()->availableGeometry().right() - laidOut.right() < slot->frameGeometry().width())
        GTEST_SKIP() << "no room beside the form on this screen";
    EXPECT_FALSE(slot->frameGeometry().intersects(laidOut)) << slot->x() << " vs " << laidOut.right();
    delete slot;
}

} // namespace
