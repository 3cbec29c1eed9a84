// The weld tension test program.
#include "programs/welds/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::WeldsForm>(argc, argv);
}
