// The benchmarks' label: 200 x 100 pt, a die and 2,000 little leaf-shaped
// curves in three inks (a spot color and two process colors).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kLabelPaths = 2000;

// The label file in folder, written there the first time.
std::filesystem::path generated_label(const std::filesystem::path& folder);

// The command's --set arguments of the reference job: the grid, every mark
// family and the distortion.
std::vector<std::string> reference_job(int across, int around);

} // namespace bench
