// The sieve analysis program.
#include "programs/sieve/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::SieveForm>(argc, argv);
}
