#pragma once
// The main form of the brick absorption program: the one-grid specimen form with the grid MSHAbsorp (brick type,
// size from the pick list, W1 and W2; absorption computed).
#include "frame/form/resultplaces.h"
#include "frame/materials/brickform.h"

namespace gv {

class AbsorptionForm : public BrickSpecimenForm {
    Q_OBJECT
public:
    explicit AbsorptionForm(QWidget *parent = nullptr);

    // "Calculate": the absorption of every row.
    void CalculateBrickAbsorption() { CalculateSpecimens(); }
};

// Every result the form shows, with its quantity.
ResultPlaces absorptionResultPlaces();

} // namespace gv
