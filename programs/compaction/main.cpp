// The compaction test program (standard and modified).
#include "programs/compaction/form.h"

int main(int argc, char **argv)
{
    return gv::runTestProgram<gv::CompactionForm>(argc, argv);
}
