// The splitting tension test program of concrete cylinders.
#include "programs/splitting/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::SplittingForm>(argc, argv);
}
