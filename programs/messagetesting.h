#pragma once
// What the calculations' tests share: the lines of one message that a row gave.
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace gv {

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

} // namespace gv
