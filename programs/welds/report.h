#pragma once
// The weld program's one report page: the materials page header with its titles and the "Tensile Strength
// Determination" table of the three specimens, printed as the grid shows them; one routine for paper and preview.
#include "frame/pages/materialsframe.h"
#include "platform/surface.h"
#include "platform/texttable.h"
#include "programs/welds/calculation.h"

#include <QDate>

namespace gv {

inline const QString kWeldsThaiTitle = QString::fromUtf8("การทดสอบคุณสมบัติรอยเชื่อมของเหล็กเหนียว");
inline const QString kWeldsTitle = QStringLiteral("Test for Property of Welds");
// The table's title line, whatever the header above it.
inline constexpr double kWeldBodyTop = 4400;

// What the page reads of the form.
struct WeldReportData {
    MaterialsPageFrame frame;                      // titles, footer status text, general data
    TextTable cells{kWeldGridRows, kWeldGridCols}; // laid out as the grid
};

// The table under the header: the captions are bold in the preview and regular on paper.
void DrawWeldPageBody(Surface &s, const TextTable &cells, bool preview);

// The whole page (paper: page 1, logo at 710, brand name centred on 11520; preview: logo at 720, brand on the
// picture's width).
void DrawWeldsPage(Surface &s, const WeldReportData &d, const PageBrand &brand, bool preview,
                   const QDate &date = QDate::currentDate());

} // namespace gv
