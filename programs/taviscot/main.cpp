// The wood moisture content test program.
#include "programs/taviscot/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::TaviscotForm>(argc, argv);
}
