// The wood bending test program.
#include "programs/ospheld/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::OspheldForm>(argc, argv);
}
