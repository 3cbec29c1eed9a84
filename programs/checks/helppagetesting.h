#pragma once
// Steps the help pages of several programs share: the Date of Test typed as a hand types it (a click on the part of the
// date to change, then its number), and the report's preview opened by hand and printed with no printer reachable.
#include "frame/form/formbuild.h"
#include "frame/form/handclicks.h"
#include "frame/pages/preview.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/printtesting.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <utility>

namespace gv {

// A hand's click in the middle of part `part` (0 the day, 1 the month, 2 the year) of the date the box shows.
inline void clickDatePart(QDateEdit *date, int part)
{
    QLineEdit *dateText = date->findChild<QLineEdit *>();
    const QStringList parts = dateText->text().split(u' ');
    const QFontMetrics metrics(dateText->font());
    const QString before = parts.mid(0, part).join(u' ') + (part ? QStringLiteral(" ") : QString());
    const int x = dateText->textMargins().left() + 2 + metrics.horizontalAdvance(before) +
                  metrics.horizontalAdvance(parts[part]) / 2;
    handClick(dateText, QPoint(x, dateText->height() / 2));
}

// Part `part` of the date clicked and `typed` typed into it.
inline void typeDatePart(QDateEdit *date, int part, const char *typed)
{
    clickDatePart(date, part);
    QTest::keyClicks(date, QString::fromLatin1(typed));
}

// Parts of the date clicked and typed in turn, each a part (0 the day, 1 the month, 2 the year) and its text.
inline void typeDateParts(QDateEdit *date, std::initializer_list<std::pair<int, const char *>> parts)
{
    for (const auto &[part, typed] : parts)
        typeDatePart(date, part, typed);
}

// The date typed part by part as 4, 5 and 2024 and left by a click on `away`: 4 May 2024; then 45 typed over the
// day, no day of May, is refused with the note and the date keeps what it had.
inline void expectDateByPartsAndDay45Refused(QDateEdit *date, QWidget *away)
{
    typeDateParts(date, {{0, "4"}, {1, "5"}, {2, "2024"}});
    handClick(away);
    EXPECT_EQ(date->date(), QDate(2024, 5, 4));
    typeDatePart(date, 0, "45");
    handClick(away);
    EXPECT_EQ(date->date(), QDate(2024, 5, 4));
    EXPECT_EQ(inputNote().toStdString(), "Date of Test: 45 is not a day of May 2024: the day stays 4.");
}

// The day of the date clicked as a hand reaches it and `day` typed; a click on `away` then leaves the box.
inline void typeDay(QDateEdit *date, const char *day, QWidget *away)
{
    QLineEdit *dateText = date->findChild<QLineEdit *>();
    handClickShown(dateText);
    handClick(dateText, QPoint(dateText->textMargins().left() + 4, dateText->height() / 2));
    QTest::keyClicks(date, QString::fromLatin1(day));
    handClick(away);
}

// The report's preview opened by a hand's press on the form's button `button`, then its toolbar key `pageKey` ("Page",
// "Page 2") pressed; null when no preview opened.
template <typename Form> PreviewWindow *previewOnPage(Form &form, const char *button, const char *pageKey)
{
    handClickShown(form.template findChild<QPushButton *>(QString::fromLatin1(button)));
    PreviewWindow *preview = form.previewWindow();
    if (preview)
        clickToolbarKey(preview, QString::fromLatin1(pageKey));
    return preview;
}

// The preview's "Print" (toolbar key `key`) pressed with no printer reachable: the report goes to the PDF that the
// program `program` writes beside the project `path`; that PDF's path.
inline QString printedPdf(PreviewWindow *preview, const QString &folder, const MessageCapture &boxes,
                          const QString &path, const char *program, const QString &key = QStringLiteral("mn3"))
{
    const QString pdf = reportPdfFile(path, QString::fromLatin1(program));
    printFromPreviewToPdf(preview, folder, boxes, pdf, key);
    return pdf;
}

// The preview closed and the form shown again, active, as the user comes back to it.
inline void closePreview(PreviewWindow *preview, QWidget *form)
{
    preview->close();
    showWindow(form);
}

} // namespace gv
