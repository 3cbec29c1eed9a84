// The light dynamic probing program.
#include "programs/zobrintal/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::ZobrintalForm>(argc, argv);
}
