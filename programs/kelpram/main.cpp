// The steel tension test program.
#include "programs/kelpram/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::KelpramForm>(argc, argv);
}
