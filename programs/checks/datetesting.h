#pragma once
// The Date of Test typed as a hand types it: a click on the part of the date to change, then its number.
#include "frame/form/handclicks.h"
#include "programs/checks/handtesting.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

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

// The day of the date clicked as a hand reaches it and `day` typed; a click on `away` then leaves the box.
inline void typeDay(QDateEdit *date, const char *day, QWidget *away)
{
    QLineEdit *dateText = date->findChild<QLineEdit *>();
    handClickShown(dateText);
    handClick(dateText, QPoint(dateText->textMargins().left() + 4, dateText->height() / 2));
    QTest::keyClicks(date, QString::fromLatin1(day));
    handClick(away);
}

} // namespace gv
