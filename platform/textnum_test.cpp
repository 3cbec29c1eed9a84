/*
 * Checks how text is read as numbers and dates and how values are written back as text, by
 * comparing gv's functions with expected results. The tables are local arrays walked by a loop,
 * with the input streamed into the failure message so that the failing row can be found. EXPECT
 * checks let the remaining rows run after a failure; the one ASSERT guards list indexing. Unlike
 * the plain conversions, MissingInputs gathers lines from call to call, so the order of reads on
 * one collector matters and its whole list is compared afterwards. No state passes from one test
 * to another.
 */
#include "platform/textnum.h"
#include "platform/qtprint.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Val skips blanks even between digits, so "1 2 3" is 123, and stops at the first character that
// cannot continue the number: "1.2.3" ends at the second point and gives 1.2, "1,234" ends at the
// comma and gives 1.
TEST(TextNum, LenientReadingTakesTheLeadingNumber)
{
    // The prefixes select a base: &H1F is 1*16 + 15 = 31 and &O17 is 1*8 + 7 = 15. D works as an
    // exponent letter like E, so "2D2" is 200, while an exponent letter without digits is dropped
    // and "1e" stays 1.
    struct Case {
        const char *text;
        double expected;
    } cases[] = {
        {"", 0},        {"    ", 0},          {"abc", 0},  {"12.5", 12.5},  {"  12.5 kg", 12.5},
        {"1 2 3", 123}, {"\t-3.25\n", -3.25}, {".5", 0.5}, {"-.5", -0.5},   {"1.2.3", 1.2},
        {"1e3", 1000},  {"2D2", 200},         {"1e", 1},   {"1,234", 1},    {"+7", 7},
        {"&H1F", 31},   {"&O17", 15},         {"-", 0},    {"12.30", 12.3}, {"0.0000000", 0},
    };
    // EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, so a parser need not
    // produce the very bits of the literal.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(gv::Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Out of range differs from not a number here: "abc" and "" have the value 0, while "1E309" has
// none. A caller that must tell an overflow from a real 0 therefore needs readNumber, since Val
// gives 0 for both.
TEST(TextNum, NumbersBeyondRangeAreMissingNeverInfinite)
{
    // readNumber has no value for a number beyond range; Val reads such a text as 0, never as inf or nan.
    const QString longDigits = QStringLiteral("1") + QString(400, u'0');
    // Based numbers end at the first digit foreign to their base: &O779 is 7*8 + 7 = 63, and &O8
    // has no digit left and reads 0. &H7FFFFFFFFFFFFFFF is the largest signed 64-bit integer.
    // Leading zeros do not count towards the range, and 1E-400 underflows to an ordinary 0.
    struct Case {
        QString text;
        // Whether readNumber returns a value at all; false stands for an empty optional.
        bool inRange;
        // Expected from Val in each row, and from readNumber too where inRange is true.
        double value;
    } cases[] = {
        {"&HFFFFFFFFFFFFFFFFFFFF", false, 0},
        {"1E309", false, 0},
        {"-1E309", false, 0},
        {longDigits, false, 0},
        {"-" + longDigits, false, 0},
        {"&O18", true, 1},
        {"&O8", true, 0},
        {"&O779", true, 63},
        {"&H7FFFFFFFFFFFFFFF", true, 9223372036854775807.0},
        {"&H1G", true, 1},
        {"&H0000000000000000000000001", true, 1},
        {"1E308", true, 1e308},
        {"1E-400", true, 0},
        {"", true, 0},
        {"abc", true, 0},
    };
    for (const Case &c : cases) {
        const std::optional<double> read = gv::readNumber(c.text);
        EXPECT_EQ(read.has_value(), c.inRange) << c.text.toStdString();
        // An empty optional must not be dereferenced; the check above has already reported it if a
        // value was due.
        if (read) {
            EXPECT_DOUBLE_EQ(*read, c.value) << c.text.toStdString();
        }
        EXPECT_DOUBLE_EQ(gv::Val(c.text), c.value) << c.text.toStdString();
    }
    // The strict reader refuses overflow in both signs as well, rather than handing back an
    // infinity.
    EXPECT_FALSE(gv::strictNumber(u"1E309").has_value());
    EXPECT_FALSE(gv::strictNumber(u"-1E309").has_value());
}

// The two-argument strictNumber also gives the reason for a refusal. Nothing typed or only blanks
// is Blank; anything else that fails is Unreadable, including numbers beyond range and the &H form
// that the lenient reader takes.
TEST(TextNum, StrictReadingTellsBlankFromUnreadable)
{
    const struct {
        const char16_t *text;
        std::optional<gv::NoNumber> why; // none: a number
    } cases[] = {
        {u"", gv::NoNumber::Blank},
        {u"   ", gv::NoNumber::Blank},
        {u"1,5", gv::NoNumber::Unreadable},
        {u"12a", gv::NoNumber::Unreadable},
        {u"-", gv::NoNumber::Unreadable},
        {u".", gv::NoNumber::Unreadable},
        {u"d'Amb", gv::NoNumber::Unreadable},
        {u"1E309", gv::NoNumber::Unreadable},
        {u"-1E309", gv::NoNumber::Unreadable},
        {u"1e400", gv::NoNumber::Unreadable},
        {u"&H10", gv::NoNumber::Unreadable},
        {u"&HFFFFFFFFFFFFFFFFFFFF", gv::NoNumber::Unreadable},
        {u" 7 ", std::nullopt},
        {u"0", std::nullopt},
        // Only an "E" writes an exponent: "2d1" and "21D0" are slips, not 20 and 21.
        {u"2d1", gv::NoNumber::Unreadable},
        {u"21D0", gv::NoNumber::Unreadable},
        {u"2e1", std::nullopt},
    };
    for (const auto &c : cases) {
        // An output argument, looked at below only for rows that expect a refusal.
        gv::NoNumber why = gv::NoNumber::Blank;
        const bool number = gv::strictNumber(c.text, why).has_value();
        EXPECT_EQ(number, !c.why.has_value()) << QString::fromUtf16(c.text).toStdString();
        // A row without a reason expects a number, so there is nothing to compare and c.why must
        // not be dereferenced.
        if (c.why) {
            EXPECT_EQ(why, *c.why) << QString::fromUtf16(c.text).toStdString();
        }
    }
    // Each input named once, in the order met.
    gv::MissingInputs missing;
    // Four reads share one collector. The blank adds a line, "1,5" adds one quoting its text, the
    // second blank under "Load, reading 3" adds none because that input is already named, and
    // "2.5" adds none, which leaves two lines.
    EXPECT_FALSE(missing.read(u"", QStringLiteral("Load, reading 3")));
    EXPECT_FALSE(missing.read(u"1,5", QStringLiteral("Deformation, reading 4")));
    EXPECT_FALSE(missing.read(u"  ", QStringLiteral("Load, reading 3")));
    EXPECT_EQ(*missing.read(u"2.5", QStringLiteral("Area")), 2.5);
    EXPECT_EQ(missing.lines(), (QStringList{QStringLiteral("Load, reading 3 is blank."),
                                            QStringLiteral("Deformation, reading 4 \"1,5\" is not a number.")}));
}

// A text that reads as a number can still be refused: the limit is applied after parsing, read
// then returns no value, and the line states the limit broken. 0 separates AboveZero from
// ZeroOrMore, and WaterTemperature still takes 100 but not 101.
TEST(TextNum, ValuesAQuantityCannotTakeAreNamedAndMissing)
{
    const struct {
        const char16_t *text;
        gv::Allowed allowed;
        const char *line; // empty: the value is taken
    } cases[] = {
        {u"-2", gv::Allowed::AboveZero, "Height is -2: it must be above 0."},
        {u"0", gv::Allowed::AboveZero, "Height is 0: it must be above 0."},
        {u"0.001", gv::Allowed::AboveZero, ""},
        {u"0", gv::Allowed::ZeroOrMore, ""},
        {u"-6", gv::Allowed::ZeroOrMore, "Height is -6: it must be 0 or more."},
        {u"100", gv::Allowed::WaterTemperature, ""},
        {u"101", gv::Allowed::WaterTemperature, "Height is 101: it must lie within 0 to 100 °C."},
        {u"-0.5", gv::Allowed::WaterTemperature, "Height is -0.5: it must lie within 0 to 100 °C."},
        {u"-3", gv::Allowed::AnyValue, ""},
    };
    for (const auto &c : cases) {
        // A fresh collector for each row; a shared one would carry earlier lines into the
        // comparison of the full list.
        gv::MissingInputs missing;
        const std::optional<double> v = missing.read(c.text, QStringLiteral("Height"), c.allowed);
        // Decoded as UTF-8 because the expected lines contain a degree sign.
        const QString line = QString::fromUtf8(c.line);
        // The expected line decides both checks: when it is empty a value must come back and
        // nothing may be noted.
        EXPECT_EQ(v.has_value(), line.isEmpty()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(missing.lines(), line.isEmpty() ? QStringList() : QStringList{line});
    }
    // An ordered pair: equal is fine unless strictly; a missing one is no fault of the pair.
    gv::MissingInputs pairs;
    EXPECT_TRUE(pairs.ordered(140, QStringLiteral("Dry"), 140, QStringLiteral("Wet")));
    // False without a line: the pair cannot be used, but the absent value is left for its own read
    // to report. The isEmpty check has to come before the calls below, which do add lines.
    EXPECT_FALSE(pairs.ordered(150, QStringLiteral("Dry"), std::nullopt, QStringLiteral("Wet")));
    EXPECT_TRUE(pairs.isEmpty());
    EXPECT_FALSE(pairs.ordered(150, QStringLiteral("Dry"), 140, QStringLiteral("Wet")));
    // The last argument asks for strictly below, so 60 against 60 fails here, while 140 against
    // 140 passed without it.
    EXPECT_FALSE(pairs.ordered(60, QStringLiteral("h1"), 60, QStringLiteral("h0"), true));
    EXPECT_EQ(pairs.lines(), (QStringList{QStringLiteral("Dry (150) must not be above Wet (140)."),
                                          QStringLiteral("h1 (60) must be below h0 (60).")}));
    // A place both names end in is said once, and a value read from a typed text is named as typed; a value not
    // read (worked out) or read under another name is named as readableNumber writes it.
    const struct {
        // Names share a place only if the whole part after the comma matches: "container 3" and
        // "container 13" both end in 3 but stay as they are. A shared place moves to the front
        // with a capital letter, and names in quotation marks are kept whole.
        const char *low, *high;
        // 1e300 equals the value typed under the low name and is shown as typed. 2e300 does not
        // match it, so it is written afresh as 2E+300.
        double lowValue, highValue;
        const char *line;
    } placed[] = {
        {"Dry, container W121 (before soaking)", "Wet, container W121 (before soaking)", 1e300, 1574.73,
         "Container W121 (before soaking): Dry (1e300) must not be above Wet (1574.73)."},
        {"Dry, container 3", "Wet, container 13", 1e300, 1574.73,
         "Dry, container 3 (1e300) must not be above Wet, container 13 (1574.73)."},
        {"Dry, mold 2", "Wet", 1e300, 1574.73, "Dry, mold 2 (1e300) must not be above Wet (1574.73)."},
        {"Dry, mold 2", "Wet, mold 2", 2e300, 1574.73, "Mold 2: Dry (2E+300) must not be above Wet (1574.73)."},
        {"\"Dry, (g)\"", "\"Wet, (g)\"", 2e300, 1574.73, "\"Dry, (g)\" (2E+300) must not be above \"Wet, (g)\" (1574.73)."},
    };
    for (const auto &c : placed) {
        gv::MissingInputs typed;
        // The blanks around the text must not reach the message, which says 1e300.
        typed.read(u" 1e300 ", QString::fromUtf8(c.low));
        // Typed under a name that is in neither pair, so its spelling "1574.730" must not be
        // borrowed: the lines say 1574.73.
        typed.read(u"1574.730", QStringLiteral("Elsewhere"));
        EXPECT_FALSE(typed.ordered(c.lowValue, QString::fromUtf8(c.low), c.highValue, QString::fromUtf8(c.high)));
        EXPECT_EQ(typed.lines(), QStringList{QString::fromUtf8(c.line)});
    }
}

TEST(TextNum, StrictReadingRefusesBlanksAndTrailingText)
{
    EXPECT_FALSE(gv::strictNumber(u"").has_value());
    EXPECT_FALSE(gv::strictNumber(u"   ").has_value());
    EXPECT_FALSE(gv::strictNumber(u"12a").has_value());
    EXPECT_FALSE(gv::strictNumber(u"-").has_value());
    EXPECT_DOUBLE_EQ(*gv::strictNumber(u" 12.5 "), 12.5);
    EXPECT_DOUBLE_EQ(*gv::strictNumber(u"-0.25"), -0.25);
    EXPECT_DOUBLE_EQ(*gv::strictNumber(u"1E-3"), 0.001);
}

// A text counts as a number when it begins with one: blanks and words are no number, where readNumber reads 0.
TEST(TextNum, LeadingNumberOnlyWhereTheTextBeginsWithOne)
{
    // Text after the number is ignored ("28.27 %") and blanks between digits are skipped ("12 34"
    // is 1234), as in lenient reading. The &H form and numbers beyond range count as no number.
    const struct {
        const char16_t *text;
        std::optional<double> number;
    } cases[] = {
        {u"", std::nullopt},      {u"   ", std::nullopt}, {u"abc", std::nullopt},
        {u"-", std::nullopt},     {u".", std::nullopt},   {u"&H10", std::nullopt},
        {u"1E999", std::nullopt}, {u"0.00", 0.0},         {u" 16.20 ", 16.2},
        {u"-1.50", -1.5},         {u"+.5", 0.5},          {u"12 34", 1234.0},
        {u"28.27 %", 28.27},
    };
    for (const auto &c : cases) {
        const std::optional<double> read = gv::leadingNumber(c.text);
        EXPECT_EQ(read.has_value(), c.number.has_value()) << QString::fromUtf16(c.text).toStdString();
        // Both sides are tested because either may be empty when the row fails; the comparison
        // above has then reported it.
        if (read && c.number) {
            EXPECT_DOUBLE_EQ(*read, *c.number) << QString::fromUtf16(c.text).toStdString();
        }
    }
}

// Str differs from plainText in the leading blank that zero and positive numbers get where a minus
// sign would stand. Large and tiny values switch to an exponent of at least two digits, as in
// 1E-05.
TEST(TextNum, PlainSignedAndSingleConversions)
{
    struct Case {
        double value;
        const char *plain;
        const char *signedText;
    } cases[] = {
        {1, "1", " 1"},
        {-1, "-1", "-1"},
        {0, "0", " 0"},
        {12.3, "12.3", " 12.3"},
        {265.5, "265.5", " 265.5"},
        {0.1 + 0.2, "0.3", " 0.3"}, // 15 significant digits hide the binary remainder
        {1.0 / 3.0, "0.333333333333333", " 0.333333333333333"},
        {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
        {0.00001, "1E-05", " 1E-05"},
        {2048, "2048", " 2048"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(gv::plainText(c.value), QString::fromLatin1(c.plain)) << c.value;
        EXPECT_EQ(gv::Str(c.value), QString::fromLatin1(c.signedText)) << c.value;
    }
    EXPECT_EQ(gv::singleText(0.1), QStringLiteral("0.1"));
    // Single precision text carries 7 significant digits, against the 15 of plainText.
    EXPECT_EQ(gv::singleText(1.0 / 3.0), QStringLiteral("0.3333333"));
    // 16777217 is 2^24 + 1, which a float cannot hold; 7 digits then give 1.677722E+07.
    EXPECT_EQ(gv::singleText(16777217.0), QStringLiteral("1.677722E+07"));
    EXPECT_FLOAT_EQ(gv::toSingle(2.65), 2.65f);
}

TEST(TextNum, IntegerRoundingSendsHalvesToEven)
{
    // Only an exact half goes to the even neighbour: 2.5 gives 2, but 2.5001 gives 3. 337.5 gives
    // 338 because 338 is even.
    struct Case {
        double value;
        long long expected;
    } cases[] = {{2.5, 2},    {3.5, 4},    {-2.5, -2},   {-3.5, -4},   {0.5, 0}, {1.5, 2},
                 {2.4999, 2}, {2.5001, 3}, {7335, 7335}, {337.5, 338}, {-0.4, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(gv::roundHalfEven(c.value), c.expected) << c.value;

    // Both operands are rounded first: 7335 \ 337.5 is 7335 \ 338.
    EXPECT_EQ(gv::intDiv(7335, 337.5), 21);
    // The quotient is cut towards zero: -3.5 becomes -3, not -4.
    EXPECT_EQ(gv::intDiv(-7, 2), -3);
    // Dividing by the unrounded 2.5 would give 4, and rounding the half up to 3 would give 3.
    EXPECT_EQ(gv::intDiv(10, 2.5), 5); // 2.5 rounds to 2
    // 0.4 rounds to 0, and a zero divisor yields no value instead of a division fault.
    EXPECT_FALSE(gv::intDiv(5, 0.4).has_value());
}

// A 0 forces a digit and a # does not, so "###" writes 0 as an empty text. A # with a 0 further
// right is forced as well: "##0.0#0" turns 1.6 into 1.600. Digits before the point are not cut to
// the pattern's width, and a carry may add one: 999.999 becomes 1000.00.
TEST(TextNum, NumberPatterns)
{
    struct Case {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {3.14159, "#0.0", "3.1"},
        {0.5, "#0.00", "0.50"},
        {12.345, "#0.000", "12.345"},
        {0.04, "#0.0000", "0.0400"},
        {1.234567, "#0.00000", "1.23457"},
        {2.5, "#0.000000", "2.500000"},
        {-0.1234, "##0.000", "-0.123"},
        {1234.567, "###0.00", "1234.57"},
        {0.5, "##0.0#####0", "0.5000000"},
        {-1.23456789, "##0.0#####0", "-1.2345679"},
        {1.6, "##0.0#0", "1.600"},
        {1.695, "##0.0#0", "1.695"},
        {12.5, "##0.00000", "12.50000"},
        {0.25, "0.0000000", "0.2500000"},
        {7, "###", "7"},
        {0, "###", ""},
        {123, "###", "123"},
        {1234, "###", "1234"},
        {1234567.891, "#0.00", "1234567.89"},
        {999.999, "#0.00", "1000.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gv::Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
}

// This differs from roundHalfEven, which takes 2.5 to 2 where Format with "###" gives 3. A
// negative value that rounds to zero loses its sign, so -0.004 gives 0.00, and the tiny remainder
// of 0.1 + 0.2 - 0.3 gives 0.000.
TEST(TextNum, HalfwayValuesRoundAwayFromZeroOnTheirDecimalForm)
{
    // Values typed as halves stay halves even when the binary double lies just below: 2.675 is
    // 2.67499999999999982236431605997495353221893310546875 in binary.
    struct Case {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {2.675, "#0.00", "2.68"},
        {1.005, "#0.00", "1.01"},
        {0.125, "#0.00", "0.13"},
        {-0.125, "#0.00", "-0.13"},
        {6.2, "#0.00", "6.20"},
        {0.05, "#0.0", "0.1"},
        {0.15, "#0.0", "0.2"},
        {0.25, "#0.0", "0.3"},
        {2.5, "###", "3"},
        {3.5, "###", "4"},
        {-2.5, "###", "-3"},
        {0.00000005, "##0.0#####0", "0.0000001"},
        {1.0000000499, "##0.0#####0", "1.0000000"},
        {-0.004, "#0.00", "0.00"},
        {0.1 + 0.2 - 0.3, "#0.000", "0.000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gv::Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
}

TEST(TextNum, NoInfinityOrNanText)
{
    // QString() compares equal to an empty string, so these checks ask for no text, whether null
    // or empty.
    EXPECT_EQ(gv::Format(INFINITY, u"#0.00"), QString());
    EXPECT_EQ(gv::Format(NAN, u"#0.00"), QString());
    EXPECT_EQ(gv::plainText(NAN), QString());
    // A value beyond single precision overflows its float: blank, never "INF" or "NAN".
    for (double v : {1e300, -1e300, 3.5e38, double(NAN), double(INFINITY)}) {
        EXPECT_EQ(gv::singleText(v), QString()) << v;
        // The same values by the other route: narrowed to float first, then formatted.
        EXPECT_EQ(gv::Format(gv::toSingle(v), u"#0.00"), QString()) << v;
    }
    // Just under the largest float, about 3.4028E+38, so it still has a text, while 3.5e38 above
    // has none.
    EXPECT_EQ(gv::singleText(3.4e38), QStringLiteral("3.4E+38"));
}

TEST(TextNum, DatePatterns)
{
    // Day, month, hour, minute and second are different single digits, so a swapped field or a
    // missing leading zero shows in the result.
    const QDateTime t(QDate(2026, 3, 7), QTime(9, 5, 4));
    // "mm" depends on its neighbours: in "dd/mm/yyyy" it is the month, 03, and after "hh" it is
    // the minutes, 05.
    struct Case {
        const char *pattern;
        const char *expected;
    } cases[] = {
        {"dd/mm/yyyy", "07/03/2026"},
        {"d/MM/yyyy", "7/03/2026"},
        {"dd/MM/yyyy hh:mm:ss", "07/03/2026 09:05:04"},
        {"hh : mm : ss", "09 : 05 : 04"},
        {"d MMMM yyyy", "7 March 2026"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gv::Format(t, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected)) << c.pattern;
    EXPECT_EQ(gv::storedDate(QDate(2026, 12, 14)), QStringLiteral("14/12/2026"));
}

TEST(TextNum, ParsingStoredDates)
{
    // The same text that storedDate writes for this date, so a stored date reads back unchanged.
    EXPECT_EQ(gv::parseDate(u"14/12/2026"), QDate(2026, 12, 14));
    EXPECT_EQ(gv::parseDate(u"7/3/2026"), QDate(2026, 3, 7));
    EXPECT_FALSE(gv::parseDate(u"").isValid());
    // A day the month does not have is refused, not carried over into March.
    EXPECT_FALSE(gv::parseDate(u"31/02/2026").isValid());
    EXPECT_FALSE(gv::parseDate(u"    ").isValid());
    EXPECT_FALSE(gv::parseDate(u"12/2026").isValid());
}

// Day first in every form; two-digit years only after a slash; a calendar day only.
TEST(TextNum, DatesAsTypedIntoAGrid)
{
    // Two-digit years fall in 2000 to 2099, so "31/12/99" is 2099. Both separators must be the
    // same, and the year may lead only with hyphens: "2026-3-7" is read, "2026/03/07" is not.
    // Signs, a time after the date and digits other than 0 to 9 are refused.
    const struct {
        const char16_t *text;
        QDate date; // invalid: not a date
    } cases[] = {
        {u"7/3/2026", QDate(2026, 3, 7)},
        {u"07/03/2026", QDate(2026, 3, 7)},
        {u"1/1/00", QDate(2000, 1, 1)},
        {u"7/3/26", QDate(2026, 3, 7)},
        {u"31/12/99", QDate(2099, 12, 31)},
        {u"14/12/2026", QDate(2026, 12, 14)},
        {u"7.3.2026", QDate(2026, 3, 7)},
        {u"07.03.2026", QDate(2026, 3, 7)},
        {u"7-3-2026", QDate(2026, 3, 7)},
        {u"2026-03-07", QDate(2026, 3, 7)},
        {u"2026-3-7", QDate(2026, 3, 7)},
        {u"2024-02-29", QDate(2024, 2, 29)},
        {u"  7/3/2026\t", QDate(2026, 3, 7)},
        {u"7 / 3 / 2026", QDate(2026, 3, 7)},
        {u"29/2/2024", QDate(2024, 2, 29)},
        {u"", QDate()},
        {u"   ", QDate()},
        {u"abc", QDate()},
        {u"12/13/2026", QDate()},
        {u"31/02/2026", QDate()},
        {u"29/02/2026", QDate()},
        {u"0/3/2026", QDate()},
        {u"2026-02-30", QDate()},
        {u"2026/03/07", QDate()},
        {u"2026.03.07", QDate()},
        {u"7-3", QDate()},
        {u"7/3", QDate()},
        {u"07/03/2026x", QDate()},
        {u"7.3.26", QDate()},
        {u"7-3-26", QDate()},
        {u"7/3-2026", QDate()},
        {u"7/3/026", QDate()},
        {u"7/3/20266", QDate()},
        {u"123/3/2026", QDate()},
        {u"+7/3/2026", QDate()},
        {u"7 3 2026", QDate()},
        {u"2026-03-07 10:00", QDate()},
        {u"\u0667/3/2026", QDate()}, // an Arabic-Indic seven
    };
    for (const auto &c : cases)
        EXPECT_EQ(gv::parseTypedDate(c.text), c.date) << QString::fromUtf16(c.text).toStdString();
}

// Readings named as runs and specimens sharing them grouped, groups joined in one phrase; each group knows its first
// specimen.
TEST(ReadingGroups, RunsSharedSpecimensAndOnePhrase)
{
    // One list for each specimen, holding its reading numbers. Specimens 1 and 3 have equal lists
    // and form one group; the empty list of specimen 2 belongs to none.
    const QList<QList<int>> rows = {{2, 3, 4, 9}, {}, {2, 3, 4, 9}, {6}};
    const QList<gv::ReadingGroup> groups = gv::specimenReadingGroups(rows);
    // Stops the test on a wrong count, since groups[0] and groups[1] are indexed next.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].where, QStringLiteral("readings 2-4, 9 of specimens 1, 3"));
    EXPECT_EQ(groups[0].firstSpecimen, 0);
    EXPECT_EQ(groups[1].where, QStringLiteral("reading 6 of specimen 4"));
    // firstSpecimen is an index from 0 while the text counts from 1, so 3 here is "specimen 4"
    // above.
    EXPECT_EQ(groups[1].firstSpecimen, 3);
    EXPECT_EQ(gv::joinedReadingGroups(groups),
              QStringLiteral("readings 2-4, 9 of specimens 1, 3 and reading 6 of specimen 4"));
    // Three groups are joined by a comma and a final "and". The dash passed in does not appear, as
    // no specimen here has a run of readings.
    EXPECT_EQ(gv::joinedReadingGroups(gv::specimenReadingGroups({{1}, {2}, {3}}, u"–")),
              QStringLiteral("reading 1 of specimen 1, reading 2 of specimen 2 and reading 3 of specimen 3"));
    EXPECT_EQ(gv::joinedReadingGroups({}), QString());
}

} // namespace

namespace {

// What a message says of a number: at most 15 characters, read at a glance, never a cut of the digits.
TEST(TextNum, AMessageNamesANumberInAtMost15Characters)
{
    // A text of up to 15 characters is kept as typed, apart from outer blanks. A longer number is
    // rewritten with fewer digits and an exponent, and a longer remark is cut to 14 characters
    // plus an ellipsis.
    const struct {
        const char *typed;
        const char *said;
    } cases[] = {
        {"12.5", "12.5"},
        {"0.31818182", "0.31818182"},
        {"123456789012345", "123456789012345"},
        {"1234567890123456789", "1.23456789E+18"},
        {"1e300", "1e300"}, // as typed, short enough
        {"0.000000123456789012345", "1.23456789E-07"},
        {"   7   ", "7"},
        {"a very long remark", "a very long re\u2026"},
    };
    for (const auto &c : cases) {
        const QString said = gv::readableText(QString::fromUtf8(c.typed));
        EXPECT_EQ(said, QString::fromUtf8(c.said)) << c.typed;
        // size() counts UTF-16 units, in which the ellipsis is one.
        EXPECT_LE(said.size(), 15) << c.typed;
    }
    // A 300-digit result.
    EXPECT_EQ(gv::readableNumber(4.1e300), QStringLiteral("4.1E+300"));
    // Exactly 15 characters with the sign, the zero and the point, which leaves 12 decimals.
    EXPECT_EQ(gv::readableNumber(-2.0 / 3.0), QStringLiteral("-0.666666666667"));
    // As its cell shows it while that is short, else as above.
    EXPECT_EQ(gv::readableNumber(2.0 / 3.0, u"0.00"), QStringLiteral("0.67"));
    // 12 digits, the point and 2 decimals make exactly 15 characters, so the cell's pattern still
    // applies.
    EXPECT_EQ(gv::readableNumber(123456789012.0, u"0.00"), QStringLiteral("123456789012.00"));
    // With the pattern this would take 16 characters, so the decimals are given up and the 13
    // digits stand alone.
    EXPECT_EQ(gv::readableNumber(1234567890123.0, u"0.00"), QStringLiteral("1234567890123"));
    EXPECT_EQ(gv::readableNumber(4.1e300, u"0.00"), QStringLiteral("4.1E+300"));
    EXPECT_EQ(gv::readableNumber(std::numeric_limits<double>::infinity(), u"0.00"),
              QStringLiteral("beyond any number"));
    // A value the user typed is named as readable, whatever is wrong with it.
    gv::MissingInputs missing;
    // The shortening applies to both kinds of line: a number outside its limits and a text that is
    // no number.
    missing.read(QStringLiteral("-1234567890123456789"), QStringLiteral("Height"), gv::Allowed::AboveZero);
    missing.read(QStringLiteral("12,5 and a long remark"), QStringLiteral("Width"));
    EXPECT_EQ(missing.lines(), (QStringList{QStringLiteral("Height is -1.23456789E+18: it must be above 0."),
                                            QStringLiteral("Width \"12,5 and a lon\u2026\" is not a number.")}));
}

// There is no comma before "and", and an empty list gives an empty text.
TEST(Listed, JoinsNamesAsASentenceDoes)
{
    EXPECT_EQ(gv::listed({}), QString());
    EXPECT_EQ(gv::listed({QStringLiteral("a")}), QStringLiteral("a"));
    EXPECT_EQ(gv::listed({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a and b"));
    EXPECT_EQ(gv::listed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
              QStringLiteral("a, b and c"));
}

} // namespace
