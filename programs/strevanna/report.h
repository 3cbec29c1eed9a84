#pragma once
// The brick compression program's one report page: the materials page header with its titles, the rows of brick
// type 1 then type 2, and the average compression of each type; one routine for paper and preview.
#include "frame/pages/bricksheet.h"

#include <QDate>

namespace gv {

inline const QString kCompressionThaiTitle = QString::fromUtf8("การทดสอบแรงอัดของอิฐในงานก่อสร้าง");
inline const QString kCompressionTitle = QStringLiteral("Compression Test of Brick");

// The page's table, caption and summary texts.
const BrickPageTexts &compressionPageTexts();

// The whole page (PrintPageHeader and PrintReportPage1 on paper, DrawPreviewPage1 in the preview).
void DrawCompressionPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview,
                         const QDate &date = QDate::currentDate());

} // namespace gv
