// The Activate rule: at start and back from another program window, never after a message box or dialog.
#include "frame/form/formactivation.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form with a first box the rule focuses and a cell-editor-like box the user types in.
class FormActivateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(400, 200);
        first = new QLineEdit(&form);
        first->setGeometry(10, 10, 100, 20);
        editor = new QLineEdit(&form);
        editor->setGeometry(10, 50, 100, 20);
        new gv::FormActivateRule(&form, [this] {
            ++runs;
            first->setFocus();
        });
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void activate(QWidget &w)
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
    }

    // The user is typing in the editor when something else takes the activation.
    void typing()
    {
        editor->setFocus();
        runs = 0;
    }

    QWidget form;
    QLineEdit *first = nullptr, *editor = nullptr;
    int runs = 0;
};

TEST_F(FormActivateTest, RunsAtStartAndBackFromAnotherProgramWindow)
{
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QApplication::focusWidget(), first);

    // A help window and a preview window (a main window owned by the form) each give the activation back.
    QWidget help(nullptr, Qt::Window);
    help.show();
    QMainWindow preview(&form);
    preview.show();
    for (QWidget *other : {static_cast<QWidget *>(&help), static_cast<QWidget *>(&preview)}) {
        typing();
        activate(*other);
        EXPECT_EQ(runs, 0);
        activate(form);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(QApplication::focusWidget(), first);
    }

    // From the preview through a message box over it back to the form: the preview is the window left.
    typing();
    activate(preview);
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Print"), QStringLiteral("Sent"), QMessageBox::Ok,
                        &preview);
        box.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.accept();
        activate(preview);
    }
    activate(form);
    EXPECT_EQ(runs, 1);
}

TEST_F(FormActivateTest, RunsBackFromAProgramWindowDeletedAsItClosed)
{
    // A help window and a preview window are deleted as they close, before the desktop gives the form back its
    // activation.
    for (bool preview : {false, true}) {
        QPointer<QWidget> other = preview ? new QMainWindow(&form) : new QWidget(&form, Qt::Window);
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        typing();
        activate(*other);
        other->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(other.isNull());
        activate(form);
        EXPECT_EQ(runs, 1) << preview;
        EXPECT_EQ(QApplication::focusWidget(), first) << preview;
    }
}

TEST_F(FormActivateTest, AMessageBoxOrDialogClosingLeavesTheFocusWhereTheUserTyped)
{
    // A real message box over the form, opened and closed as the message service shows one.
    typing();
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Shown"), QMessageBox::Ok,
                        &form);
        box.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QCoreApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), editor);
        box.accept();
        activate(form); // what the window manager does when the box closes
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // Another dialog of the form, a parentless one, and a popup menu: the same.
    QDialog dialog(&form);
    QMessageBox orphan(QMessageBox::Critical, QStringLiteral("Print"), QStringLiteral("Not printed"));
    for (QDialog *d : {&dialog, static_cast<QDialog *>(&orphan)}) {
        typing();
        d->open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->reject();
        activate(form);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(QApplication::focusWidget(), editor);
    }
    typing();
    QMenu menu(&form);
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(form.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::processEvents();
    menu.close();
    activate(form);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(QApplication::focusWidget(), editor);
}

} // namespace
