// The bearing ratio program.
#include "programs/tamsel/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::TamselForm>(argc, argv);
}
