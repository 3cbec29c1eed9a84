#pragma once
// The three graphs of the direct shear test (shear stress, failure envelope, vertical displacement), drawn as
// vectors onto any surface: each graph is an outer picture (frame, labels, captions) with a plot picture
// (grid and data) inside it, scaled into any target rectangle so the report can draw them again.
#include "frame/graphs/graphpicture.h"
#include "platform/surface.h"
#include "platform/texttable.h"
#include "programs/vornash/calculation.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace gv {

// The pictures of a graph in twips: the outer picture's size and the plot's rectangle inside it.
struct ShearGraphLayout : GraphLayout {
    ShearGraphLayout() : GraphLayout{QSizeF(9255, 4455), QRectF(1320, 240, 7335, 3375)} {}
};

// Cleared pictures with their frames only.
void DrawEmptyShearGraph(Surface &s, const QRectF &target, const ShearGraphLayout &layout = {});

// Shear stress of specimens 1..3 against horizontal displacement, with the legends "Line 1" to "Line 3".
void DrawShearStressGraph(Surface &s, const QRectF &target, const TextTable &readings, const ShearGraphScales &scales,
                          const ShearGraphLayout &layout = {});

// The failure envelope: the three peaks against their normal stresses and the fitted line, equal scales.
void DrawEnvelopeGraph(Surface &s, const QRectF &target, const FailureEnvelope &envelope,
                       const ShearGraphLayout &layout = {});

// Normal displacement of specimens 1..3 against horizontal displacement about a zero axis; frames only when
// no normal displacement is above 0.
void DrawDisplacementGraph(Surface &s, const QRectF &target, const TextTable &readings, const ShearGraphScales &scales,
                           const ShearGraphLayout &layout = {});

// An axis caption turned to read upwards at x = 300 of the outer picture, centred along the plot's height.
void DrawRotatedCaption(Surface &s, const QRectF &plot, const QString &text);

} // namespace gv
