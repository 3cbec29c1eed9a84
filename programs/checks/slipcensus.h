#pragma once
// The census's own table of the slips of the hand (a number typed ten or a hundred times as large or small, a digit
// dropped, the neighbouring cell's value) each program's test can hold without a word, each with why: every other
// such slip is named by a message. Held here apart from the programs, so a check never takes its answer from the
// program it checks.
#include <QList>
#include <QString>

namespace gv {

// The slips a program may take without a word into the input whose description (its grid's cell or box and its
// caption, as the slip walk names it) fits the pattern `input` (case aside): `slips` the kinds joined by spaces
// ("x10 /10 x100 /100 digit-dropped neighbour") or "*" for all, and why the test holds the slipped value as it holds
// the one typed before ("a sieve may hold ten times another's mass").
struct SlipThatMayPass {
    QString input;
    QString slips;
    QString why;
};

// The slip kinds the census applies to every number typed.
inline const QStringList &slipsOfTheHand()
{
    static const QStringList kinds{QStringLiteral("x10"),           QStringLiteral("/10"),
                                   QStringLiteral("x100"),          QStringLiteral("/100"),
                                   QStringLiteral("digit-dropped"), QStringLiteral("neighbour")};
    return kinds;
}

// The table's slips for the program (by its ProgramEntry name).
const QList<SlipThatMayPass> &slipsThatMayPass(const QString &program);
// The table's reason the program's test holds the slip `kind` into the input described so; none when it has none.
const SlipThatMayPass *slipThatMayPass(const QString &program, const QString &described, const QString &kind);

} // namespace gv
