#pragma once
// The graph of one specimen of a materials test (stress against strain, load against deformation) drawn as vectors
// on any surface: the outer picture with its frame, axis labels and captions, and the plot with its grid, the
// readings, a straight or smooth line through them and the specimen's stored reference line. The form keeps the
// scale it returns for the mouse pick; the report pages draw the same graph and keep nothing.
#include "frame/graphs/graphpicture.h"
#include "frame/materials/samplescale.h"
#include "platform/surface.h"

#include <QColor>
#include <memory>
#include <optional>

namespace gv {

// The outer picture and the plot inside it on the tension form, in twips.
struct SpecimenGraphLayout : GraphLayout {
    SpecimenGraphLayout() : GraphLayout{QSizeF(5775, 4455), QRectF(900, 240, 4575, 3495)} {}
};

// How the y axis labels read and stand.
enum class SpecimenYLabels {
    Tension,      // below 10000 the digits after one blank, else the number and a blank; 250 left of the plot
    LeadingBlank, // the number with its sign blank, its digits ending `yLabelGap` left of the plot
};

// How one graph is drawn.
struct SpecimenGraphOptions {
    SpecimenAxes axes;
    SpecimenGraphLayout layout;
    bool smooth = false;
    QString splineXPattern = QStringLiteral("##0.0#0"); // the spline's interpolated y, as its table writes it
    // Without a smooth curve the points are joined by straight lines (else they stand alone).
    bool straightWhenNoCurve = true;
    // The curve starts at the plot's origin (row 0 of the curve table read as 0, 0).
    bool curveFromOrigin = false;
    SpecimenYLabels yLabels = SpecimenYLabels::Tension;
    double yLabelGap = 250;
    double xCaptionLift = 100;            // the x caption's bottom this far above the picture's foot
    double yCaptionMaxX = 80;             // the rotated y caption's x at most; it keeps clear of the labels
    QColor lineColor = QColor(0, 128, 0); // the stored reference line (colour 2 of the 16-colour palette)
    // The curve already computed for these readings (the form keeps it for its results); none: computed here.
    std::shared_ptr<const SpecimenCurve> curve;
};

// What a drawing found: the scale, and why a smooth line was not drawn (empty when it was).
struct SpecimenGraphResult {
    SpecimenScale scale;
    QString smoothMessage;
};

// The size of the graph's axis labels in the pictures' font, as the drawn graph and the form's pick scale them: the
// last x label keeps clear of the outer picture's frame.
AxisLabelSize specimenLabelSize(const GraphLayout &layout = SpecimenGraphLayout());

// Draws the graph into target (the outer picture's rectangle, scaled from the layout).
SpecimenGraphResult DrawSpecimenGraph(Surface &s, const QRectF &target, const SpecimenReadings &readings,
                                      const ReferenceLine &line, const SpecimenGraphOptions &opt);

} // namespace gv
