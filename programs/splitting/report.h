#pragma once
// The splitting program's report: the materials page header with its titles and, below it, the table of specimens
// as the grid shows it; one routine for paper and preview. A table that would need less than 7 point continues on
// following pages under the short page header.
#include "frame/pages/bricksheet.h"

#include <QDate>
#include <functional>

namespace gv {

inline const QString kSplittingThaiTitle = QString::fromUtf8("การทดสอบกำลังต้านทานแรงดึงของคอนกรีต");
inline const QString kSplittingTitle = QStringLiteral("Tension Test of Concrete by Splitting Method");

// The body's top on the first page and on a continuation page (under the short page header), the size its lines
// are drawn in when they all fit above the footer, and the smallest size it steps down to.
inline constexpr double kSplittingBodyTop = 4400;
inline constexpr double kSplittingContinueTop = 3400;
inline constexpr double kSplittingBodySize = 13;
inline constexpr double kSplittingSmallestSize = 7;

// The font size of the body: 13 point, or the largest smaller size at which the table ends above the footer, but
// not below 7 point.
double splittingBodyFontSize(Surface &s, int dataRows);

// The body under the page header: `rows` are the grid's data rows (six columns), printed in grid order, each
// text trimmed and centred in its column. Rows past the footer continue, with `nextPage` (it starts a new page
// with its header), on following pages from y 3400 under a "(Continue)" title and the heading rows; without it the
// body ends with the first page.
void DrawSplittingPageBody(Surface &s, const TextTable &rows, const std::function<void()> &nextPage = {});

// The whole report (PrintPageHeader and PrintReportPage1 on paper, DrawPreviewPage1 in the preview): on paper
// every row, each continuation page under the short page header showing its page number; the preview shows the
// first page.
void DrawSplittingPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview,
                       const QDate &date = QDate::currentDate());

} // namespace gv
