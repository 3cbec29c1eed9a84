// The brick water absorption test program.
#include "programs/absorption/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::AbsorptionForm>(argc, argv);
}
