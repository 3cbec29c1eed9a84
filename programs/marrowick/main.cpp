// The field density (sand cone) test program.
#include "programs/marrowick/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::MarrowickForm>(argc, argv);
}
