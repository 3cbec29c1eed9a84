#include "frame/pages/pageframe.h"

#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/writeguard.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace gv {

SoilGeneralData soilGeneralData(const ProjectHeaderRecord &g)
{
    return {g.value(QStringLiteral("project_name")),   g.value(QStringLiteral("project_date")),
            g.value(QStringLiteral("project_sample")), g.value(QStringLiteral("project_location")),
            g.value(QStringLiteral("project_test")),   g.value(QStringLiteral("project_boring")),
            g.value(QStringLiteral("project_soil")),   g.value(QStringLiteral("project_check")),
            g.value(QStringLiteral("project_depth"))};
}

namespace {

const QString kFont = QStringLiteral("DilleniaUPC");

// The title box as drawn: its sides, the logo cell's divider and the rule between the strip and the title area.
struct TitleBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double divider = 0, rule = 0;
    bool titlesBelowRule = true;
};

TitleBox drawTitleBlock(Surface &s, const PageTitles &titles, const PageFrameOptions &opt);

// Prints the brand name bold at `size` at the place (x, y) worked out in the font set before: the vertical places
// count widths of "D", which a stand-in face measures otherwise than the face they were laid out for, so the name
// is kept inside its part of the title box (the strip away from the titles, right of the logo cell). It moves no
// further than it must, and scales down when the part is too small for it. Leaves the position on the line below
// the place the layout worked out.
void printBrandName(Surface &s, const QString &name, double x, double y, double size, const TitleBox &box)
{
    s.setFontBold(true);
    s.setFontSize(size);
    const double lineBelow = y + s.textHeight(name);
    const double bandTop = box.titlesBelowRule ? box.top : box.rule;
    const double bandBottom = box.titlesBelowRule ? box.rule : box.bottom;
    const double bandWidth = box.right - box.divider;
    s.setFontSize(s.fittedFontSize(name, bandWidth, bandBottom - bandTop));
    const double w = s.textWidth(name);
    s.setCurrentX(w < bandWidth ? std::clamp(x, box.divider, box.right - w) : box.divider);
    s.setCurrentY(std::clamp(y, bandTop, bandBottom - s.textCellHeight()));
    s.print(name);
    s.setCurrentX(0);
    s.setCurrentY(lineBelow);
}

} // namespace

PageFrameOptions PageFrameOptions::forPrint(int pageNumber, double footerOffset)
{
    PageFrameOptions o;
    o.footerOffset = footerOffset;
    o.pageNumber = pageNumber;
    return o;
}

PageFrameOptions PageFrameOptions::forPrintOnSheet(int pageNumber, double sheetWidth)
{
    PageFrameOptions o = forPrint(pageNumber);
    o.centreWidth = double(qint64(sheetWidth));
    o.brandCentreWidth = 11520;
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

QString pageText(int pageNumber)
{
    return QStringLiteral("Page : ") + QString::number(pageNumber);
}

namespace {

TitleBox drawTitleBlock(Surface &s, const PageTitles &titles, const PageFrameOptions &opt)
{
    s.setFontName(kFont);
    if (!opt.keepFooterWeight)
        s.setFontBold(false);
    s.setFontSize(12);

    // Footer: status text centred on the sheet, date at 500, page text ending at the right margin.
    s.setCurrentY(double(qint64(s.height())) - opt.footerOffset);
    s.setCurrentX((double(qint64(s.width())) - s.textWidth(titles.statusText)) / 2);
    s.print(titles.statusText, LineEnd::Keep);
    s.setCurrentX(500);
    s.print(QStringLiteral("Date : ") + opt.date.toString(QStringLiteral("dd/MM/yyyy")), LineEnd::Keep);
    const QString page = pageText(opt.pageNumber);
    const double pageRight = opt.pageTextRight ? *opt.pageTextRight : s.scaleWidth() - 500;
    s.setCurrentX(pageRight - s.textWidth(page));
    s.print(page);

    // Suite line, placed by the width of "D" at 12 point and centred on x = 5500.
    if (opt.suiteMeasureSize) {
        // Measured in the regular face of the size the page before left.
        const bool bold = s.font().bold;
        s.setFontSize(*opt.suiteMeasureSize);
        s.setFontBold(false);
        s.setCurrentY(s.textWidth(QStringLiteral("D")) * 10);
        s.setFontBold(bold);
    } else {
        s.setCurrentY(s.textWidth(QStringLiteral("D")) * 10);
    }
    s.setFontSize(16);
    const bool footerBold = s.font().bold;
    if (opt.regularSuiteLine)
        s.setFontBold(false);
    s.setCurrentX((11000 - s.textWidth(opt.suiteLine)) / 2);
    s.print(opt.suiteLine);
    s.setFontBold(footerBold);

    // Title box: a logo cell 3.5 lines square on the left, a strip one line high, the title area below it.
    const double left = 500;
    const double top = s.currentY();
    const double h = s.textHeight(QStringLiteral("n"));
    const double bottom = top + 3.5 * h;
    const double right = s.scaleWidth() - opt.boxRightInset;
    const double fillRight = s.scaleWidth() - (opt.boxFillInset ? *opt.boxFillInset : opt.boxRightInset);
    s.setDrawWidth(4);
    s.line(left, top, fillRight, bottom, opt.titleBoxFill, LineMode::FilledBox);
    s.line(left, top, right, bottom, QColor(Qt::black), LineMode::Box);
    s.setDrawWidth(2);
    s.line(left + 3.5 * h, top + opt.ruleLines * h, right, top + opt.ruleLines * h, QColor(Qt::black));
    s.line(left + 3.5 * h, top, left + 3.5 * h, bottom, QColor(Qt::black));

    s.setFontBold(true);
    s.setFontTransparent(true);
    s.setCurrentX((opt.centreWidth - s.textWidth(titles.thaiTitle)) / 2);
    s.setCurrentY(top + 100 + opt.thaiTitleLines * s.textHeight(QStringLiteral("n")));
    s.print(titles.thaiTitle);
    s.setCurrentX((opt.centreWidth - s.textWidth(titles.englishTitle)) / 2);
    s.print(titles.englishTitle);
    return {left, top, right, bottom, left + 3.5 * h, top + opt.ruleLines * h, opt.thaiTitleLines >= opt.ruleLines};
}

} // namespace

void DrawBrandLogo(Surface &s, const PageBrand &brand, const PageFrameOptions &opt)
{
    if (brand.isSet() && !brand.logo.isNull())
        s.paintPicture(brand.logo, opt.logoX, 1600, 1080, 1080);
}

namespace {

// The smallest size a general-data value steps down to before it wraps.
constexpr double kSmallestDataSize = 7;
// Room kept clear before the next column's label.
constexpr double kDataGap = 60;

// The lines `text` takes in `room` twips in the surface's font: words kept whole where they fit, a word wider than
// the room broken between characters.
QStringList wrapWithin(Surface &s, const QString &text, double room)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + u' ' + word;
        if (s.textWidth(tried) <= room) {
            line = tried;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        for (const QChar c : word) {
            if (!line.isEmpty() && s.textWidth(line + c) > room) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// The lines of a value printed within `room` twips: words kept whole when that takes at most two lines, else the
// value run on character by character, so a long value with blanks still fills two lines before it is cut.
QStringList dataLines(Surface &s, const QString &value, double room)
{
    const QStringList words = wrapWithin(s, value, room);
    if (words.size() <= 2)
        return words;
    QStringList lines;
    QString line;
    for (const QChar c : value.simplified()) {
        if (!line.isEmpty() && s.textWidth(line + c) > room) {
            lines << line.trimmed();
            line.clear();
        }
        if (!(line.isEmpty() && c == u' '))
            line += c;
    }
    if (!line.trimmed().isEmpty())
        lines << line.trimmed();
    return lines.size() <= 2 ? lines : words;
}

// Prints " : value" from the current place within `room` twips: at 14 point when it fits, else in a smaller size
// (not below 7 point), else on two lines of 7 point within the row's height. A value longer than two such lines
// ends its second line in an ellipsis. The font is back at 14 point after.
void printDataValue(Surface &s, const QString &value, double room)
{
    const QString prefix = QStringLiteral(" : ");
    const QString text = prefix + value;
    const double x = s.currentX(), y = s.currentY();
    const double labelAscent = s.textAscent();
    double size = 14;
    while (size > kSmallestDataSize && s.textWidth(text) > room) {
        size = std::max(kSmallestDataSize, size - 0.5);
        s.setFontSize(size);
    }
    if (s.textWidth(text) <= room) {
        // A value printed smaller stands on its label's baseline.
        s.setCurrentY(y + labelAscent - s.textAscent());
        s.print(text, LineEnd::Keep);
        s.setCurrentY(y);
        s.setFontSize(14);
        return;
    }
    const double indent = s.textWidth(prefix);
    QStringList lines = dataLines(s, value, room - indent);
    if (lines.size() > 2) {
        QString second = lines.mid(1).join(u' ');
        const QString ellipsis(QChar(0x2026));
        while (second.size() > 1 && s.textWidth(second + ellipsis) > room - indent)
            second.chop(1);
        lines = QStringList{lines[0], second + ellipsis};
    }
    s.print(prefix + lines.value(0), LineEnd::Keep);
    if (lines.size() > 1) {
        s.setCurrentX(x + indent);
        s.setCurrentY(y + s.textHeight(QStringLiteral("n")));
        s.print(lines[1], LineEnd::Keep);
        s.setCurrentY(y);
    }
    s.setFontSize(14);
}

// Whether printDataValue shows " : value" whole within `room` twips: on one line or two of 7 point.
bool showsWhole(Surface &s, const QString &value, double room)
{
    const QString prefix = QStringLiteral(" : ");
    s.setFontSize(kSmallestDataSize);
    const bool whole =
        s.textWidth(prefix + value) <= room || dataLines(s, value, room - s.textWidth(prefix)).size() <= 2;
    s.setFontSize(14);
    return whole;
}

void drawGeneralData(Surface &s, const PageGeneralData &data, double top, double right)
{
    s.setFontSize(14);
    s.setFontBold(false);
    // Label and value places of each column, from the width templates measured in this font.
    QList<double> labelX, valueX;
    double x = 500;
    for (const PageDataColumn &c : data.columns) {
        labelX << x;
        x += s.textWidth(c.widthTemplate);
        valueX << x;
        x += c.gap;
    }
    const double line = s.textHeight(QString());
    for (qsizetype i = 0; i < data.entries.size(); ++i) {
        const PageDataEntry &e = data.entries[i];
        const bool lastOfRow = i + 1 == data.entries.size() || data.entries[i + 1].row != e.row;
        // A value ends before the next label of its row, or at the frame's right side.
        const double end = lastOfRow ? right : labelX.value(data.entries[i + 1].column) - kDataGap;
        s.setCurrentY(top + e.row * line);
        s.setCurrentX(labelX.value(e.column));
        s.print(e.label, LineEnd::Keep);
        // A value that would not show whole in its place starts right after its label, where it has more room.
        double start = valueX.value(e.column);
        if (!showsWhole(s, e.value, end - start))
            start = std::min(start, labelX.value(e.column) + s.textWidth(e.label.trimmed()));
        s.setCurrentX(start);
        printDataValue(s, e.value, end - start);
        if (lastOfRow) {
            s.setCurrentY(top + (e.row + 1) * line);
            s.setCurrentX(0);
        }
    }
}

} // namespace

void DrawPageGeneralData(Surface &s, const PageGeneralData &data, double top)
{
    drawGeneralData(s, data, top, s.scaleWidth() - 500);
}

PageGeneralData soilPageData(const SoilGeneralData &g, double firstGap, double secondGap)
{
    return {{{QStringLiteral("Project Name : "), firstGap},
             {QStringLiteral("Date of Test : "), secondGap},
             {QStringLiteral("Sample No. : "), 0}},
            {{QStringLiteral("Project Name "), g.project, 0, 0},
             {QStringLiteral("Date of Test "), g.date, 0, 1},
             {QStringLiteral("Sample No. "), g.sample, 0, 2},
             {QStringLiteral("Location           "), g.location, 1, 0},
             {QStringLiteral("Tested by "), g.tested, 1, 1},
             {QStringLiteral("Boring No. "), g.boring, 1, 2},
             {QStringLiteral("Soil Sample    "), g.soil, 2, 0},
             {QStringLiteral("Checked by "), g.checked, 2, 1},
             {QStringLiteral("Depth(m) "), g.depth, 2, 2}}};
}

void DrawPageHeader(Surface &s, const PageTitles &titles, const PageGeneralData &data, const PageBrand &brand,
                    const PageFrameOptions &opt)
{
    const TitleBox box = drawTitleBlock(s, titles, opt);
    drawGeneralData(s, data, box.bottom + 200, box.right);

    // Brand: the logo in its square and the name centred by its regular width, printed bold.
    if (brand.isSet()) {
        DrawBrandLogo(s, brand, opt);
        const QString name = brand.name.trimmed();
        const double centre = opt.brandCentreWidth ? *opt.brandCentreWidth : opt.centreWidth;
        printBrandName(s, name, (centre - s.textWidth(name)) / 2, s.textWidth(QStringLiteral("D")) * 12.5, 14, box);
        s.setFontBold(false);
        s.setFontSize(14);
    }
    s.setDrawWidth(2);
}

void DrawSoilPageHeader(Surface &s, const SoilPageFrame &frame, const PageBrand &brand, const PageFrameOptions &opt)
{
    DrawPageHeader(s, frame, soilPageData(frame.general), brand, opt);
}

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

void DrawShortPageHeader(Surface &s, const SoilPageFrame &frame, const PageBrand &brand, const PageFrameOptions &opt,
                         const ShortHeaderBrand &name)
{
    const TitleBox box = drawTitleBlock(s, frame, opt);
    if (brand.isSet()) {
        DrawBrandLogo(s, brand, opt);
        // Placed in the title's 16-point bold, then printed bold at its own size.
        const QString trimmed = brand.name.trimmed();
        const double y = name.linesOfN ? *name.linesOfN * s.textHeight(QStringLiteral("n"))
                                       : name.linesOfD * s.textWidth(QStringLiteral("D"));
        const double centre = name.centreWidth ? *name.centreWidth : double(qint64(s.width()));
        printBrandName(s, name.trimmed ? trimmed : brand.name, (centre - s.textWidth(trimmed)) / 2, y, name.size, box);
        s.setFontBold(false);
        s.setFontSize(name.sizeAfter);
    }
    s.setDrawWidth(2);
}

BrandLookup lookupPageBrand(Database &project, Database &brands, const QString &folder, bool reopen)
{
    BrandLookup result;
    std::optional<Rows> rows;
    withShortBusyWait(project, [&] {
        rows = project.query(QStringLiteral("SELECT project_brand FROM HEAD ORDER BY rowid LIMIT 1"));
        return rows.has_value();
    });
    if (!rows) {
        result.inUse = heldLocked(project.lastError());
        result.error = result.inUse ? inUseNow(QDir::toNativeSeparators(project.path()), QStringLiteral("try"))
                                    : project.lastError();
        result.projectUnread = true;
        return result;
    }
    if (rows->isEmpty()) {
        result.error = QStringLiteral("The project database has no header row in its table HEAD.");
        result.projectUnread = true;
        return result;
    }
    const QString stored = rows->values[0][0];
    if (stored.trimmed().isEmpty())
        return result;
    const auto brandListHeld = [&] {
        result.inUse = true;
        result.error = QStringLiteral("The brand list file \"%1\" is in use by another program; try again in a moment")
                           .arg(QDir::toNativeSeparators(brandDatabasePath(folder)));
        return result;
    };
    const int brandsWait = brands.setBusyWait(kUserWriteBusyWait);
    if (reopen || !brands.isOpen()) {
        if (!QFileInfo::exists(brandDatabasePath(folder))) {
            result.error = QStringLiteral("The brand \"%1\" is not in the brand list: \"%2\" was not found.")
                               .arg(stored, brandDatabasePath(folder));
            brands.setBusyWait(brandsWait);
            return result;
        }
        if (!OpenBrandDatabase(brands, folder)) {
            brands.setBusyWait(brandsWait);
            if (heldLocked(brands.lastError()))
                return brandListHeld();
            result.error = brands.lastError();
            return result;
        }
    }
    const auto brand = brandByPath(brands, stored);
    brands.setBusyWait(brandsWait);
    if (!brand && heldLocked(brands.lastError()))
        return brandListHeld();
    if (!brand) {
        // The engine's own words (a damaged file) are said with the brand list they are about.
        result.error = brands.lastError();
        if (!result.error.endsWith(u'.'))
            result.error = QStringLiteral("The brand list \"%1\" cannot be read: %2.")
                               .arg(QDir::toNativeSeparators(brandDatabasePath(folder)), result.error);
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

QString brandLeftOffNotice(const BrandLookup &lookup)
{
    if (lookup.ok() || lookup.projectUnread)
        return lookup.error;
    // The reason is a sentence of its own before the outcome.
    QString why = lookup.error;
    if (!why.isEmpty() && !why.endsWith(u'.'))
        why += u'.';
    return why + QStringLiteral(" The report is shown and printed without its logo.");
}

void DrawRepeatedBrandName(Surface &s, const PageBrand &brand, BrandNameMeasure measure)
{
    if (!brand.isSet())
        return;
    s.setCurrentY(6.8 * s.textHeight(QStringLiteral("n")));
    if (measure == BrandNameMeasure::EntryFont)
        s.setCurrentX((11520 - s.textWidth(brand.name.trimmed())) / 2);
    s.setFontBold(true);
    s.setFontSize(16);
    if (measure == BrandNameMeasure::PrintedFont)
        s.setCurrentX((11520 - s.textWidth(brand.name.trimmed())) / 2);
    s.print(brand.name);
    s.setFontBold(false);
    s.setFontSize(14);
}

} // namespace gv
