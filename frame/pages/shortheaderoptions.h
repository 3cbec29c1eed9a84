#pragma once
// The frame and brand of a soil results page's short header, printed or previewed: on paper the page text ends at
// 10700, titles centred on the page's whole width, the logo at 720, the footer weight kept and the brand trimmed.
#include "frame/pages/pageframe.h"
#include "platform/surface.h"

namespace gv {

struct ShortHeaderOptions {
    PageFrameOptions frame;
    ShortHeaderBrand name;
};

inline ShortHeaderOptions resultsShortHeaderOptions(Surface &s, bool preview, int pageNumber)
{
    ShortHeaderOptions o;
    if (preview) {
        o.frame = PageFrameOptions::forPreview(pageNumber, double(qint64(s.width())));
        o.name = ShortHeaderBrand::forPreview();
    } else {
        o.frame = PageFrameOptions::forPrint(s.page());
        o.frame.pageTextRight = 10700;
        o.frame.centreWidth = double(qint64(s.width()));
        o.frame.logoX = 720;
        o.frame.keepFooterWeight = true;
        o.name = ShortHeaderBrand::forPrint();
        o.name.trimmed = true;
    }
    return o;
}

} // namespace gv
