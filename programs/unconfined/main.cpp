// The unconfined compression program.
#include "programs/unconfined/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::UnconfinedForm>(argc, argv);
}
