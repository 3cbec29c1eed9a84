#pragma once
// The page frame of the materials reports (footer, suite line, title box, five general-data values, brand), drawn
// by the soil frame's routine with the materials suite line and general-data block: the printed page and its
// preview differ only in the options. Also the data pages' shared parts: continuation pages and the readings table
// of a load and three specimens.
#include "frame/pages/pageframe.h"
#include "platform/texttable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace gv {

// The suite line of the materials reports.
inline const QString kMaterialsSuiteLine = QStringLiteral("MATERIALS TESTING LABORATORY PROGRAM");

// The general-data boxes of a materials form, as texts (the date of test already turned into text).
struct MaterialsGeneralData {
    QString project, location, tested, checked, date;
};

// The general data as the page prints it, from the general-data columns of HEAD.
MaterialsGeneralData materialsGeneralData(const ProjectHeaderRecord &general);

// Project name and location on lines of their own, then tested by, checked by and date of test on one line.
PageGeneralData materialsPageData(const MaterialsGeneralData &general);

// What a materials program puts into its page frame: titles, the status-bar text of the footer, the general data.
struct MaterialsPageFrame : PageTitles {
    MaterialsGeneralData general;
};

// The page frame of a report titled `thaiTitle` and `englishTitle`.
MaterialsPageFrame materialsPageFrame(const QString &thaiTitle, const QString &englishTitle, const QString &statusText,
                                      const MaterialsGeneralData &general);

// Where the programs' printed frames and the preview differ. Footer 1000 above the page's foot, page text ending at
// 10700, titles and status text centred on the page width, in every variant.
struct MaterialsFrameOptions {
    int pageNumber = 1;                     // "Page : n"
    double logoX = 710;                     // left of the 1080-twip logo square at y 1600
    std::optional<double> brandCentreWidth; // brand name centred on half of this; none: the page width
    QDate date = QDate::currentDate();      // footer date

    // The printed frame showing page n (the steel tension program's logo stands at 720, the others' at 710).
    static MaterialsFrameOptions forPrint(int pageNumber, double logoX = 710);
    // The printed frame of the weld, brick compression, brick absorption and splitting programs: the brand name
    // centred on 11520 rather than on the page width.
    static MaterialsFrameOptions forPrintOn11520(int pageNumber);
    // The previewed frame: page 1, logo at 720, brand name centred on the picture's width.
    static MaterialsFrameOptions forPreview();

    // The soil frame's options these amount to on the surface `s` (its width is the page width).
    PageFrameOptions frameOptions(const Surface &s) const;
};

// The whole materials page header; leaves the font "DilleniaUPC" at 14 point regular, transparent text, pen width 2.
void DrawMaterialsPageHeader(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand,
                             const MaterialsFrameOptions &opt);

// The short header of a materials report's continuation page: footer with the page number, suite line, title box
// and brand, no general data.
void DrawMaterialsShortPageHeader(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand,
                                  const MaterialsFrameOptions &opt);

// The readings past those a report's first page holds, on pages of their own, `perPage` to a page: each page begun
// by `nextPage`, the font set to the report body's (13 point bold "DilleniaUPC", transparent, black), then
// `drawPart(first, count)` prints its title and rows. Nothing when `nextPage` is empty (a preview of page 1).
void DrawContinuedReadings(Surface &s, int total, int onFirstPage, int perPage, const std::function<void()> &nextPage,
                           const std::function<void(int first, int count)> &drawPart);

// The preview's page 1 header (see MaterialsFrameOptions::forPreview) with the footer dated `date`.
void DrawMaterialsPreviewHeader(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand, const QDate &date);

// A report's data pages on paper: the header of the page s stands on, then `tables`, whose `nextPage` starts each
// continuation page on a new page with the header again, the short one unless `fullHeader`. The logo at `logoX`.
void DrawMaterialsDataPages(Surface &s, const MaterialsPageFrame &frame, const PageBrand &brand, const QDate &date,
                            double logoX, bool fullHeader,
                            const std::function<void(const std::function<void()> &nextPage)> &tables);

// A readings table of a load and three specimens in four equal columns across the body (500 twips in from either
// edge), rows as high as an "n" counted from `y0`: from row `top` its frame, the heading rows ("Load" over the
// first column, `group` over the others, "No. 1" to "No. 3" under it) and `count` readings from row `first` of
// `readings`. With `fit` a text wider than its cells is set smaller so it stays inside them.
void DrawLoadAndThreeReadings(Surface &s, const TextTable &readings, int first, int count, double top, double y0,
                              const QString &group, bool fit);

} // namespace gv
