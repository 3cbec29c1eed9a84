// The consistency limits program.
#include "programs/varnette/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::VarnetteForm>(argc, argv);
}
