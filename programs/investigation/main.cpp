// The soil investigation program.
#include "programs/investigation/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::InvestigationForm>(argc, argv);
}
