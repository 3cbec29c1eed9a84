/*
 * Lays out the brick report page: a table of specimens grouped by type above a box with the
 * average of each type. DrawBrickPage picks the frame options and hands header and body to
 * DrawOnePageReport as callbacks. The body sets its font size first, because the text height
 * measured from it places every row and rule. Table and averages both read a row's type through
 * brickTypeOf, so they agree on which rows count.
 */
#include "frame/bricksheet.h"

#include "frame/reportprint.h"
#include "platform/textnum.h"

namespace gv {

namespace {

// The left margin; the body takes the same 500 off the right edge.
constexpr double kLeft = 500;
// The last column holds the value that is averaged.
constexpr int kValueCol = kBrickCols - 1;

// A text centred in the band from `left`, `width` wide, on the line at y; a blank prints nothing.
void centred(Surface &s, const QString &text, double left, double width, double y)
{
    if (text.trimmed().isEmpty())
        return;
    s.setCurrentY(y);
    s.printCentredFitted(text, left, width, LineEnd::Keep);
}

} // namespace

// The type must equal 1 or 2 exactly: "1.5" is a number but still gives an empty list.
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

// Column 0 holds the type. The result 0 means neither type, and both callers skip such a row.
int brickTypeOf(const TextTable &rows, int row)
{
    const double type = strictNumber(rows.cell(row, 0)).value_or(0);
    return type == 1 ? 1 : type == 2 ? 2 : 0;
}

std::array<std::optional<double>, 2> brickTypeAverages(const TextTable &rows)
{
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (int r = 0; r < rows.rows(); ++r) {
        const int type = brickTypeOf(rows, r);
        const std::optional<double> value = strictNumber(rows.cell(r, kValueCol));
        // A row with a type but no readable value still prints in the table, yet does not count in
        // the average.
        if (type == 0 || !value)
            continue;
        sum[type - 1] += *value;
        ++count[type - 1];
    }
    // A type without values stays empty instead of dividing by zero. Type 1 values 10 and 20 with
    // no type 2 give 15 and nothing.
    std::array<std::optional<double>, 2> means;
    for (int t = 0; t < 2; ++t)
        if (count[t] > 0)
            means[t] = sum[t] / count[t];
    return means;
}

// Counts the lines the body draws: title, two heading lines, the rows, a gap, the summary title
// and its two box lines. Three rows take 10 lines; a change to the layout must change the 7 too.
int brickBodyLines(int dataRows) { return dataRows + 7; }

double brickBodyFontSize(Surface &s, int dataRows)
{
    return fittedBodyFontSize(s, brickBodyLines(dataRows), kBrickBodyTop, kBrickBodySize);
}

void DrawBrickPageBody(Surface &s, const BrickPageTexts &texts, const TextTable &rows)
{
    const int slotCount = rows.rows();
    s.setFontSize(brickBodyFontSize(s, slotCount));
    s.setFontBold(false);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double x0 = kLeft, x1 = s.scaleWidth() - 500, W = (x1 - x0) / kBrickCols, y0 = kBrickBodyTop;
    // Measured after the font size is set; taken earlier, the rows would not match the text.
    const double L = s.textHeight(QStringLiteral("n"));
    auto y = [&](double line) { return y0 + line * L; };

    s.setFontBold(true);
    s.printAt(texts.title, x0, y0);
    const double bottom = y(slotCount + 3);
    s.line(x0, y(1), x1, bottom, std::nullopt, LineMode::Box);
    s.line(x0, y(3), x1, y(3));
    for (int c = 1; c <= kBrickCols; ++c)
        s.line(x0 + c * W, y(1), x0 + c * W, bottom);
    s.setDrawWidth(1);
    // Starts at 2 because the thicker heading rule at y(3) is already the top of the first row.
    for (int r = 2; r <= slotCount; ++r)
        s.line(x0, y(r + 2), x1, y(r + 2));
    s.setDrawWidth(2);
    for (int c = 0; c < kBrickCols; ++c) {
        centred(s, texts.captions.value(c), x0 + c * W, W, y(1));
        centred(s, texts.units.value(c), x0 + c * W, W, y(2));
    }

    // Type 1 fills the slotCount from the top in grid order, then type 2; other rows are left off.
    s.setFontBold(false);
    // Counts printed rows, not grid rows, so empty places gather at the bottom. Types 2, 1, blank,
    // 1 put the second and fourth rows first, then the first, and leave the last place empty.
    int slot = 0;
    for (int type = 1; type <= 2; ++type)
        for (int r = 0; r < slotCount; ++r) {
            if (brickTypeOf(rows, r) != type)
                continue;
            ++slot;
            for (int c = 0; c < kBrickCols; ++c)
                centred(s, rows.cell(r, c).trimmed(), x0 + c * W, W, y(slot + 2));
        }

    const double Q = y(slotCount + 4);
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
        if (means[half])
            centred(s, Format(*means[half], u"#0.00") + texts.averageUnit, x0 + half * H, H, Q + 2 * L);
    }
    s.setCurrentX(0);
    s.setCurrentY(Q + 3 * L);
}

void DrawBrickPage(Surface &s, const BrickPageTexts &texts, const BrickReportData &d, const PageBrand &brand,
                   bool preview, const QDate &date)
{
    // Preview and print differ only in these frame options; the body is the same.
    MaterialsFrameOptions opt = preview ? MaterialsFrameOptions::forPreview() : MaterialsFrameOptions::forPrintOn11520(1);
    opt.date = date;
    DrawOnePageReport(
        s, brand, [&](Surface &page, const PageBrand &b) { DrawMaterialsPageHeader(page, d.frame, b, opt); },
        [&](Surface &page) { DrawBrickPageBody(page, texts, d.rows); });
}

} // namespace gv
