// The triaxial compression test program.
#include "programs/triaxial/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::TriaxialForm>(argc, argv);
}
