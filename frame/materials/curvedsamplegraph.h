#pragma once
// The specimen graph of the programs that always draw the smooth curve from the plot's origin: the points stand
// alone without it, the y labels lead with a blank, the stored line is red. The curve's step is bounded by the
// plot's height for the specimen's points.
#include "frame/materials/samplegraph.h"

namespace gv {

inline SpecimenGraphOptions curvedSpecimenGraphOptions(const SpecimenAxes &axes, const SpecimenReadings &points = {})
{
    SpecimenGraphOptions o;
    o.axes = axes;
    o.axes.ySplineStep = boundedCurveStep(points, axes.ySplineStep, o.layout.plot.height());
    o.smooth = true;
    o.splineXPattern = QStringLiteral("##0.0#0");
    o.straightWhenNoCurve = false;
    o.curveFromOrigin = true;
    o.yLabels = SpecimenYLabels::LeadingBlank;
    o.yLabelGap = 150;
    o.xCaptionLift = 150;
    o.yCaptionMaxX = 150;
    o.lineColor = QColor(255, 0, 0);
    return o;
}

} // namespace gv
