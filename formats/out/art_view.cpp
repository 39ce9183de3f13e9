#include "formats/out/art_view.h"

#include <fstream>

#include "formats/format_error.h"

namespace formats {

const HostPathStyle& style_of(const simhost::Art& art)
{
    if (art.type == kHostCompoundPathArt && art.first_child) return art.first_child->style;
    return art.style;
}

const simhost::Art* clip_member(const simhost::Art& group)
{
    if (!group.clipped) return nullptr;
    for (const simhost::Art* child = group.first_child; child; child = child->next)
        if ((child->type == kHostPathArt || child->type == kHostCompoundPathArt) && style_of(*child).clip) return child;
    return nullptr;
}

void write_file(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw FormatError(file.string() + ": cannot create the file");
    write(out);
    out.flush();
    if (!out) throw FormatError(file.string() + ": cannot write the file");
}

} // namespace formats
