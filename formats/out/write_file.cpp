/*
 * Runs the caller's writer on a replacement's stream; an exception from it or from finish() skips
 * put_in_place().
 */
#include "formats/out/write_file.h"

#include "formats/out/replacement_file.h"

namespace formats {

void write_file(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write)
{
    ReplacementFile replacement(file);
    write(replacement.stream());
    replacement.finish();
    replacement.put_in_place();
}

} // namespace formats
