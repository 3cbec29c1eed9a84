#pragma once
// The main form of the brick compression program: the one-grid specimen form with the grid MSHCompress (brick
// type, size from the pick list, maximum load; area and compression computed).
#include "frame/form/resultplaces.h"
#include "frame/materials/brickform.h"

namespace gv {

class StrevannaForm : public BrickSpecimenForm {
    Q_OBJECT
public:
    explicit StrevannaForm(QWidget *parent = nullptr);

    // "Calculate": the area of every listed size and the compression of every row.
    void CalculateBrickCompression() { CalculateSpecimens(); }
};

// Every result the form shows, with its quantity.
ResultPlaces strevannaResultPlaces();

} // namespace gv
