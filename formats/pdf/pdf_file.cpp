/*
 * Writes PDF objects in any order and records where they begin, for the cross-reference table that
 * finish() appends. A number comes from reserve(), may be named by other objects before its own is
 * written, and must be written exactly once before finish(). Offsets are counted from the bytes
 * put out, not asked of the stream, so all output must go through put().
 */
#include "formats/pdf/pdf_file.h"

#include <cstdio>
#include <stdexcept>

namespace formats::pdf {

PdfFile::PdfFile(std::ostream& out) : out_(out)
{
    // The binary comment tells transfer programs the file is not text.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void PdfFile::put(std::string_view text)
{
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    offset_ += text.size();
}

int PdfFile::reserve()
{
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfFile::start_object(int number)
{
    // Offset 0 can mark an unwritten number because the header fills the first bytes, so no object
    // begins there.
    if (number < 1 || static_cast<std::size_t>(number) > offsets_.size() || offsets_[number - 1] != 0)
        throw std::logic_error("PDF object written twice or never reserved");
    offsets_[number - 1] = offset_;
    put(std::to_string(number) + " 0 obj\n");
}

void PdfFile::write_object(int number, const std::string& body)
{
    start_object(number);
    put(body);
    put("\nendobj\n");
}

void PdfFile::write_stream(int number, const std::string& entries, std::string_view deflated)
{
    start_object(number);
    put("<< " + entries + " /Filter /FlateDecode /Length " + std::to_string(deflated.size()) + " >>\nstream\n");
    put(deflated);
    put("\nendstream\nendobj\n");
}

void PdfFile::write_encoded_stream(int number, const std::string& entries, std::string_view data)
{
    start_object(number);
    put("<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
    put(data);
    put("\nendstream\nendobj\n");
}

void PdfFile::finish(int catalog)
{
    const std::uint64_t xref = offset_;
    put("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    for (std::uint64_t at : offsets_) {
        if (at == 0) throw std::logic_error("PDF object reserved but never written");
        char line[32];
        // An entry must be exactly 20 bytes, line end included. An object right after the 15-byte
        // header gives 0000000015 00000 n, then a space and a newline.
        std::snprintf(line, sizeof line, "%010llu 00000 n \n", static_cast<unsigned long long>(at));
        put(line);
    }
    put("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(catalog) +
        " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
}

} // namespace formats::pdf
