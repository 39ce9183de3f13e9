#include "formats/out/write_file.h"

#include <fstream>

#include "formats/format_error.h"

namespace formats {

void write_file(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw FormatError(file.string() + ": cannot create the file");
    write(out);
    out.flush();
    if (!out) throw FormatError(file.string() + ": cannot write the file");
}

} // namespace formats
