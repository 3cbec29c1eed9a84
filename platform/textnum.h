#pragma once
// Text <-> number conversions. Every value of the suite lives as text in boxes, grid cells and table
// columns; these are the only ways the programs read and write numbers.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>

namespace gv {

// Lenient reading: blanks, tabs and line feeds are skipped wherever they stand, then the longest leading
// number (sign, digits, one ".", exponent E or D; "&H"/"&O" integers) is taken; 0 when there is none.
// No value when that number lies beyond the range of a double ("1E309", "&H" past 63 bits): such a number is
// missing, and a calculation leaves what needs it blank rather than work with 0 or infinity.
std::optional<double> readNumber(QStringView text);

// The number a text begins with, blanks skipped as readNumber skips them; no value when it begins with none (a
// blank text, a word, "&H" integers included) or the number lies beyond range.
std::optional<double> leadingNumber(QStringView text);

// readNumber with a missing number read as 0: never infinite, never NaN.
double Val(QStringView text);

// Strict reading, the one test of whether a typed value is a number a calculation may use: the trimmed text must
// be a number as a whole, its exponent (if any) written with "E". A blank, a text that reads only in part ("1,5",
// "12a", "-", ".", "2d1"), a hex or octal integer (read otherwise by Val) and a number beyond range ("1E309") are
// no number.
std::optional<double> strictNumber(QStringView text);

// Why a text is no number for a calculation.
enum class NoNumber { Blank, Unreadable };
// The strict reading with the reason when there is no number.
std::optional<double> strictNumber(QStringView text, NoNumber &why);

// The values a typed quantity can take. Sizes, masses, constants, durations and specific gravity are above 0;
// loads, blow counts and counts are 0 or more (a zero is a reading); a water temperature lies within 0 to 100 °C.
// Readings that may go either way (dials, gauges, swell, settlement) take any value.
enum class Allowed { AnyValue, AboveZero, ZeroOrMore, WaterTemperature };

// True when the quantity can take the value.
bool allows(Allowed allowed, double value);

// The inputs one calculation could not use, each named as the user sees it ("Load Reading, reading 14"), for the
// one message that names them all. Reading through it is reading through strictNumber.
class MissingInputs {
public:
    // The input's number; none when it is blank, unreadable or a value its quantity cannot take, and then the input
    // is noted under `name`.
    std::optional<double> read(QStringView text, const QString &name, Allowed allowed = Allowed::AnyValue);
    // Notes an input as missing (blank) or unreadable, once per name.
    void note(const QString &name, NoNumber why, QStringView text = {});
    // Notes a value its quantity cannot take: "Height of Sample is -2: it must be above 0."
    void noteOutOfRange(const QString &name, double value, Allowed allowed);
    // Notes a line of the caller's own on the input `name` (a value it takes that gives nothing usable), once per name.
    void noteLine(const QString &name, const QString &line);
    // True when both values are there and `low` is not above `high` (below it when `strictly`); otherwise, with
    // both there, notes "<lowName> (150) must not be above <highName> (140)." and returns false. A place both names
    // end in (", container 3") is said once in front ("Container 3: Dry (150) must ..."), and a value read from a
    // typed text is named as typed.
    bool ordered(std::optional<double> low, const QString &lowName, std::optional<double> high, const QString &highName,
                 bool strictly = false);
    bool isEmpty() const { return m_lines.isEmpty(); }
    // One line per input: "<name> is blank.", "<name> \"1,5\" is not a number." or why its value cannot be.
    const QStringList &lines() const { return m_lines; }

private:
    // The value as the user typed it when it was read under `name`, else as readableNumber writes it.
    QString named(const QString &name, double value) const;

    QStringList m_names;
    QStringList m_lines;
    QHash<QString, std::pair<double, QString>> m_typed;
};

// Plain conversion: up to 15 significant digits, no trailing zeros, no blank in front ("12.3", "-3").
QString plainText(double value);

// A number as a message names it: the plain text when it has at most 15 characters, else as many significant digits
// as fit in 15 ("4.1E+300", "0.318181818"): no message holds a number a person cannot read at a glance.
QString readableNumber(double value);
// A value as a message names it: as `pattern` writes it (the way its cell shows it) when that takes at most 15
// characters, else as readableNumber writes it; a value beyond any number is said to be so.
QString readableNumber(double value, QStringView pattern);
// Names joined as a sentence lists them: "a", "a and b", "a, b and c".
QString listed(const QStringList &names);
// A typed value as a message names it: a number as readableNumber writes it, any other text of more than 15
// characters cut to its first 14 and "…".
QString readableText(QStringView typed);

// Signed conversion: the plain text with one blank before a number that has no minus sign (" 1", "-1").
QString Str(double value);

// Single-precision conversion: the value rounded to a 32-bit float and written with up to 7 digits; a value that
// overflows the float (or is no number) is written blank.
float toSingle(double value);
QString singleText(double value);

// Nearest integer with a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long roundHalfEven(double value);

// Integer division a \ b: both operands rounded half to even, the quotient truncated towards zero.
// No result when the divisor rounds to 0.
std::optional<long long> intDiv(double a, double b);

// Number pattern such as "#0.00", "##0.0#####0" or "###": "0" is a digit always shown, "#" one shown
// only when needed. Halves round away from zero on the value's 15-digit decimal form (2.675 -> 2.68).
QString Format(double value, QStringView pattern);
// Whole numbers in rising order as runs, "6" or "1-4, 7", `dash` joining the ends of a run.
QString numberRuns(const QList<int> &numbers, QStringView dash = u"-");
// The runs after their noun, `one` for a single number, else `many`: "reading 6", "readings 1-4, 7".
QString namedRuns(const QList<int> &numbers, const QString &one, const QString &many, QStringView dash = u"-");
// Each specimen's readings where one cause strikes (specimen j + 1's in rows[j]), grouped as a message names them:
// "readings 2-100 of specimens 1-3" where specimens share their readings, else one group per list of readings, in
// specimen order, each with the index of its first specimen.
struct ReadingGroup {
    QString where;
    int firstSpecimen = 0;
};
QList<ReadingGroup> specimenReadingGroups(const QList<QList<int>> &rows, QStringView dash = u"-");
// The groups in one phrase: "a", "a and b", "a, b and c".
QString joinedReadingGroups(const QList<ReadingGroup> &groups);

// Date and time pattern: "dd/mm/yyyy", "d/MM/yyyy", "dd/MM/yyyy hh:mm:ss", "hh : mm : ss", "d MMMM yyyy".
// "m" is the month, or the minute right after an hour; month names are English.
QString Format(const QDateTime &value, QStringView pattern);
QString Format(const QDate &value, QStringView pattern);

// The stored date form of every project: "dd/MM/yyyy".
QString storedDate(const QDate &date);

// Reads a stored or typed date "d/M/yyyy" (day first); an invalid date when the text is not one.
QDate parseDate(QStringView text);

// Reads a date as typed into a grid, day first: "d/m/yyyy", "d/m/yy" (the year 20yy), "d.m.yyyy", "d-m-yyyy" or
// "yyyy-mm-dd", day and month of one or two digits, blanks around the text or a separator ignored; an invalid date
// when the text is none of these or names no day of the calendar (31/02/2026).
QDate parseTypedDate(QStringView text);

} // namespace gv
