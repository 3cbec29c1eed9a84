// The hydrometer analysis program.
#include "programs/hydrometer/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::HydrometerForm>(argc, argv);
}
