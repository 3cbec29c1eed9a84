/*
 * Judges, averages and prints a table of brick readings split into types 1 and 2. The first column
 * gives the type, the second the size and the last the value. judgeBrickSpecimens blanks outlying
 * values in the table itself, and DrawBrickPageBody works the averages out from the same column,
 * so judging has to come before drawing for them to be left out. Drawing orders the rows by type,
 * hands them to DrawRuledTable for paging and puts the summary of averages below.
 */
#include "frame/pages/bricksheet.h"

#include "frame/pages/reportprint.h"
#include "platform/textnum.h"

#include <algorithm>

namespace gv {

namespace {

constexpr double kLeft = 500;
constexpr int kValueCol = kBrickCols - 1;
constexpr double kSmallestBodySize = 7;

// A text centred in the band from `left`, `width` wide, on the line at y; a blank prints nothing.
void centred(Surface &s, const QString &text, double left, double width, double y)
{
    if (text.trimmed().isEmpty())
        return;
    s.setCurrentY(y);
    s.printCentredFitted(text, left, width, LineEnd::Keep);
}

} // namespace

QStringList brickSizesOfType(const QString &typeText)
{
    // A type that is no number as a whole ("1,5", "&H2") is no type.
    const double type = strictNumber(typeText).value_or(0);
    if (type == 1)
        return {QStringLiteral("140x65x40"), QStringLiteral("160x65x40"), QStringLiteral("190x65x40")};
    if (type == 2)
        return {QStringLiteral("190x90x65"), QStringLiteral("190x90x90")};
    return {};
}

// Anything but exactly 1 or 2, blank and text included, gives 0, the mark the other functions use
// for a row of no type.
int brickTypeOf(const TextTable &rows, int row)
{
    const double type = strictNumber(rows.cell(row, 0)).value_or(0);
    return type == 1 ? 1 : type == 2 ? 2 : 0;
}

// A type with no readable value stays empty rather than zero, which also avoids dividing by zero.
// Values 10 and 20 with one blank give 15, as the blank is not counted.
std::array<std::optional<double>, 2> brickTypeAverages(const TextTable &rows)
{
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (int r = 0; r < rows.rows(); ++r) {
        const int type = brickTypeOf(rows, r);
        const std::optional<double> value = strictNumber(rows.cell(r, kValueCol));
        if (type == 0 || !value)
            continue;
        sum[type - 1] += *value;
        ++count[type - 1];
    }
    std::array<std::optional<double>, 2> means;
    for (int t = 0; t < 2; ++t)
        if (count[t] > 0)
            means[t] = sum[t] / count[t];
    return means;
}

// Compares each type's values among themselves and words the outcome. Outliers go to far and are
// blanked in rows; if judgeReplicates cannot decide, all the type's values are named in disagree
// and kept.
BrickJudgement judgeBrickTypes(TextTable &rows, ReplicateTolerance tolerance, const BrickResultWords &words)
{
    BrickJudgement said;
    for (int type : {1, 2}) {
        // rowOf and values grow together, so an index i in the judgement's far list leads back to
        // a table row.
        QList<int> rowOf;
        Readings values;
        for (int r = 0; r < rows.rows(); ++r)
            if (brickTypeOf(rows, r) == type)
                if (const std::optional<double> v = strictNumber(rows.cell(r, kValueCol))) {
                    rowOf << r;
                    values << v;
                }
        const ReplicateJudgement j = judgeReplicates(values, tolerance);
        if (j.agree())
            continue;
        QList<int> named;
        QStringList shown;
        QList<double> near;
        for (int i = 0; i < values.size(); ++i) {
            if (j.undecided || j.far.contains(i)) {
                shown << Format(*values[i], u"#0.00");
                // Row numbers count from 1 here for the text, and the blanking below takes the 1
                // off again.
                named << rowOf[i] + 1;
            } else {
                near << *values[i];
            }
        }
        QStringList from;
        // A single named value is shown with its own inputs. The position of an input's caption is
        // its column, so the captions have to stand in column order.
        if (named.size() == 1)
            for (const QString &input : words.inputs)
                from << input + u' ' +
                            readableText(rows.cell(named[0] - 1, int(words.captions.indexOf(input))).trimmed());
        const QString where = QStringLiteral("Brick Type %1, %2: ")
                                  .arg(type)
                                  .arg(namedRuns(named, QStringLiteral("row"), QStringLiteral("rows")));
        const QString what = named.size() == 1
                                 ? QStringLiteral("%1 %2 %3 from %4").arg(words.one, shown[0], words.unit, listed(from))
                                 : QStringLiteral("%1 %2 %3 from their %4")
                                       .arg(words.many, listed(shown), words.unit, listed(words.inputs));
        if (j.undecided) {
            said.disagree << where + what +
                                 QStringLiteral(" disagree, and no majority of the type tells which slipped");
            // Leaving here keeps the undecided values in the table and also guards the code below,
            // since near is empty in this case.
            continue;
        }
        const auto [low, high] = std::minmax_element(near.begin(), near.end());
        const QString others = *low == *high
                                   ? Format(*low, u"#0.00")
                                   : Format(*low, u"#0.00") + QStringLiteral(" to ") + Format(*high, u"#0.00");
        said.far << where + what + (named.size() == 1 ? QStringLiteral(" lies") : QStringLiteral(" lie")) +
                        QStringLiteral(" far from the %1 %2 of the type's other bricks, and out of its average")
                            .arg(others, words.unit);
        for (int r : named)
            rows.setCell(r - 1, kValueCol, QString());
    }
    return said;
}

// Reports rows typed with a number that is no type, and rows whose size belongs to the other type.
// A type 1 row with 190x90x65 is named; a size on neither list is passed over. The rows are all
// listed, but each odd type or size appears once in the text.
QStringList brickTypeAndSizeLines(const TextTable &rows, const QString &typeCaption, const QString &sizeCaption)
{
    QList<int> noType, otherSize;
    QStringList types, sizes;
    for (int r = 0; r < rows.rows(); ++r) {
        const QString typed = rows.cell(r, 0).trimmed();
        if (typed.isEmpty() || !strictNumber(typed))
            continue; // blank: a row of no type; text: refused by the calculation
        const int type = brickTypeOf(rows, r);
        if (type == 0) {
            noType << r + 1;
            if (!types.contains(typed))
                types << typed;
            continue;
        }
        const QString size = rows.cell(r, 1).trimmed();
        // 3 - type gives the other type: 1 becomes 2 and 2 becomes 1.
        if (brickSizesOfType(QString::number(3 - type)).contains(size) && !brickSizesOfType(typed).contains(size)) {
            otherSize << r + 1;
            if (!sizes.contains(size))
                sizes << size;
        }
    }
    QStringList lines;
    if (!noType.isEmpty())
        lines << QStringLiteral("%1: %2 %3 %4 neither 1 nor 2, so %5 in neither type's average")
                     .arg(namedRuns(noType, QStringLiteral("row"), QStringLiteral("rows")),
                          types.size() == 1 ? typeCaption : typeCaption + u's', listed(types),
                          types.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                          noType.size() == 1 ? QStringLiteral("the row stands") : QStringLiteral("the rows stand"));
    if (!otherSize.isEmpty())
        lines << QStringLiteral("%1: %2 %3 %4 of the other brick type than the %5 typed")
                     .arg(namedRuns(otherSize, QStringLiteral("row"), QStringLiteral("rows")),
                          sizes.size() == 1 ? sizeCaption : sizeCaption + u's', listed(sizes),
                          sizes.size() == 1 ? QStringLiteral("is a size") : QStringLiteral("are sizes"), typeCaption);
    return lines;
}

QStringList judgeBrickSpecimens(TextTable &rows, const BrickTypeJudging &judging, QStringList message)
{
    const BrickJudgement judged = judgeBrickTypes(rows, judging.tolerance, judging.words);
    // The heading is put first only when values were left blank and message does not hold it yet,
    // so a message that already carries it does not get it twice.
    if (!judged.far.isEmpty() && !message.contains(judging.heading))
        message.prepend(judging.heading);
    message << judged.far;
    // What is named but kept stands before the heading of the results left blank, which does not hold it.
    return judged.disagree +
           brickTypeAndSizeLines(rows, judging.words.captions.value(0), judging.words.captions.value(1)) + message;
}

// The 7 are the table title, two heading lines, the gap line, and the summary's title and two box
// lines; 12 rows take 19 lines.
int brickBodyLines(int dataRows)
{
    return dataRows + 7;
}

// The floor of 7 point keeps long tables readable; rows that then no longer fit are left to the
// paging of DrawRuledTable.
double brickBodyFontSize(Surface &s, int dataRows)
{
    return std::max(fittedBodyFontSize(s, brickBodyLines(dataRows), kBrickBodyTop, kBrickBodySize), kSmallestBodySize);
}

// Draws the table in parts, one per page, and returns the lower edge of the last one. With room
// for 30 lines and 40 rows, the first part takes 27 rows and, given the same room, the next takes
// 13. Without nextPage the loop ends after the first part and later rows are not drawn.
double DrawRuledTable(Surface &s, const RuledTable &table, const QList<QStringList> &rows,
                      const std::function<void()> &bodyFont, const std::function<void()> &nextPage)
{
    bodyFont();
    const int cols = std::max<int>(table.captions.size(), 1);
    const double x0 = kLeft, x1 = s.scaleWidth() - 500, w = (x1 - x0) / cols;
    const double H = s.textHeight(QStringLiteral("n"));
    const qsizetype n = std::max<qsizetype>(rows.size(), 1); // one blank row at least
    double y0 = table.top, bottom = y0;
    for (qsizetype first = 0;;) {
        // Lines from y0 down to the gap above the footer: the title, two heading lines, then the rows.
        const int lines = int((double(qint64(s.height())) - kReportFooterOffset - kReportFooterGap - y0) / H);
        // At least one row is taken each time, so the loop moves on even where there is no room.
        const qsizetype count = std::min<qsizetype>(n - first, std::max(lines - 3, 1));
        s.setFontBold(true);
        s.printAt(first > 0 ? table.title + QStringLiteral("(Continue)") : table.title, x0, y0);
        bottom = y0 + (count + 3) * H;
        s.setDrawWidth(2);
        s.line(x0, y0 + H, x1, bottom, std::nullopt, LineMode::Box);
        s.line(x0, y0 + 3 * H, x1, y0 + 3 * H);
        for (int c = 1; c < cols; ++c)
            s.line(x0 + c * w, y0 + H, x0 + c * w, bottom);
        s.setDrawWidth(1);
        // Starts at 1 because the rule above the first row is already drawn with the heading.
        for (qsizetype i = 1; i < count; ++i)
            s.line(x0, y0 + (i + 3) * H, x1, y0 + (i + 3) * H);
        s.setDrawWidth(2);
        for (int c = 0; c < cols; ++c) {
            centred(s, table.captions.value(c), x0 + c * w, w, y0 + H);
            centred(s, table.units.value(c), x0 + c * w, w, y0 + 2 * H);
        }
        s.setFontBold(false);
        for (qsizetype i = 0; i < count && first + i < rows.size(); ++i)
            for (int c = 0; c < cols; ++c)
                centred(s, rows[first + i].value(c).trimmed(), x0 + c * w, w, y0 + (i + 3) * H);
        first += count;
        if (first >= n || !nextPage)
            break;
        nextPage();
        // nextPage may leave another font behind, while H was measured in the body font, so that
        // font has to return before the next part.
        bodyFont();
        y0 = table.continueTop;
    }
    s.setCurrentX(0);
    s.setCurrentY(bottom);
    return bottom;
}

void DrawBrickPageBody(Surface &s, const BrickPageTexts &texts, const TextTable &rows,
                       const std::function<void()> &nextPage)
{
    // Type 1 in grid order, then type 2, then rows of no type, so every typed reading is printed.
    QList<QStringList> ordered;
    for (int type : {1, 2, 0})
        for (int r = 0; r < rows.rows(); ++r) {
            if (brickTypeOf(rows, r) != type)
                continue;
            QStringList cells;
            for (int c = 0; c < kBrickCols; ++c)
                cells << rows.cell(r, c);
            if (type == 0 && cells.join(QString()).trimmed().isEmpty())
                continue;
            ordered << cells;
        }
    // One line for each row slot of the grid, as the sheet always showed them.
    while (ordered.size() < rows.rows())
        ordered << QStringList();
    // Sized from the padded count, so the font does not grow when only a few of the grid's rows
    // are filled in.
    const double size = brickBodyFontSize(s, int(ordered.size()));
    const auto bodyFont = [&s, size] {
        s.setFontSize(size);
        s.setFontBold(false);
        s.setDrawWidth(2);
        s.setFontTransparent(true);
    };
    const double x0 = kLeft, x1 = s.scaleWidth() - 500;
    const double tableBottom =
        DrawRuledTable(s, RuledTable{texts.title, texts.captions, texts.units, kBrickBodyTop, kBrickContinueTop},
                       ordered, bodyFont, nextPage);

    // The summary block a line below the table, on a new page where it would reach the footer.
    double L = s.textHeight(QStringLiteral("n"));
    double Q = tableBottom + L;
    // The summary's title and two box lines need 3 * L and move as a block, so the summary is not
    // split between pages.
    if (nextPage && Q + 3 * L > double(qint64(s.height())) - kReportFooterOffset - kReportFooterGap) {
        nextPage();
        bodyFont();
        L = s.textHeight(QStringLiteral("n"));
        Q = kBrickContinueTop;
    }
    const double H = (x1 - x0) / 2;
    s.setFontBold(true);
    s.printAt(texts.summaryTitle, x0, Q);
    s.line(x0, Q + L, x1, Q + 3 * L, std::nullopt, LineMode::Box);
    s.setDrawWidth(1);
    s.line(x0, Q + 2 * L, x1, Q + 2 * L);
    s.setDrawWidth(2);
    s.line(x0 + H, Q + L, x0 + H, Q + 3 * L);
    const auto means = brickTypeAverages(rows);
    for (int half = 0; half < 2; ++half) {
        s.setFontBold(true);
        centred(s, texts.averageCaptions.value(half), x0 + half * H, H, Q + L);
        s.setFontBold(false);
        // A type without an average keeps its caption above an empty cell.
        if (means[half])
            centred(s, Format(*means[half], u"#0.00") + texts.averageUnit, x0 + half * H, H, Q + 2 * L);
    }
    s.setCurrentX(0);
    s.setCurrentY(Q + 3 * L);
}

void DrawBrickPage(Surface &s, const BrickPageTexts &texts, const BrickReportData &d, const PageBrand &brand,
                   bool preview, const QDate &date)
{
    MaterialsFrameOptions opt =
        preview ? MaterialsFrameOptions::forPreview() : MaterialsFrameOptions::forPrintOn11520(1);
    opt.date = date;
    DrawMaterialsPageHeader(s, d.frame, brand, opt);
    if (preview) {
        // The preview passes no nextPage, so table and summary stay on the one picture.
        DrawBrickPageBody(s, texts, d.rows);
        return;
    }
    DrawBrickPageBody(s, texts, d.rows, [&] {
        s.newPage();
        // page() is read after newPage(), so the header gets the number of the new page.
        MaterialsFrameOptions next = MaterialsFrameOptions::forPrintOn11520(s.page());
        next.date = date;
        DrawMaterialsShortPageHeader(s, d.frame, brand, next);
    });
}

} // namespace gv
