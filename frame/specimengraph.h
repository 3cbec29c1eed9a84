#pragma once
// The graph of one specimen of a materials test (stress against strain, load against deformation) drawn as vectors
// on any surface: the outer picture with its frame, axis labels and captions, and the plot with its grid, the
// readings, a straight or smooth line through them and the specimen's stored reference line. The form keeps the
// scale it returns for the mouse pick; the report pages draw the same graph and keep nothing.
#include "frame/graphpicture.h"
#include "frame/specimenscale.h"
#include "platform/surface.h"


namespace gv {

// The outer picture and the plot inside it on the tension form, in twips.
struct SpecimenGraphLayout : GraphLayout {
    SpecimenGraphLayout() : GraphLayout{QSizeF(5775, 4455), QRectF(900, 240, 4575, 3495)} {}
};

// How one graph is drawn.
struct SpecimenGraphOptions {
    SpecimenAxes axes;
    SpecimenGraphLayout layout;
    bool smooth = false;
    QString splineXPattern = QStringLiteral("##0.0#0"); // the spline's interpolated y, as its table writes it
};

// What a drawing found: the scale, and why a smooth line was drawn straight (empty when it was not).
struct SpecimenGraphResult {
    SpecimenScale scale;
    QString smoothMessage;
};

// Draws the graph into target (the outer picture's rectangle, scaled from the layout).
SpecimenGraphResult DrawSpecimenGraph(Surface &s, const QRectF &target, const SpecimenReadings &readings,
                                      const ReferenceLine &line, const SpecimenGraphOptions &opt);

} // namespace gv
