#pragma once
// The brick absorption program's one report page: the materials page header with its titles, the rows of brick
// type 1 then type 2, and the average absorption of each type; one routine for paper and preview.
#include "frame/pages/bricksheet.h"

#include <QDate>

namespace gv {

inline const QString kAbsorptionThaiTitle = QString::fromUtf8("การทดสอบหาการดูดซึมน้ำของอิฐในงานก่อสร้าง");
inline const QString kAbsorptionTitle = QStringLiteral("Absorption Test of Brick");

// The page's table, caption and summary texts.
const BrickPageTexts &absorptionPageTexts();

// The whole page (PrintPageHeader and PrintReportPage1 on paper, DrawPreviewPage1 in the preview).
void DrawAbsorptionPage(Surface &s, const BrickReportData &d, const PageBrand &brand, bool preview,
                        const QDate &date = QDate::currentDate());

} // namespace gv
