/*
 * Draws the frame of a report page: footer, suite line, title box, project data and brand. The
 * full and the short header both start with DrawPageTitleBlock, which leaves the surface in
 * 16-point bold; the code after it either measures in that font or sets its own first. Many
 * positions are derived from text widths and heights in the font current at that moment, so moving
 * a font call also moves what is drawn after it. The brand comes from lookupPageBrand, and a page
 * whose brand is not set simply lacks logo and name.
 */
#include "frame/pageframe.h"

#include "frame/brands.h"
#include "frame/connections.h"

#include <QFileInfo>

namespace gv {

// The values fill SoilGeneralData by position, so their order must match the order of its fields.
SoilGeneralData soilGeneralData(const ProjectHeaderRecord &g)
{
    return {g.value(QStringLiteral("project_name")),     g.value(QStringLiteral("project_date")),
            g.value(QStringLiteral("project_sample")),   g.value(QStringLiteral("project_location")),
            g.value(QStringLiteral("project_test")),     g.value(QStringLiteral("project_boring")),
            g.value(QStringLiteral("project_soil")),     g.value(QStringLiteral("project_check")),
            g.value(QStringLiteral("project_depth"))};
}

namespace {

const QString kFont = QStringLiteral("DilleniaUPC");

} // namespace

PageFrameOptions PageFrameOptions::forPrint(int pageNumber, double footerOffset)
{
    PageFrameOptions o;
    o.footerOffset = footerOffset;
    o.pageNumber = pageNumber;
    return o;
}

PageFrameOptions PageFrameOptions::forPreview(int pageNumber, double pictureWidth, double footerOffset)
{
    PageFrameOptions o;
    o.footerOffset = footerOffset;
    o.pageNumber = pageNumber;
    o.pageTextRight = 10700;
    o.centreWidth = pictureWidth;
    o.logoX = 720;
    return o;
}

QString pageText(int pageNumber) { return QStringLiteral("Page : ") + QString::number(pageNumber); }

// Returns the lower edge of the title box, from which DrawSoilPageHeader places the general data.
// The font is left at 16-point bold, which DrawShortPageHeader uses to place the brand name.
double DrawPageTitleBlock(Surface &s, const SoilPageFrame &frame, const PageFrameOptions &opt)
{
    s.setFontName(kFont);
    if (!opt.keepFooterWeight)
        s.setFontBold(false);
    s.setFontSize(12);

    // Footer: status text centred on the sheet, date at 500, page text ending at the right margin.
    s.setCurrentY(double(qint64(s.height())) - opt.footerOffset);
    s.setCurrentX((double(qint64(s.width())) - s.textWidth(frame.statusText)) / 2);
    // Keep holds the position on this line, so the date and page text share the footer line; only
    // the last print ends it.
    s.print(frame.statusText, LineEnd::Keep);
    s.setCurrentX(500);
    s.print(QStringLiteral("Date : ") + opt.date.toString(QStringLiteral("dd/MM/yyyy")), LineEnd::Keep);
    const QString page = pageText(opt.pageNumber);
    const double pageRight = opt.pageTextRight ? *opt.pageTextRight : s.scaleWidth() - 500;
    s.setCurrentX(pageRight - s.textWidth(page));
    s.print(page);

    // Suite line, placed by the width of "D" at 12 point and centred on x = 5500.
    s.setCurrentY(s.textWidth(QStringLiteral("D")) * 10);
    s.setFontSize(16);
    s.setCurrentX((11000 - s.textWidth(kSuiteLine)) / 2);
    s.print(kSuiteLine);

    // Title box: a logo cell 3.5 lines square on the left, a strip one line high, the title area below it.
    const double left = 500;
    const double top = s.currentY();
    // Line height at 16 point; with h = 400 the box is 1400 high and the logo cell reaches from x
    // = 500 to 1900.
    const double h = s.textHeight(QStringLiteral("n"));
    const double bottom = top + 3.5 * h;
    const double right = s.scaleWidth() - 500;
    s.setDrawWidth(4);
    // The fill goes first, as it would otherwise cover the black outline and rules.
    s.line(left, top, right, bottom, opt.titleBoxFill, LineMode::FilledBox);
    s.line(left, top, right, bottom, QColor(Qt::black), LineMode::Box);
    s.setDrawWidth(2);
    s.line(left + 3.5 * h, top + opt.ruleLines * h, right, top + opt.ruleLines * h, QColor(Qt::black));
    s.line(left + 3.5 * h, top, left + 3.5 * h, bottom, QColor(Qt::black));

    s.setFontBold(true);
    s.setFontTransparent(true);
    s.setCurrentX((opt.centreWidth - s.textWidth(frame.thaiTitle)) / 2);
    s.setCurrentY(top + 100 + opt.thaiTitleLines * s.textHeight(QStringLiteral("n")));
    s.print(frame.thaiTitle);
    s.setCurrentX((opt.centreWidth - s.textWidth(frame.englishTitle)) / 2);
    s.print(frame.englishTitle);
    return bottom;
}

// A null logo is skipped here, while the callers still print the brand's name.
void DrawBrandLogo(Surface &s, const PageBrand &brand, const PageFrameOptions &opt)
{
    if (brand.isSet() && !brand.logo.isNull())
        s.paintPicture(brand.logo, opt.logoX, 1600, 1080, 1080);
}

void DrawSoilPageHeader(Surface &s, const SoilPageFrame &frame, const PageBrand &brand, const PageFrameOptions &opt)
{
    const double bottom = DrawPageTitleBlock(s, frame, opt);

    // General data: three rows of three label / value pairs at 14 point.
    s.setFontSize(14);
    s.setFontBold(false);
    s.setCurrentY(bottom + 200);
    // Measured after the switch to regular 14 point, since the columns are built from these
    // widths. With w1 = 1200, w2 = 1150 and w3 = 950 the six columns start at 500, 1700, 5700,
    // 6850, 8850 and 9800.
    const double w1 = s.textWidth(QStringLiteral("Project Name : "));
    const double w2 = s.textWidth(QStringLiteral("Date of Test : "));
    const double w3 = s.textWidth(QStringLiteral("Sample No. : "));
    const double x[6] = {500, 500 + w1, 500 + w1 + 4000, 500 + w1 + 4000 + w2, 500 + w1 + 6000 + w2,
                         500 + w1 + 6000 + w2 + w3};
    const SoilGeneralData &g = frame.general;
    const QString rows[3][6] = {
        {QStringLiteral("Project Name "), g.project, QStringLiteral("Date of Test "), g.date,
         QStringLiteral("Sample No. "), g.sample},
        {QStringLiteral("Location           "), g.location, QStringLiteral("Tested by "), g.tested,
         QStringLiteral("Boring No. "), g.boring},
        {QStringLiteral("Soil Sample    "), g.soil, QStringLiteral("Checked by "), g.checked,
         QStringLiteral("Depth(m) "), g.depth},
    };
    for (const auto &row : rows) {
        for (int c = 0; c < 6; ++c) {
            s.setCurrentX(x[c]);
            // Odd columns hold the values and carry the colon, so the colons line up whatever the
            // width of the label.
            const QString text = c % 2 == 0 ? row[c] : QStringLiteral(" : ") + row[c];
            s.print(text, c == 5 ? LineEnd::End : LineEnd::Keep);
        }
    }

    // Brand: the logo in its square and the name centred by its regular width, printed bold.
    if (brand.isSet()) {
        DrawBrandLogo(s, brand, opt);
        const QString name = brand.name.trimmed();
        s.setCurrentY(s.textWidth(QStringLiteral("D")) * 12.5);
        s.setCurrentX((opt.centreWidth - s.textWidth(name)) / 2);
        s.setFontBold(true);
        s.setFontSize(14);
        s.print(name);
        s.setFontBold(false);
        s.setFontSize(14);
    }
    s.setDrawWidth(2);
}

// An older print places the name by line heights, 5.9 of them, and centres it on a fixed width of
// 11520; otherwise the defaults stand.
ShortHeaderBrand ShortHeaderBrand::forPrint(bool older)
{
    ShortHeaderBrand b;
    if (older) {
        b.linesOfN = 5.9;
        b.centreWidth = 11520;
        b.size = 16;
    }
    return b;
}

ShortHeaderBrand ShortHeaderBrand::forContinuation()
{
    ShortHeaderBrand b;
    b.trimmed = true;
    b.sizeAfter = 12.5;
    return b;
}

ShortHeaderBrand ShortHeaderBrand::forPreview()
{
    ShortHeaderBrand b;
    b.linesOfD = 11.5;
    b.trimmed = true;
    return b;
}

// When linesOfN is set it wins over linesOfD, and an unset centreWidth falls back to the surface
// width. The centring uses the trimmed name even when the untrimmed one is printed, so leading
// blanks shift the visible text to the right.
void DrawShortPageHeader(Surface &s, const SoilPageFrame &frame, const PageBrand &brand, const PageFrameOptions &opt,
                         const ShortHeaderBrand &name)
{
    DrawPageTitleBlock(s, frame, opt);
    if (brand.isSet()) {
        DrawBrandLogo(s, brand, opt);
        // Placed in the title's 16-point bold, then printed bold at its own size.
        const QString trimmed = brand.name.trimmed();
        s.setCurrentY(name.linesOfN ? *name.linesOfN * s.textHeight(QStringLiteral("n"))
                                    : name.linesOfD * s.textWidth(QStringLiteral("D")));
        const double centre = name.centreWidth ? *name.centreWidth : double(qint64(s.width()));
        s.setCurrentX((centre - s.textWidth(trimmed)) / 2);
        s.setFontBold(true);
        s.setFontSize(name.size);
        s.print(name.trimmed ? trimmed : brand.name);
        s.setFontBold(false);
        s.setFontSize(name.sizeAfter);
    }
    s.setDrawWidth(2);
}

// Resolves the brand stored in the project header to its name and logo. A blank stored path
// returns an empty result with no error, meaning a page without a brand; a failure fills error and
// leaves the brand at its default. The brand is filled only once both the list entry and the logo
// are found.
BrandLookup lookupPageBrand(Database &project, Database &brands, const QString &folder, bool reopen)
{
    BrandLookup result;
    const auto rows = project.query(QStringLiteral("SELECT project_brand FROM HEAD ORDER BY rowid LIMIT 1"));
    if (!rows) {
        result.error = project.lastError();
        return result;
    }
    if (rows->isEmpty()) {
        result.error = QStringLiteral("The project database has no header row in its table HEAD.");
        return result;
    }
    const QString stored = rows->values[0][0];
    if (stored.trimmed().isEmpty())
        return result;
    // An open brand list is reused unless reopen asks for it to be opened afresh.
    if (reopen || !brands.isOpen()) {
        if (!QFileInfo::exists(brandDatabasePath(folder))) {
            result.error = QStringLiteral("The brand list \"%1\" was not found.").arg(brandDatabasePath(folder));
            return result;
        }
        if (!OpenBrandDatabase(brands, folder)) {
            result.error = brands.lastError();
            return result;
        }
    }
    const auto brand = brandByPath(brands, stored);
    if (!brand) {
        result.error = brands.lastError();
        return result;
    }
    QString error;
    QImage logo = loadLogo(folder, stored, &error);
    if (logo.isNull()) {
        result.error = error;
        return result;
    }
    result.brand = {stored, brand->name, logo};
    return result;
}

// Height and centring use the font current on entry, before bold 16 point is set, so the caller's
// font affects the position.
void DrawRepeatedBrandName(Surface &s, const PageBrand &brand)
{
    if (!brand.isSet())
        return;
    s.setCurrentY(6.8 * s.textHeight(QStringLiteral("n")));
    s.setCurrentX((11520 - s.textWidth(brand.name.trimmed())) / 2);
    s.setFontBold(true);
    s.setFontSize(16);
    s.print(brand.name);
    s.setFontBold(false);
    s.setFontSize(14);
}

} // namespace gv
