#pragma once
// A graph-and-summary page of a materials report: the reduced page frame (footer, suite line, title box with the
// titles, the brand; no general data), the specimen's graph as vectors centred on the band from 500 to 11200, and
// the "SUMMARY" block of its results, each row a caption, "  =  ", the value right-aligned and its unit.
// The preview's list of such pages after page 1.
#include "frame/pages/materialsframe.h"
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/surface.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>

namespace gv {

// One row of the summary block: the value is printed as the result box holds it.
struct SummaryRow {
    QString caption, value, unit;
};

// What a program puts on one of its specimen pages.
struct SpecimenPage {
    PageTitles titles;           // Thai and English titles, the footer's status text
    MaterialsFrameOptions frame; // page number, logo place, footer date
    double footerOffset = 1000;  // footer at the page's height minus this
    double brandLinesOfD = 11;   // brand name's top in widths of "D" (16 point bold)
    double brandSize = 14;       // the brand name printed bold at this size
    // The suite line's top measured in the size the surface has on entry (the page before left it) rather than 12.
    bool suiteInEntrySize = false;
    QSizeF graphSize; // the graph's outer picture (twips)
    double graphTop = 4000;
    std::function<void(Surface &, const QRectF &target)> graph; // draws the graph into target
    double summaryTop = 9000, rowsTop = 9500;
    QList<SummaryRow> rows;
    bool frameOnly = false; // the page frame alone (a specimen without readings)
};

// Draws the page on s's current page. Leaves 12 point regular, pen width 2.
void DrawSpecimenPage(Surface &s, const SpecimenPage &page, const PageBrand &brand);

// The specimen programs' preview pages: page 1, then the page of each specimen 1 to `specimens`, each drawn from
// the data the form holds when the page is shown.
template <typename Data>
QList<PreviewWindow::PageRoutine>
specimenPreviewPages(std::function<Data()> data, int specimens,
                     std::function<void(Surface &, const Data &, const PageBrand &)> first,
                     std::function<void(Surface &, const Data &, int specimen, const PageBrand &)> page)
{
    QList<PreviewWindow::PageRoutine> pages;
    pages << [data, first](Surface &s, const PageBrand &brand) { first(s, data(), brand); };
    for (int specimen = 1; specimen <= specimens; ++specimen)
        pages << [data, page, specimen](Surface &s, const PageBrand &brand) { page(s, data(), specimen, brand); };
    return pages;
}

} // namespace gv
