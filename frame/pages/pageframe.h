#pragma once
// The page frame of the soil reports (footer, suite line, title box, general data, brand), drawn by one routine
// on any surface: the printed page and its preview differ only in the options.
#include "frame/project/projectheader.h"
#include "platform/database.h"
#include "platform/surface.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace gv {

// The suite line printed above every title box.
inline const QString kSuiteLine = QStringLiteral("SOIL MECHANICS LABORATORY PROGRAM");

// The general-data boxes of the main form, as texts (the date of test already turned into text).
struct SoilGeneralData {
    QString project, date, sample;
    QString location, tested, boring;
    QString soil, checked, depth;
};

// The general data as the page prints it, from the general-data columns of HEAD.
SoilGeneralData soilGeneralData(const ProjectHeaderRecord &general);

// One column of a page's general-data block: its values stand the width of `widthTemplate` (14 point) right of
// its labels, and the next column's labels `gap` twips right of its values.
struct PageDataColumn {
    QString widthTemplate;
    double gap = 0;
};

// One label and value of the block: the label printed as stored (trailing blanks included), the value after " : ".
struct PageDataEntry {
    QString label;
    QString value;
    int row = 0;
    int column = 0;
};

// A general-data block: columns from x 500, rows one 14-point line apart, entries listed row by row.
struct PageGeneralData {
    QList<PageDataColumn> columns;
    QList<PageDataEntry> entries;
};

// The soil frame's three rows of three: project, date and sample; location, tested by and boring; soil sample,
// checked by and depth.
// `firstGap` and `secondGap` part the columns (the sieve sheet spreads them 4200 and 2400 apart).
PageGeneralData soilPageData(const SoilGeneralData &general, double firstGap = 4000, double secondGap = 2000);

// The texts of a page frame: the titles and the status-bar text of the footer.
struct PageTitles {
    QString thaiTitle;
    QString englishTitle;
    QString statusText;
};

// What a program puts into its page frame: titles, the status-bar text of the footer and the general data.
struct SoilPageFrame : PageTitles {
    SoilGeneralData general;
};

// The chosen brand as drawn: the stored logo name, the laboratory name and the logo picture.
struct PageBrand {
    QString brandPath;
    QString name;
    QImage logo;
    // A brand is drawn only when its stored name is not blank.
    bool isSet() const { return !brandPath.trimmed().isEmpty(); }
};

// Which font the repeated brand name is centred by: the one in effect on entry, or its own bold 16 point.
enum class BrandNameMeasure { EntryFont, PrintedFont };

// The brand name printed once more, bold 16 point, 6.8 lines down, centred on 11520 by its trimmed width
// (the hidden "Print Report" button's layout); nothing when no brand is set. Ends in 14 point regular.
void DrawRepeatedBrandName(Surface &s, const PageBrand &brand, BrandNameMeasure measure = BrandNameMeasure::EntryFont);

// Where a printed and a previewed frame differ.
struct PageFrameOptions {
    double footerOffset = 1000;             // footer line at Height minus this
    int pageNumber = 1;                     // "Page : n"
    std::optional<double> pageTextRight;    // right end of the page text; none: ScaleWidth - 500
    double centreWidth = 11520;             // titles and brand name centred on half of this
    double logoX = 710;                     // left of the 1080-twip logo square at y 1600
    QDate date = QDate::currentDate();      // footer date
    bool keepFooterWeight = false;          // footer in the weight the page before left (short header on paper)
    bool regularSuiteLine = false;          // the suite line regular whatever weight the footer kept
    QColor titleBoxFill = Qt::white;        // fill of the title box
    double ruleLines = 1;                   // the strip rule this many lines below the box top
    double thaiTitleLines = 1;              // the Thai title 100 twips and this many lines below the box top
    QString suiteLine = kSuiteLine;         // the line above the title box
    std::optional<double> suiteMeasureSize; // suite line's top measured at this size, regular; none: the footer's
    std::optional<double> brandCentreWidth; // brand name centred on half of this; none: centreWidth
    double boxRightInset = 500;             // title box outlined and ruled to ScaleWidth minus this
    std::optional<double> boxFillInset;     // title box filled to ScaleWidth minus this; none: boxRightInset

    // The printed frame on page n.
    static PageFrameOptions forPrint(int pageNumber, double footerOffset = 1000);
    // The printed frame on page n with the titles centred on the sheet's whole width (whole twips), while the brand
    // name stays centred on 11520.
    static PageFrameOptions forPrintOnSheet(int pageNumber, double sheetWidth);
    // The previewed frame on a picture of the given width, showing page n.
    static PageFrameOptions forPreview(int pageNumber, double pictureWidth, double footerOffset = 1400);
};

// "Page : " followed by the page number.
QString pageText(int pageNumber);

// The general-data block at 14 point regular, its first row at `top`; the last entry of each row ends the line.
void DrawPageGeneralData(Surface &s, const PageGeneralData &data, double top);

// The brand's logo scaled into its 1080-twip square (nothing when the brand is blank or has no picture).
void DrawBrandLogo(Surface &s, const PageBrand &brand, const PageFrameOptions &opt);

// A whole page header: title block, the general data 200 twips below the box, the brand's logo and name. Leaves
// the font at 14 point regular, transparent text, pen width 2.
void DrawPageHeader(Surface &s, const PageTitles &titles, const PageGeneralData &data, const PageBrand &brand,
                    const PageFrameOptions &opt);

// The whole soil page header, with the soil general-data block.
void DrawSoilPageHeader(Surface &s, const SoilPageFrame &frame, const PageBrand &brand, const PageFrameOptions &opt);

// Where the brand name of a short page header stands and how it is printed.
struct ShortHeaderBrand {
    double linesOfD = 10.5;            // top at this many TextWidth("D") (16 point bold) ...
    std::optional<double> linesOfN;    // ... or, when set, this many TextHeight("n")
    std::optional<double> centreWidth; // centred on half of this; none: the sheet's Width
    bool trimmed = false;              // print the name trimmed (else as stored; centred by it trimmed)
    double size = 14;                  // printed bold at this size
    double sizeAfter = 14;             // font size left after the name (bold off)

    // The printed short header of the later pages (older: the layout of the hidden "Print Report").
    static ShortHeaderBrand forPrint(bool older = false);
    // The continuation sheets' variant on paper, and the preview's.
    static ShortHeaderBrand forContinuation();
    static ShortHeaderBrand forPreview();
};

// The short page header: footer, suite line, title box and brand, no general data. Leaves 14 point regular
// with a brand, 16 point bold without one; transparent text, pen width 2.
void DrawShortPageHeader(Surface &s, const SoilPageFrame &frame, const PageBrand &brand, const PageFrameOptions &opt,
                         const ShortHeaderBrand &name);

// A brand read for a page: empty brand when none is chosen; error text when the chosen one cannot be drawn (the
// page is then drawn without it) or, with projectUnread, when the project's header cannot be read (no report).
struct BrandLookup {
    PageBrand brand;
    QString error;
    bool projectUnread = false;
    bool inUse = false; // the project or the brand list is held by another program so that it cannot be read now
    bool ok() const { return error.isEmpty(); }
};

// What preview and print both say once when the chosen brand cannot be drawn: why, and that the report goes without it.
QString brandLeftOffNotice(const BrandLookup &lookup);

// Reads HEAD.project_brand and, when set, its BrandList1 row and logo. Printing opens the brand database of
// `folder` anew into `brands`; the preview passes reopen = false and uses the connection it opened. Either file held
// by another program is said within the short wait of a read the user asked for.
BrandLookup lookupPageBrand(Database &project, Database &brands, const QString &folder, bool reopen);

} // namespace gv
