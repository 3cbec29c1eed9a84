// Every stored value on paper: each program's fixture project with every value the technician types (the general
// data and every input column of the test's tables) made distinct, the form opened on it as the user opens it, and
// the whole printed report drawn on the recording surface. Every such value must stand on a page, as the page
// prints it, unless it is declared below with the reason the report leaves it out.
#include "frame/project/connections.h"
#include "frame/project/projecttables.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/programtablestesting.h"
#include "programs/registry.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace gv {

namespace {

// Typed columns every program's report leaves as stored, each with the reason a technician would accept; each
// program's entry states its own lists of the columns the check treats apart (PaperLines).
const QList<PaperColumn> kNotOnPaperAnywhere = {
    {QStringLiteral("HEAD.project_ID"),
     QStringLiteral("the project's identifier is the sample and boring joined, and the sheet prints both")},
    {QStringLiteral("HEAD.project_LabName"),
     QStringLiteral("the test's name is the sheet's title, printed in the program's own words")},
    {QStringLiteral("HEAD.project_brand"),
     QStringLiteral("the chosen brand is printed as the laboratory's logo and name, not its file name")},
};

const PaperLines &paperLines(const ProgramEntry &p)
{
    static const PaperLines none;
    return p.checks.paper ? *p.checks.paper : none;
}

// Whether `column` ("TABLE.column") is on the list; "TABLE.*" takes a whole table.
bool listed(const QList<PaperColumn> &list, const QString &column)
{
    return std::any_of(list.begin(), list.end(), [&](const PaperColumn &c) {
        return c.column == column || (c.column.endsWith(QLatin1String(".*")) && column.startsWith(c.column.chopped(1)));
    });
}

std::optional<std::pair<double, double>> heldWithin(const ProgramEntry &p, const QString &column)
{
    for (const PaperRange &r : paperLines(p).within)
        if (r.column == column)
            return std::pair{r.low, r.high};
    return std::nullopt;
}

bool storedAsCode(const ProgramEntry &p, const QString &column)
{
    const QList<PaperCode> &codes = paperLines(p).codes;
    return std::any_of(codes.begin(), codes.end(), [&](const PaperCode &c) { return c.column == column; });
}

std::optional<int> printedDecimals(const ProgramEntry &p, const QString &column)
{
    for (const auto &[listedColumn, decimals] : paperLines(p).decimals)
        if (listedColumn == column)
            return decimals;
    return std::nullopt;
}

int decimalsOf(const QString &number)
{
    const QString t = number.trimmed();
    const int dot = t.indexOf(u'.');
    return dot < 0 ? 0 : int(t.size() - dot - 1);
}

// A number keyed by its value, so "2.5" and "2.50" are one; a text by itself, any case.
QString valueKey(const QString &text)
{
    const auto v = strictNumber(text);
    return v ? QString::number(*v, 'g', 12) : text.trimmed().toLower();
}

// One typed value as stored after it was made distinct.
struct StoredValue {
    QString column; // "TABLE.column"
    int row = 0;    // from 1, in the table's order
    QString text;
};

// Makes each typed value distinct from every other of the project, keeping its kind: a number stays a number with
// the decimals its page prints, a date a date (a later day), a time a time (a later minute), a word a word (a number
// after it). `used` holds what the project already stores.
class DistinctValues {
public:
    // `avoid`: numbers (as keyed by take) no value may take, those a report prints whatever the data.
    explicit DistinctValues(QSet<QString> avoid) : m_used(std::move(avoid)) {}
    // `within`: the range the test's rules hold a number to; its value is the free one nearest the stored value.
    QString make(const QString &stored, int width, std::optional<int> decimals,
                 std::optional<std::pair<double, double>> within = std::nullopt)
    {
        const QString t = stored.trimmed();
        static const QRegularExpression time(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
        if (const QDate day = QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); day.isValid()) {
            for (QDate d = day;; d = d.addDays(1))
                if (const QString c = d.toString(QStringLiteral("dd/MM/yyyy")); take(c))
                    return c;
        }
        if (const auto m = time.match(t); m.hasMatch()) {
            for (int minutes = m.captured(1).toInt() * 60 + m.captured(2).toInt();; minutes = (minutes + 1) % 1440) {
                const QString c = QStringLiteral("%1:%2")
                                      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
                if (take(c))
                    return c;
            }
        }
        if (const auto v = strictNumber(t)) {
            const int d = decimals.value_or(decimalsOf(t));
            const double step = std::pow(10.0, -d);
            if (within) {
                const long long low = std::llround(std::ceil(within->first / step - 1e-9));
                const long long high = std::llround(std::floor(within->second / step + 1e-9));
                const long long at = std::clamp(std::llround(*v / step), low, high);
                for (long long k = 0; at - k >= low || at + k <= high; ++k)
                    for (const long long n : {at + k, at - k})
                        if (n >= low && n <= high && (k > 0 || n == at + k))
                            if (const QString text = QString::number(double(n) * step, 'f', d); take(text))
                                return text;
                ADD_FAILURE() << "no value left between " << within->first << " and " << within->second;
                return t;
            }
            for (double c = std::round(*v / step) * step;; c += step) {
                const QString text = QString::number(c, 'f', d);
                if (take(text))
                    return text;
            }
        }
        if (take(t))
            return t;
        for (int n = 2;; ++n) {
            const QString suffix = QStringLiteral(" %1").arg(n);
            const QString c = t.left(width - suffix.size()) + suffix;
            if (take(c))
                return c;
        }
    }

private:
    bool take(const QString &text)
    {
        const QString key = valueKey(text);
        if (m_used.contains(key))
            return false;
        m_used.insert(key);
        return true;
    }
    QSet<QString> m_used;
};

// Rewrites every typed value of the project at `path` to a distinct one through bound statements, none of them a
// number or text in `avoid`; returns them in the order of the tables and their columns.
std::vector<StoredValue> makeValuesDistinct(const ProgramEntry &p, const QString &path, const QSet<QString> &avoid,
                                            bool otherMode)
{
    const PaperLines &lines = paperLines(p);
    std::vector<StoredValue> values;
    Database db;
    EXPECT_TRUE(db.open(path));
    DistinctValues distinct(avoid);
    const auto rewrite = [&](const QString &table, const QString &key, const QList<TableColumn> &columns) {
        const std::optional<Rows> rows =
            db.query(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table));
        EXPECT_TRUE(rows) << table.toStdString();
        if (!rows)
            return;
        for (const TableColumn &c : columns) {
            const QString column = table + u'.' + c.name;
            const bool result =
                listed(lines.results, column) && !(otherMode && listed(lines.typedInTheOtherMode, column));
            if (c.name == key || c.computed || result || listed(kNotOnPaperAnywhere, column) ||
                listed(lines.notOnPaper, column) || storedAsCode(p, column) ||
                (!otherMode && listed(lines.otherModeOnly, column)))
                continue;
            const int at = rows->column(c.name);
            EXPECT_GE(at, 0) << column.toStdString();
            if (at < 0)
                continue;
            // A column's numbers take the decimals its page prints, else the most its stored values have.
            std::optional<int> decimals = printedDecimals(p, column);
            if (!decimals)
                for (const QStringList &r : rows->values)
                    if (strictNumber(r.value(at)))
                        decimals = std::max(decimals.value_or(0), decimalsOf(r.value(at)));
            const bool oneBox = listed(lines.oneBox, column);
            QString boxText;
            for (int r = 0; r < rows->size(); ++r) {
                const QString stored = rows->values[r].value(at);
                if (stored.trimmed().isEmpty() || (r == 0 && listed(lines.startRow, column)))
                    continue;
                QString text = stored;
                if (!listed(lines.picks, column)) {
                    if (!oneBox || boxText.isEmpty())
                        boxText = distinct.make(stored, c.width, decimals, heldWithin(p, column));
                    text = boxText;
                    EXPECT_TRUE(
                        db.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?").arg(table, c.name),
                                {text, rows->values[r].value(0)}));
                }
                values.push_back({column, r + 1, text.trimmed()});
            }
        }
    };
    QList<TableColumn> head;
    for (const HeadColumn &c : headColumns(p.layout))
        head << TableColumn{c.name, c.width};
    // The general data is the same in either mode: the first mode's check answers for it.
    if (!otherMode)
        rewrite(QStringLiteral("HEAD"), {}, head);
    for (const ProjectTable &t : programTables(p.name))
        rewrite(t.name, t.key, t.columns);
    return values;
}

// What the pages print: every text whole and word by word, and every number in them.
class PrintedTexts {
public:
    explicit PrintedTexts(const RecordingSurface &s)
    {
        static const QRegularExpression around(QStringLiteral("^[^0-9+\\-.]+|[^0-9.]+$"));
        for (const RecordedItem &i : s.texts()) {
            m_texts << i.text.trimmed();
            for (QString w : i.text.split(QRegularExpression(QStringLiteral("[\\s:=]+")), Qt::SkipEmptyParts)) {
                w.remove(around);
                w.remove(u',');
                if (strictNumber(w))
                    m_numbers.insert(valueKey(w));
            }
        }
    }
    // A number as its value ("2.50" for "2.5"), whole: a printed item or a whole number within one, never digits
    // inside another number. A text as a whole printed item, or as the whole value after a caption's colon.
    bool shows(const QString &value) const
    {
        if (strictNumber(value))
            return m_numbers.contains(valueKey(value));
        const QString wanted = value.trimmed();
        return std::any_of(m_texts.begin(), m_texts.end(),
                           [&](const QString &t) { return t == wanted || t.section(u':', -1).trimmed() == wanted; });
    }

    // Every number printed, keyed by its value.
    const QSet<QString> &numbers() const { return m_numbers; }

private:
    QStringList m_texts;
    QSet<QString> m_numbers;
};

// The form opened on the project named in FileRecent.txt as the user opens it, every step of the test worked out,
// and the whole printed report drawn on the recording surface.
std::optional<PrintedTexts> printedReport(const ProgramEntry &p, const QString &project)
{
    MessageCapture boxes;
    const std::unique_ptr<TestForm> form = p.makeForm();
    form->Form_Load();
    EXPECT_EQ(form->projectPath(), project);
    if (form->projectPath() != project)
        return std::nullopt;
    form->ensureAllPages();
    p.computeResults(*form);
    RecordingSurface printed;
    p.drawReport(*form, printed, PageBrand());
    printed.endDoc();
    EXPECT_GT(printed.pages(), 0);
    return PrintedTexts(printed);
}

class PaperValues : public ::testing::TestWithParam<ProgramEntry> {
protected:
    void SetUp() override
    {
        m_previous = ProgramFolder();
        setProgramFolder(m_programFolder.path());
    }
    void TearDown() override { setProgramFolder(m_previous); }
    // A new project of the program made by `make` in the data folder.
    QString fixture(const std::function<bool(const QString &, const QString &)> &make, const QString &name)
    {
        const QString project = projectDatabasePath(m_data.path(), GetParam().prefix, name);
        EXPECT_TRUE(make(withTrailingSlash(m_programFolder.path()), project));
        return project;
    }
    void expectEveryTypedValueOnPaper(const std::function<bool(const QString &, const QString &)> &make,
                                      bool otherMode);

    QTemporaryDir m_programFolder, m_data;
    QString m_previous;
};

TEST_P(PaperValues, EveryTypedValueIsOnThePrintedReport)
{
    expectEveryTypedValueOnPaper(GetParam().makeFixture, false);
}

// The form's other mode (Hydrometer's 151H) prints its typed values too, those only that mode prints among them.
TEST_P(PaperValues, EveryTypedValueOfTheOtherModeIsOnThePrintedReport)
{
    if (!GetParam().makeOtherTypeFixture)
        GTEST_SKIP() << "the form has one mode";
    expectEveryTypedValueOnPaper(GetParam().makeOtherTypeFixture, true);
}

// Each code of a choice stored as a code prints as its own words, and as no other code's.
TEST_P(PaperValues, EveryStoredCodeIsPrintedAsItsWords)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(p.checks.paper) << statesNo(p.name, "paper lines");
    for (const PaperCode &code : p.checks.paper->codes) {
        const QString table = code.column.section(u'.', 0, 0);
        const QString column = code.column.section(u'.', 1);
        const std::string where = p.name.toStdString() + ": " + code.column.toStdString();
        for (const auto &[stored, words] : code.words) {
            const QString project = fixture(p.makeFixture, QStringLiteral("Code%1").arg(stored.trimmed()));
            {
                Database db;
                ASSERT_TRUE(db.open(project));
                ASSERT_TRUE(db.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(table, column), {stored}));
            }
            const std::optional<PrintedTexts> pages = printedReport(p, project);
            ASSERT_TRUE(pages);
            EXPECT_TRUE(pages->shows(words))
                << where << " \"" << stored.toStdString() << "\" does not print \"" << words.toStdString() << "\"";
            for (const auto &[other, otherWords] : code.words)
                if (other != stored) {
                    EXPECT_FALSE(pages->shows(otherWords)) << where << " \"" << stored.toStdString() << "\" prints \""
                                                           << otherWords.toStdString() << "\" too";
                }
        }
    }
}

void PaperValues::expectEveryTypedValueOnPaper(const std::function<bool(const QString &, const QString &)> &make,
                                               bool otherMode)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(p.checks.tables) << statesNo(p.name, "tables");
    ASSERT_TRUE(p.checks.paper) << statesNo(p.name, "paper lines");
    const auto fixture = [&](const QString &name) { return this->fixture(make, name); };
    // A number the report of the fixture as made prints (a page number, a row's number, an axis step) is taken by
    // no distinct value, so a value is found on the pages only where it is printed itself.
    const QString first = fixture(QStringLiteral("Paper"));
    const std::optional<PrintedTexts> made = printedReport(p, first);
    ASSERT_TRUE(made);
    // Two sets of distinct values, the second none of the first: a value counts as printed when both sets show it,
    // so a result that happens to print as one of them finds nothing.
    const std::vector<StoredValue> values = makeValuesDistinct(p, first, made->numbers(), otherMode);
    ASSERT_FALSE(values.empty());
    const std::optional<PrintedTexts> pages = printedReport(p, first);
    QSet<QString> avoid = made->numbers();
    for (const StoredValue &v : values)
        avoid.insert(valueKey(v.text));
    const QString second = fixture(QStringLiteral("Paper2"));
    const std::vector<StoredValue> others = makeValuesDistinct(p, second, avoid, otherMode);
    const std::optional<PrintedTexts> otherPages = printedReport(p, second);
    ASSERT_TRUE(pages && otherPages);
    ASSERT_EQ(others.size(), values.size());

    // Each column's values the pages leave out, by column in the order stored.
    QStringList columns;
    QHash<QString, QStringList> missing;
    QHash<QString, int> count;
    for (size_t i = 0; i < values.size(); ++i) {
        const StoredValue &v = values[i];
        if (!columns.contains(v.column))
            columns << v.column;
        ++count[v.column];
        if (!pages->shows(v.text) || !otherPages->shows(others[i].text))
            missing[v.column] << QStringLiteral("%1 or %2 (row %3)").arg(v.text, others[i].text).arg(v.row);
    }
    for (const QString &column : columns) {
        const QStringList &left = missing.value(column);
        if (listed(paperLines(p).knownFaults, column))
            EXPECT_FALSE(left.isEmpty()) << p.name.toStdString() << ": " << column.toStdString()
                                         << " is printed now: take it off the known faults";
        else
            EXPECT_TRUE(left.isEmpty()) << p.name.toStdString() << ": " << left.size() << " of " << count[column]
                                        << " values of " << column.toStdString()
                                        << " on no page: " << left.mid(0, 8).join(QStringLiteral(", ")).toStdString();
    }
}

// Every column the lists name is a stored column of its program, so no declaration outlives a renamed column.
TEST(PaperValuesLists, NameStoredColumns)
{
    const auto columnsOf = [](const ProgramEntry &p) {
        QStringList columns;
        for (const HeadColumn &c : headColumns(p.layout))
            columns << QStringLiteral("HEAD.") + c.name;
        for (const ProjectTable &t : programTables(p.name)) {
            columns << t.name + QStringLiteral(".*");
            for (const TableColumn &c : t.columns)
                columns << t.name + u'.' + c.name;
        }
        return columns;
    };
    QStringList anyProgram;
    for (const ProgramEntry &p : programEntries()) {
        const QStringList stored = columnsOf(p);
        anyProgram << stored;
        const PaperLines &l = paperLines(p);
        for (const QList<PaperColumn> *list : {&l.results, &l.typedInTheOtherMode, &l.notOnPaper, &l.otherModeOnly,
                                               &l.picks, &l.startRow, &l.oneBox, &l.knownFaults})
            for (const PaperColumn &c : *list)
                EXPECT_TRUE(stored.contains(c.column)) << p.name.toStdString() << " " << c.column.toStdString();
        for (const auto &[column, decimals] : l.decimals)
            EXPECT_TRUE(stored.contains(column)) << p.name.toStdString() << " " << column.toStdString();
        for (const PaperCode &c : l.codes)
            EXPECT_TRUE(stored.contains(c.column)) << p.name.toStdString() << " " << c.column.toStdString();
        for (const PaperRange &r : l.within)
            EXPECT_TRUE(stored.contains(r.column)) << p.name.toStdString() << " " << r.column.toStdString();
    }
    for (const PaperColumn &c : kNotOnPaperAnywhere)
        EXPECT_TRUE(anyProgram.contains(c.column)) << "* " << c.column.toStdString();
}

// The check itself: a value is found as its page prints it (a number by its value, whole or as a word of a longer
// text, a word inside a text) and a value printed to fewer decimals, or not at all, is not found.
TEST(PaperValuesCheck, FindsAValueOnlyWherePrintedWhole)
{
    RecordingSurface s;
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(14);
    for (const char *text : {"12.50", "Name of Wood    :    Teak", "Load : 1,480.0 kg", "(0.35)", "Page : 2"})
        s.print(QString::fromLatin1(text));
    for (const char *text : {"0.005362", "Hard Teak wood", "(0.077)"})
        s.print(QString::fromLatin1(text));
    const PrintedTexts pages(s);
    const struct {
        const char *value;
        bool shown;
    } cases[] = {{"12.5", true},
                 {"Teak", true},
                 {"1480", true},
                 {"0.35", true},
                 {"12.51", false},
                 {"12.4", false},
                 {"Oak", false},
                 {"1.48", false},
                 // digits inside another number, or a word inside a longer text, are not the value printed
                 {"53", false},
                 {"7", false},
                 {"Hard", false},
                 {"Hard Teak wood", true}};
    for (const auto &c : cases)
        EXPECT_EQ(pages.shows(QString::fromLatin1(c.value)), c.shown) << c.value;

    // Distinct values keep their kind and decimals and take nothing avoided or already taken.
    DistinctValues distinct({valueKey(QStringLiteral("2"))});
    EXPECT_EQ(distinct.make(QStringLiteral("2"), 10, 0), QStringLiteral("3"));
    EXPECT_EQ(distinct.make(QStringLiteral("3.0"), 10, 1), QStringLiteral("3.1"));
    EXPECT_EQ(distinct.make(QStringLiteral("Teak"), 10, std::nullopt), QStringLiteral("Teak"));
    EXPECT_EQ(distinct.make(QStringLiteral("Teak"), 10, std::nullopt), QStringLiteral("Teak 2"));
    EXPECT_EQ(distinct.make(QStringLiteral("14/12/2026"), 10, std::nullopt), QStringLiteral("14/12/2026"));
    EXPECT_EQ(distinct.make(QStringLiteral("14/12/2026"), 10, std::nullopt), QStringLiteral("15/12/2026"));
    EXPECT_EQ(distinct.make(QStringLiteral("08:00"), 10, std::nullopt), QStringLiteral("08:00"));
    EXPECT_EQ(distinct.make(QStringLiteral("08:00"), 10, std::nullopt), QStringLiteral("08:01"));
    // A number held to a range takes the free value nearest it inside the range, either side.
    EXPECT_EQ(distinct.make(QStringLiteral("3"), 10, 0, std::pair{0.0, 4.0}), QStringLiteral("4"));
    EXPECT_EQ(distinct.make(QStringLiteral("3"), 10, 0, std::pair{0.0, 4.0}), QStringLiteral("1"));
    EXPECT_EQ(distinct.make(QStringLiteral("9"), 10, 0, std::pair{0.0, 4.0}), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Programs, PaperValues, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
