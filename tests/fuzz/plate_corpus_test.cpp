// Replays the plate job fuzzer's seeds through the job it fuzzes, so every
// build (and the sanitizer build) runs each seed once; a finding aborts.
// Each seed is there to lead the fuzzer past the reader: it must reach Go.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/plate_job.h"

namespace {

TEST(PlateFuzzCorpus, EverySeedRunsTheWholeJob)
{
    setenv("TESSARION_PLUGIN", TESSARION_PLUGIN_FILE, 1);
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PLATE_CORPUS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(fuzz::run_plate_input(bytes), fuzz::PlateStage::stepped) << entry.path();
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
}

} // namespace
