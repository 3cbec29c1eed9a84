// The brick compression test program.
#include "programs/strevanna/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::StrevannaForm>(argc, argv);
}
