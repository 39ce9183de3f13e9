// What the run's document and host memory may hold: --max-memory, else a
// quarter of the machine's memory but at most 4 GB, so that a run asking
// for more than the machine has ends with the plug-in's own out-of-memory
// messages while the machine still has room for everything else.
#pragma once

#include <cstddef>
#include <string>

namespace tessarion_cli {

inline constexpr std::size_t kMinMemoryBudget = std::size_t{1} << 20;

// A size as the user writes it: bytes, or a number with K, M or G (powers
// of 1024; "512M", "1.5G").  Throws UsageError for anything else or for
// less than 1 MB.
std::size_t parse_memory_size(const std::string& text);

std::size_t default_memory_budget();

} // namespace tessarion_cli
