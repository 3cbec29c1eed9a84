#pragma once
// What the tests of messages share: the lines of one message that a row gave, whether a message names an input, and
// the rows a message takes in its box as the box lays it out.
#include "platform/messages.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace gv {

// The rows of text the box shows for `box`: the box the program puts on the screen, shown at its own width, its
// text's height in lines of its font.
inline int shownRows(const Messages::Box &box)
{
    const std::unique_ptr<QMessageBox> dialog = Messages::dialog(nullptr, box.title, box.text, box.icon, box.buttons, box.rows);
    // Laid out as shown, but off the screen and without taking the focus from the form under test.
    dialog->setAttribute(Qt::WA_DontShowOnScreen);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog->show();
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return int(box.text.count(u'\n')) + 1;
    const int spacing = label->fontMetrics().lineSpacing();
    const int rows = (label->contentsRect().height() + label->fontMetrics().leading()) / spacing;
    dialog->hide();
    return std::max(1, rows);
}

// Checks that the lines of `message` beginning "row <row>:" contain, in order, the parts of `says` ("a|b"; none:
// no line); returns how many lines the row gave.
inline int expectRowLines(const QStringList &message, int row, const char *says)
{
    const QStringList said = message.filter(QRegularExpression(QStringLiteral("^row %1:").arg(row)));
    const QStringList expected = says ? QString::fromLatin1(says).split(u'|') : QStringList();
    EXPECT_EQ(said.size(), expected.size()) << row << ": " << message.join(u'\n').toStdString();
    for (int i = 0; i < std::min(said.size(), expected.size()); ++i)
        EXPECT_TRUE(said[i].contains(expected[i])) << said[i].toStdString();
    return int(expected.size());
}

// True when the message names the input: its caption without a leading number and the unit the form shows after
// it ("1. Mass of Can (g)", "Wt. of Can, g"), or, for a caption the form joins from heading rows ("M1 Swell mm"), a
// word of it of four letters or more that is not common to many captions; a caption of one label (a box's, a row's)
// must stand `whole`.
inline bool names(const QString &message, const QString &caption, bool whole = false)
{
    static const QRegularExpression unit(QStringLiteral(R"((\s*\([^()]*\)|\s*,\s*[^,]*)$)"));
    static const QRegularExpression number(QStringLiteral(R"(^\d+\.\s*)"));
    static const QStringList common{QStringLiteral("data"),   QStringLiteral("sample"), QStringLiteral("reading"),
                                    QStringLiteral("weight"), QStringLiteral("mass"),   QStringLiteral("with"),
                                    QStringLiteral("trial"),  QStringLiteral("test"),   QStringLiteral("point")};
    QString bare = caption.simplified();
    bare.remove(number);
    // "Length (L+h) ,cm": every unit and mark after the name.
    for (qsizetype size = -1; size != bare.size();) {
        size = bare.size();
        bare.remove(unit);
    }
    const QString text = message.simplified();
    if (bare.isEmpty())
        return false;
    if (text.contains(bare, Qt::CaseInsensitive))
        return true;
    if (whole)
        return false;
    for (const QString &word : caption.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
        if (word.size() >= 4 && !common.contains(word.toLower()) && text.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace gv
