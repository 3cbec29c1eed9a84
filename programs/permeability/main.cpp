// The permeability test program.
#include "programs/permeability/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::PermeabilityForm>(argc, argv);
}
