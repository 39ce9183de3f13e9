// libFuzzer target: the whole plate job on a label made from the input
// (fuzz/plate_job.h).  Built and run by tools/fuzz-plate.
#include <cstddef>
#include <cstdint>

#include "fuzz/plate_job.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::load_plate_job(); // before the first input, so that the plug-in's coverage counts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::run_plate_input({data, size});
    return 0;
}
