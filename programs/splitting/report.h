#pragma once
// The splitting program's one report page: the materials page header with its titles and, below it, the table of
// specimens as the grid shows it; one routine for paper and preview.
#include "frame/bricksheet.h"

#include <QDate>

namespace gv {

inline const QString kSplittingThaiTitle = QString::fromUtf8("การทดสอบกำลังต้านทานแรงดึงของคอนกรีต");
inline const QString kSplittingTitle = QStringLiteral("Tension Test of Concrete by Splitting Method");

// The body's top and the size its lines are drawn in when they all fit above the footer.
inline constexpr double kSplittingBodyTop = 4400;
inline constexpr double kSplittingBodySize = 13;

// The font size of the body: 13 point, or the largest smaller size at which the table ends above the footer.
double splittingBodyFontSize(Surface &s, int dataRows);

// The body under the page header: `rows` are the grid's data rows (six columns), printed in grid order, each
// text trimmed and centred in its column.
void DrawSplittingPageBody(Surface &s, const TextTable &rows);

// The whole page (PrintPageHeader and PrintReportPage1 on paper, DrawPreviewPage1 in the preview).
void DrawSplittingPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview,
                       const QDate &date = QDate::currentDate());

} // namespace gv
