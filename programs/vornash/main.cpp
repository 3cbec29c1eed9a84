// The direct shear test program.
#include "programs/vornash/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::VornashForm>(argc, argv);
}
