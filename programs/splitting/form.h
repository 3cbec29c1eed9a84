#pragma once
// The main form of the splitting program: the one-grid specimen form with the grid MSHCompress (specimen number,
// diameter, length, weight and Pmax typed; fs computed) and no pick list; a press on an input cell brings the editor.
#include "frame/form/resultplaces.h"
#include "frame/materials/brickform.h"

namespace gv {

class SplittingForm : public BrickSpecimenForm {
    Q_OBJECT
public:
    explicit SplittingForm(QWidget *parent = nullptr);

    // "Calculate": fs of every row.
    void CalculateSplittingStrength() { CalculateSpecimens(); }
};

// Every result the form shows, with its quantity.
ResultPlaces splittingResultPlaces();

} // namespace gv
