// The specific gravity test program.
#include "programs/pemberlin/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::PemberlinForm>(argc, argv);
}
