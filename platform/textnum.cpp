/*
 * Turns typed text into numbers and dates, and writes values back as text for cells and messages.
 * The lenient and strict readers both measure a leading number with numberLength and convert it
 * with parseNumber; they differ in how they treat blanks and leftover characters. MissingInputs
 * builds on the strict reader and gathers problem lines keyed by input name, so a caller reads its
 * inputs first and then asks for the lines. Number output is based on at most 15 significant
 * digits, which hides binary noise, and values quoted in messages are shortened further to about
 * 15 characters.
 */
#include "platform/textnum.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace gv {

namespace {

// Only these four characters count. A non-breaking space is not among them, so in the lenient
// readers it stays in the text and ends the number.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Value of an ASCII digit in bases up to 16; -1 for any other character.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads an "&H" (hex) or "&O" (octal) integer; the text starts after the ampersand. Reading stops at the first
// character that is no digit of the base ("&O18" is 1); no value when the digits pass 63 bits.
std::optional<double> radixInteger(const QString &s, int pos)
{
    // A lone "&" reads as 0, not as a missing number; so does "&" before any letter other than H
    // or O.
    if (pos >= s.size())
        return 0.0;
    const QChar kind = s[pos].toUpper();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base == 0)
        return 0.0;
    long long v = 0;
    for (int i = pos + 1; i < s.size(); ++i) {
        const int d = digitValue(s[i]);
        if (d < 0 || d >= base)
            break;
        // The limit is tested before multiplying, because a signed overflow would be undefined.
        // "&H7FFFFFFFFFFFFFFF" still passes; at the last digit of "&H8000000000000000" v already
        // exceeds the maximum divided by 16, so there is no value.
        if (v > (std::numeric_limits<long long>::max() - d) / base)
            return std::nullopt;
        v = v * base + d;
    }
    // Integers above 2^53 may be rounded here, since a double cannot hold them all exactly.
    return double(v);
}

// Length of the longest leading number of s: sign, digits, one point, optional exponent ("E", or "D" as well when
// dExponent).
int numberLength(const QString &s, bool dExponent = true)
{
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digits = 0;
    // isDigit also accepts digits of other scripts, so the code test keeps the count to ASCII 0-9.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // At least one digit must stand before or after the point: "5." and ".5" are numbers, while
    // "-", "." and "+." have length 0.
    if (digits == 0)
        return 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || (dExponent && (s[i] == u'd' || s[i] == u'D')))) {
        // A second index looks ahead, so the exponent counts only if digits follow it. "12E+" has
        // length 2 and leaves "E+" over, while "12E+3" has length 5.
        int j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        int expDigits = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    return i;
}

// The number of a text that numberLength accepted; no value when it overflows (an underflow reads as 0).
std::optional<double> parseNumber(QString s)
{
    // The conversion below knows only "e" as the exponent mark. The text is passed by value, so
    // the caller's copy keeps its "D".
    for (QChar &c : s)
        if (c == u'd' || c == u'D')
            c = u'e';
    const double v = s.toDouble();
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// The value's decimal digits (15 significant) and the power of ten of the first one.
struct Decimal {
    std::string digits; // 15 digits, no point
    int exponent = 0;   // value = 0.d1d2d3... * 10^(exponent + 1)
};

// Expects a finite magnitude without a minus sign, because the digits are cut out by position:
// 2.675 prints as "2.67500000000000e+00", giving digits "267500000000000" and exponent 0.
Decimal decimalForm(double magnitude)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    const std::string s(buf);
    Decimal d;
    const auto e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exponent = std::stoi(s.substr(e + 1));
    return d;
}

// Rounds |value| to `decimals` places, halves away from zero, and returns integer and fraction digits.
void roundDecimal(double magnitude, int decimals, std::string &intPart, std::string &fracPart)
{
    intPart.clear();
    fracPart.clear();
    // Zero has no first significant digit to place and a non-finite value has no digits at all, so
    // both return an empty integer part and a fraction of zeros.
    if (magnitude == 0 || !std::isfinite(magnitude)) {
        fracPart.assign(decimals, '0');
        return;
    }
    const Decimal d = decimalForm(magnitude);
    // Place the digits on a fixed grid: position p holds the digit of 10^p.
    const int high = std::max(d.exponent, 0);
    // The lowest place kept. The grid runs from position high + 1 at index 0 down to this one, so
    // 2.675 at two decimals fills "0267".
    const int low = -decimals;
    std::string grid(high - low + 2, '0'); // one spare place in front for a carry
    auto at = [&](int p) -> char & { return grid[high + 1 - p]; };
    for (size_t k = 0; k < d.digits.size(); ++k) {
        const int p = d.exponent - int(k);
        if (p >= low && p <= high)
            at(p) = d.digits[k];
    }
    // The first dropped digit decides the rounding; the 15-digit form has already absorbed binary noise.
    const int dropped = low - 1;
    // Index of the first dropped digit within d.digits. A negative index means the value starts
    // further right and is below half a unit (0.0009 at two decimals gives -1); an index past the
    // end means nothing was dropped. Neither case rounds up.
    const int k = d.exponent - dropped;
    if (k >= 0 && k < int(d.digits.size()) && d.digits[size_t(k)] >= '5') {
        int p = low;
        // Carries leftwards through nines. The spare front place holds "0", so the loop stops
        // there at the latest: 9.996 at two decimals goes from "0999" to "1000", that is 10.00.
        while (true) {
            char &c = at(p);
            if (c == '9') {
                c = '0';
                ++p;
            } else {
                ++c;
                break;
            }
        }
    }
    std::string whole = grid.substr(0, high + 2);
    fracPart = grid.substr(high + 2);
    const auto first = whole.find_first_not_of('0');
    // A value below 1 leaves the integer part empty; Format then adds as many zeros as its pattern
    // asks for.
    intPart = first == std::string::npos ? "" : whole.substr(first);
}

} // namespace

// Blanks are removed before measuring, so "1 234" reads as 1234 and "1 E 3" as 1000. Text without
// a number gives 0, whereas an empty result means that the number was out of range.
std::optional<double> readNumber(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s.append(c);
    if (s.startsWith(u'&'))
        return radixInteger(s, 1);
    const int len = numberLength(s);
    return len == 0 ? std::optional<double>(0.0) : parseNumber(s.left(len));
}

// Differs from readNumber in telling "0 kg" (0) from "kg" (no value). An ampersand is no part of a
// number for numberLength, so "&H10" has no value here.
std::optional<double> leadingNumber(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s.append(c);
    const int len = numberLength(s);
    if (len == 0)
        return std::nullopt;
    return parseNumber(s.left(len));
}

double Val(QStringView text)
{
    return readNumber(text).value_or(0.0);
}

// `why` has a meaning only when no number is returned: after a success it still holds Unreadable.
// An overflowing number also counts as Unreadable.
std::optional<double> strictNumber(QStringView text, NoNumber &why)
{
    const QString s = text.trimmed().toString();
    why = NoNumber::Blank;
    if (s.isEmpty())
        return std::nullopt;
    why = NoNumber::Unreadable;
    const int len = numberLength(s, false);
    // Blanks are trimmed at the ends only, so "1 2" measures 1 of 3 characters and is refused. An
    // empty text must be caught earlier, since 0 would equal its size.
    if (len != s.size())
        return std::nullopt;
    return parseNumber(s);
}

std::optional<double> strictNumber(QStringView text)
{
    NoNumber why;
    return strictNumber(text, why);
}

// NaN fails each of the bounded cases, because comparisons with it are false; AnyValue accepts it.
bool allows(Allowed allowed, double value)
{
    switch (allowed) {
    case Allowed::AboveZero:
        return value > 0;
    case Allowed::ZeroOrMore:
        return value >= 0;
    case Allowed::WaterTemperature:
        return value >= 0 && value <= 100;
    case Allowed::AnyValue:
        break;
    }
    return true;
}

std::optional<double> MissingInputs::read(QStringView text, const QString &name, Allowed allowed)
{
    NoNumber why;
    const std::optional<double> number = strictNumber(text, why);
    // Stored before the range test, so even a refused value can later be quoted as typed. Reading
    // the same name again replaces the stored pair.
    if (number)
        m_typed.insert(name, {*number, text.trimmed().toString()});
    if (!number) {
        note(name, why, text);
        return number;
    }
    if (!allows(allowed, *number)) {
        // The caller gets no value, just as for a blank, so a calculation needs a single test for
        // both cases.
        noteOutOfRange(name, *number, allowed);
        return std::nullopt;
    }
    return number;
}

void MissingInputs::noteOutOfRange(const QString &name, double value, Allowed allowed)
{
    // The first problem noted under a name wins; later ones add no line.
    if (m_names.contains(name))
        return;
    m_names << name;
    // The last text serves every remaining case. read does not come here with AnyValue, because
    // allows accepts all values for it.
    const QString rule = allowed == Allowed::AboveZero    ? QStringLiteral("it must be above 0")
                         : allowed == Allowed::ZeroOrMore ? QStringLiteral("it must be 0 or more")
                                                          : QStringLiteral("it must lie within 0 to 100 °C");
    // All three texts go into one arg call, so a "%2" inside a name is not taken for a
    // placeholder.
    m_lines << QStringLiteral("%1 is %2: %3.").arg(name, readableNumber(value), rule);
}

void MissingInputs::noteLine(const QString &name, const QString &line)
{
    if (m_names.contains(name))
        return;
    m_names << name;
    m_lines << line;
}

// The typed text is used only while the value is exactly the one read under this name. A value
// computed or converted since then is written as a number instead.
QString MissingInputs::named(const QString &name, double value) const
{
    const auto typed = m_typed.constFind(name);
    return typed != m_typed.constEnd() && typed->first == value ? readableText(typed->second) : readableNumber(value);
}

bool MissingInputs::ordered(std::optional<double> low, const QString &lowName, std::optional<double> high,
                            const QString &highName, bool strictly)
{
    // Nothing is noted here for an absent value; read has already noted it if the value came from
    // there.
    if (!low || !high)
        return false;
    if (strictly ? *low < *high : *low <= *high)
        return true;
    // The pair gets a key of its own, so an order problem is noted once per pair and is not
    // silenced by an earlier note on either single name.
    const QString key = lowName + u'\n' + highName;
    if (!m_names.contains(key)) {
        m_names << key;
        // The place both names end in, from the first ", " within their common ending.
        qsizetype common = 0;
        // Counts equal characters from the back. "Dry, container 3" and "Wet, container 3" share
        // 13, so the search below starts at index 3 and finds the comma there, leaving the heads
        // "Dry" and "Wet" and the place "container 3".
        while (common < lowName.size() && common < highName.size() &&
               lowName[lowName.size() - 1 - common] == highName[highName.size() - 1 - common])
            ++common;
        qsizetype cut = lowName.indexOf(QStringLiteral(", "), lowName.size() - common);
        // Both names must keep some text in front of the place, otherwise the sentence would lack
        // a subject or an object.
        if (cut <= 0 || highName.size() - (lowName.size() - cut) <= 0)
            cut = -1;
        // Only a place named in words ("container 3"), never a unit or a closing quote the captions share.
        if (cut > 0 && (!lowName[cut + 2].isLetter() || lowName.indexOf(u'"', cut) >= 0))
            cut = -1;
        const QString place = cut < 0 ? QString() : lowName.mid(cut + 2);
        const QString lowHead = cut < 0 ? lowName : lowName.left(cut);
        const QString highHead = cut < 0 ? highName : highName.left(highName.size() - (lowName.size() - cut));
        const QString line = QStringLiteral("%1 (%2) must %3 %4 (%5).")
                                 .arg(lowHead, named(lowName, *low),
                                      strictly ? QStringLiteral("be below") : QStringLiteral("not be above"), highHead,
                                      named(highName, *high));
        m_lines << (place.isEmpty() ? line : place.left(1).toUpper() + place.mid(1) + QStringLiteral(": ") + line);
    }
    return false;
}

void MissingInputs::note(const QString &name, NoNumber why, QStringView text)
{
    if (m_names.contains(name))
        return;
    m_names << name;
    if (why == NoNumber::Blank)
        m_lines << QStringLiteral("%1 is blank.").arg(name);
    else
        m_lines << QStringLiteral("%1 \"%2\" is not a number.").arg(name, readableText(text));
}

// Drops one significant digit at a time until the text fits. One third starts as
// "0.333333333333333" (17 characters), is still 16 long with 14 digits, and fits with 13. A
// non-finite value gives an empty text.
QString readableNumber(double value)
{
    QString text = plainText(value);
    for (int digits = 14; text.size() > 15 && digits >= 1; --digits) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*G", digits, value);
        text = QString::fromLatin1(buf);
        const qsizetype e = text.indexOf(u'E');
        if (e >= 0) {
            // Skips "E" and its sign, then cuts leading zeros down to two digits, so padding of
            // the exponent does not use up the 15 characters.
            QString exp = text.mid(e + 2);
            while (exp.size() > 2 && exp.startsWith(u'0'))
                exp.remove(0, 1);
            text = text.left(e + 2) + exp;
        }
    }
    return text;
}

// Falls back to the plain form when the pattern yields no text, as "###" does for 0, so a message
// never shows an empty value.
QString readableNumber(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return QStringLiteral("beyond any number");
    const QString text = std::abs(value) < 1e15 ? Format(value, pattern) : QString();
    return !text.isEmpty() && text.size() <= 15 ? text : readableNumber(value);
}

QString listed(const QStringList &names)
{
    // An empty list gives an empty text, since value(0) returns a default string when there is no
    // first name.
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.constLast();
}

QString readableText(QStringView typed)
{
    const QStringView trimmed = typed.trimmed();
    // Short text is quoted exactly as typed, number or not. Only longer text is tried as a number,
    // so "0.3333333333333333" is shortened by digits rather than cut with an ellipsis.
    if (trimmed.size() <= 15)
        return trimmed.toString();
    if (const auto number = strictNumber(trimmed); number && std::isfinite(*number))
        return readableNumber(*number);
    return trimmed.left(14).toString() + QChar(0x2026);
}

QString plainText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Handled apart because printf would write a negative zero as "-0".
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // The G form drops trailing zeros and changes to an exponent below 0.0001 and from 1E+15 on.
    // Fifteen digits turn the sum of 0.1 and 0.2 into "0.3".
    std::snprintf(buf, sizeof buf, "%.15G", value);
    QString s = QString::fromLatin1(buf);
    // Written as "1E-05" and "1E+15": at least two exponent digits, the sign always shown.
    const int e = s.indexOf(u'E');
    if (e >= 0) {
        QString mantissa = s.left(e);
        const QString exp = s.mid(e + 1);
        const QChar sign = exp[0];
        QString digits = exp.mid(1);
        while (digits.size() > 2 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        s = mantissa + u'E' + sign + digits;
    }
    return s;
}

// A non-finite value comes out as a single blank, because its plain text is empty.
QString Str(double value)
{
    const QString s = plainText(value);
    return s.startsWith(u'-') ? s : u' ' + s;
}

float toSingle(double value)
{
    return static_cast<float>(value);
}

QString singleText(double value)
{
    const float f = toSingle(value);
    if (!std::isfinite(f))
        return QString();
    // Tested after narrowing, so a double too small for a float, such as 1E-50, is also written
    // "0".
    if (f == 0)
        return QStringLiteral("0");
    char buf[64];
    // Seven digits hide the noise of widening the float back: 0.1 is held as about 0.10000000149
    // and prints as "0.1".
    std::snprintf(buf, sizeof buf, "%.7G", double(f));
    return QString::fromLatin1(buf);
}

// The value must lie within the range of long long, as the cast has no defined result beyond it.
long long roundHalfEven(double value)
{
    const double r = std::nearbyint(value); // the default rounding mode sends halves to the even neighbour
    return static_cast<long long>(r);
}

std::optional<long long> intDiv(double a, double b)
{
    const long long d = roundHalfEven(b);
    if (d == 0)
        return std::nullopt;
    return roundHalfEven(a) / d;
}

QString Format(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return QString();
    const int point = pattern.indexOf(u'.');
    const QStringView intPattern = point < 0 ? pattern : pattern.left(point);
    const QStringView fracPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
    // Zeros before the point set the least number of integer digits. After it, the pattern's
    // length sets the most decimals and its last "0" the fewest: "0.0##" allows 3 and keeps 1, so
    // 2.5 is first "500" and then trimmed to "5". Without any "0" lastIndexOf gives -1, hence a
    // minimum of 0.
    const int minInt = int(intPattern.count(u'0'));
    const int maxDec = int(fracPattern.size());
    const int minDec = int(fracPattern.lastIndexOf(u'0')) + 1;

    std::string intPart, fracPart;
    roundDecimal(std::fabs(value), maxDec, intPart, fracPart);
    while (int(fracPart.size()) > minDec && fracPart.back() == '0')
        fracPart.pop_back();
    while (int(intPart.size()) < minInt)
        intPart.insert(intPart.begin(), '0');

    // Judged on the rounded digits, not the value: -0.001 with "0.00" is written "0.00".
    const bool zero =
        intPart.find_first_not_of('0') == std::string::npos && fracPart.find_first_not_of('0') == std::string::npos;
    QString out = QString::fromStdString(intPart);
    // The point is left out along with an empty fraction, so 3 with "0.##" is "3".
    if (point >= 0 && !fracPart.empty())
        out += u'.' + QString::fromStdString(fracPart);
    // A value that rounds to zero shows no minus sign.
    if (value < 0 && !zero)
        out.prepend(u'-');
    return out;
}

QString Format(const QDateTime &value, QStringView pattern)
{
    // A fixed locale keeps day and month names the same whatever the system language is.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString out;
    bool afterHour = false;
    int i = 0;
    const int n = pattern.size();
    while (i < n) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        // Length of the run of one letter, upper and lower case alike; it selects the form, from
        // plain number through two digits to short and long name.
        int run = 1;
        while (i + run < n && pattern[i + run].toLower() == lower)
            ++run;
        if (lower == u'd') {
            out += run == 1   ? QString::number(value.date().day())
                   : run == 2 ? QStringLiteral("%1").arg(value.date().day(), 2, 10, QChar(u'0'))
                   : run == 3 ? english.dayName(value.date().dayOfWeek(), QLocale::ShortFormat)
                              : english.dayName(value.date().dayOfWeek(), QLocale::LongFormat);
        } else if (lower == u'm' && afterHour && run <= 2) {
            const int m = value.time().minute();
            out += run == 1 ? QString::number(m) : QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
        } else if (lower == u'm') {
            const int m = value.date().month();
            out += run == 1   ? QString::number(m)
                   : run == 2 ? QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'))
                   : run == 3 ? english.monthName(m, QLocale::ShortFormat)
                              : english.monthName(m, QLocale::LongFormat);
        } else if (lower == u'n') {
            const int m = value.time().minute();
            out += run == 1 ? QString::number(m) : QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
        } else if (lower == u'y') {
            // One or two letters give the year within its century, 2024 as "24"; longer runs give
            // it in full.
            const int y = value.date().year();
            out += run <= 2 ? QStringLiteral("%1").arg(y % 100, 2, 10, QChar(u'0')) : QString::number(y);
        } else if (lower == u'h' || lower == u's') {
            const int v = lower == u'h' ? value.time().hour() : value.time().second();
            out += run == 1 ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
        } else {
            out += pattern.mid(i, run);
        }
        // "m" right after an hour, with only separators between, is the minute.
        if (lower == u'h')
            afterHour = true;
        else if (lower.isLetter())
            afterHour = false;
        i += run;
    }
    return out;
}

// The time is set to midnight, so hour, minute and second letters in the pattern show zeros.
QString Format(const QDate &value, QStringView pattern)
{
    return Format(QDateTime(value, QTime(0, 0)), pattern);
}

QString storedDate(const QDate &date)
{
    return Format(date, u"dd/MM/yyyy");
}

QDate parseDate(QStringView text)
{
    const QString s = text.trimmed().toString();
    const QStringList parts = s.split(u'/');
    if (parts.size() != 3)
        return QDate();
    bool okD = false, okM = false, okY = false;
    const int d = parts[0].trimmed().toInt(&okD);
    const int m = parts[1].trimmed().toInt(&okM);
    const int y = parts[2].trimmed().toInt(&okY);
    // The year needs four characters, so "1/2/24" is refused here though parseTypedDate takes it.
    if (!okD || !okM || !okY || parts[2].trimmed().size() != 4)
        return QDate();
    // A day the calendar lacks, such as 31/02, makes the QDate itself invalid, so no separate
    // check is needed.
    return QDate(y, m, d);
}

// The two patterns cannot both match one text, because one starts with four digits and the other
// with at most two.
QDate parseTypedDate(QStringView text)
{
    // Day first with one separator used twice; two-digit years only after a slash.
    static const QRegularExpression dayFirst(
        QStringLiteral(R"(^([0-9]{1,2})\s*([/.-])\s*([0-9]{1,2})\s*\2\s*([0-9]{4}|[0-9]{2})$)"));
    static const QRegularExpression yearFirst(QStringLiteral(R"(^([0-9]{4})\s*-\s*([0-9]{1,2})\s*-\s*([0-9]{1,2})$)"));
    const QString s = text.trimmed().toString();
    if (const QRegularExpressionMatch m = yearFirst.match(s); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QRegularExpressionMatch m = dayFirst.match(s);
    if (!m.hasMatch())
        return QDate();
    const QString year = m.captured(4);
    // Short years are refused after a point or hyphen, so "1.2.24" is no date.
    if (year.size() == 2 && m.captured(2) != u"/")
        return QDate();
    const int y = year.size() == 2 ? 2000 + year.toInt() : year.toInt();
    return QDate(y, m.captured(3).toInt(), m.captured(1).toInt());
}

QString numberRuns(const QList<int> &numbers, QStringView dash)
{
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        // Extends the run while each number is one more than the last. A repeated number breaks
        // the run: 3, 3 gives "3, 3".
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        runs << (j == i ? QString::number(numbers[i])
                        : QString::number(numbers[i]) + dash.toString() + QString::number(numbers[j]));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString namedRuns(const QList<int> &numbers, const QString &one, const QString &many, QStringView dash)
{
    return (numbers.size() == 1 ? one : many) + u' ' + numberRuns(numbers, dash);
}

// Specimens without readings are skipped. Rows {2,3}, {}, {2,3}, {5} give "readings 2-3 of
// specimens 1, 3" with index 0 and "reading 5 of specimen 4" with index 3: the text counts from 1,
// the index from 0.
QList<ReadingGroup> specimenReadingGroups(const QList<QList<int>> &rows, QStringView dash)
{
    QList<ReadingGroup> groups;
    QList<bool> done(rows.size(), false);
    for (int j = 0; j < rows.size(); ++j) {
        if (rows[j].isEmpty() || done[j])
            continue;
        QList<int> specimens;
        // Starts at j itself, so the group includes its first specimen; rows match only when their
        // whole lists are equal. Marking them done keeps a later turn of the outer loop from
        // naming them again.
        for (int k = j; k < rows.size(); ++k)
            if (!done[k] && rows[k] == rows[j]) {
                done[k] = true;
                specimens << k + 1;
            }
        groups.append({namedRuns(rows[j], QStringLiteral("reading"), QStringLiteral("readings"), dash) +
                           QStringLiteral(" of ") +
                           namedRuns(specimens, QStringLiteral("specimen"), QStringLiteral("specimens"), dash),
                       j});
    }
    return groups;
}

QString joinedReadingGroups(const QList<ReadingGroup> &groups)
{
    QStringList texts;
    for (const ReadingGroup &g : groups)
        texts << g.where;
    return listed(texts);
}

} // namespace gv
