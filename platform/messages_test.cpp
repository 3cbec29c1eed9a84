// A message box never stands taller than the screen: a text of hundreds of lines keeps the buttons on the screen
// and its whole text behind the details.
#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Shown as exec() would show it, without waiting for a press: its frame and each button inside the screen's free area.
void expectOnScreen(QMessageBox &box, const char *name)
{
    box.show();
    QApplication::processEvents();
    const QRect free = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), free.height()) << name;
    for (QAbstractButton *b : box.buttons()) {
        const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(free.contains(at)) << name << " " << b->text().toStdString();
    }
    box.hide();
}

TEST(MessageBoxes, ATextTallerThanTheScreenKeepsItsButtonsOnScreenAndItsWholeTextInTheDetails)
{
    const int freeHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    // One warning line per reading, as a ring constant typed 99999999 gives for 99 readings of 3 specimens.
    QStringList lines;
    for (int i = 1; i <= 297; ++i)
        lines << QStringLiteral("Specimen %1, reading %2: the stress lies outside the plot.")
                     .arg((i - 1) / 99 + 1)
                     .arg(i);
    const QString text = lines.join(u'\n');
    auto box = Messages::dialog(nullptr, QStringLiteral("Warning"), text, Messages::Icon::Warning,
                                Messages::Buttons::OkCancel);
    // Its whole text would stand taller than the screen.
    ASSERT_GT(297 * QFontMetrics(box->font()).lineSpacing(), freeHeight);
    expectOnScreen(*box, "warning");
    EXPECT_EQ(box->detailedText(), text);
    EXPECT_TRUE(box->text().startsWith(lines[0] + u'\n' + lines[1]));
    EXPECT_TRUE(box->text().endsWith(QStringLiteral(" more lines: Show Details... shows the whole message.")))
        << box->text().toStdString();
    const qsizetype kept = box->text().count(u'\n');
    EXPECT_TRUE(box->text().contains(QStringLiteral("... and %1 more lines").arg(297 - kept)));

    // Its details opened by a press and release on "Show Details...", the whole text scrolls inside the box, which
    // stays on the screen.
    box->show();
    QApplication::processEvents();
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::ActionRole) {
            QTest::mousePress(b, Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseRelease(b, Qt::LeftButton);
            QApplication::processEvents();
        }
    auto *details = box->findChild<QTextEdit *>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->toPlainText(), text);
    expectOnScreen(*box, "warning with its details");

    // A short message is shown whole, without details.
    auto shortBox = Messages::dialog(nullptr, QString(), QStringLiteral("Saved.\r\nTwo lines."),
                                     Messages::Icon::Information, Messages::Buttons::Ok);
    EXPECT_EQ(shortBox->text(), "Saved.\nTwo lines.");
    EXPECT_EQ(shortBox->detailedText(), "");
    expectOnScreen(*shortBox, "short");
}

// The rows a box's text takes as laid out on the screen.
int labelRows(QMessageBox &box)
{
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    QApplication::processEvents();
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const int rows = label ? (label->contentsRect().height() + label->fontMetrics().leading()) /
                                 label->fontMetrics().lineSpacing()
                           : -1;
    box.hide();
    return rows;
}

// A question naming a file of hundreds of letters wraps the name inside the box: the box stays on the screen, its
// whole question shown to the question mark, and the text handed to the box is the program's, letter for letter.
TEST(MessageBoxes, ALongFileNameWrapsInsideTheBox)
{
    const QString name = QStringLiteral("/home/lab/projects/") + QString(120, u'ก') + QString(180, u'x') +
                         QStringLiteral(".mdb");
    const QString question = QStringLiteral("Save the changes to \"%1\"?").arg(name);
    auto box = Messages::dialog(nullptr, QString(), question, Messages::Icon::Question, Messages::Buttons::YesNoCancel);
    box->setAttribute(Qt::WA_DontShowOnScreen);
    box->show();
    QApplication::processEvents();
    const QRect free = box->screen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().width(), free.width());
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->geometry().right(), box->width());
    EXPECT_GT(label->height(), 2 * label->fontMetrics().lineSpacing()) << "the name is not wrapped";
    // Every row of the wrapped text fits the label's width: none is cut at its edge.
    EXPECT_LE(label->fontMetrics()
                  .boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20), Qt::TextWordWrap, label->text())
                  .width(),
              label->contentsRect().width());
    QString shown = box->text();
    EXPECT_EQ(shown.remove(QChar(0x200B)), question);
    EXPECT_TRUE(box->text().endsWith(u'?'));
    box->hide();
}

// A warning of any number of causes takes at most five rows; the causes past them stay behind "Show Details...", and
// a warning that fits is shown whole.
TEST(MessageBoxes, AWarningOfManyCausesTakesFiveRowsAndKeepsEveryCauseInTheDetails)
{
    const QString longCause = QStringLiteral("The water content of specimen 2 (3150 %) is beyond what a soil holds: "
                                             "check the weights of the can, the wet soil and the dry soil.");
    const struct {
        const char *what;
        QStringList causes;
        bool cut;
    } cases[] = {
        {"three short causes", {"Check K.", "Check the area.", "Check the height."}, false},
        {"eight short causes",
         {"Cause 1.", "Cause 2.", "Cause 3.", "Cause 4.", "Cause 5.", "Cause 6.", "Cause 7.", "Cause 8."},
         true},
        {"three causes of several rows each", {longCause, longCause + u' ', longCause + QStringLiteral("  ")}, true},
        {"a first cause too long to stand whole with the closing line",
         {longCause + u' ' + longCause, QStringLiteral("Check K.")},
         true},
    };
    for (const auto &c : cases) {
        MessageCapture capture;
        Messages::warn(nullptr, c.causes);
        ASSERT_EQ(capture.boxes().size(), 1u) << c.what;
        const Messages::Box box = capture.boxes().front();
        EXPECT_EQ(box.text, c.causes.join(u'\n')) << c.what;
        auto shown = Messages::dialog(nullptr, box.title, box.text, box.icon, box.buttons, box.rows);
        EXPECT_LE(labelRows(*shown), 5) << c.what << ": " << shown->text().toStdString();
        EXPECT_TRUE(shown->text().startsWith(c.causes.front().left(40))) << c.what;
        EXPECT_EQ(shown->detailedText(), c.cut ? box.text : QString()) << c.what;
        EXPECT_EQ(shown->text().contains(QStringLiteral("Show Details...")), c.cut) << c.what;
    }
}

} // namespace
} // namespace gv
