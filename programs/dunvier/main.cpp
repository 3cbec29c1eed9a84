// The timber bolted joint test program.
#include "programs/dunvier/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::DunvierForm>(argc, argv);
}
