// The water content and unit weight test program.
#include "programs/hollisand/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::HollisandForm>(argc, argv);
}
