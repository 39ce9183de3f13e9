/*
 * Decides whether a finished plate may call itself PDF/X and writes the objects that say so. The
 * page must be written first, because claimed_level judges it by facts gathered along the way, and
 * its answer, not the level asked for, goes on to write_identification. That function writes the
 * output intent, XMP packet and Info dictionary to the PdfFile and hands back the entries that the
 * caller puts in the catalog and trailer before it finishes the file. Title, creator, producer,
 * dates and version stand in both the XMP and the Info dictionary, so a change to one has to be
 * made in the other.
 */
#include "formats/pdf/pdfx.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>

#include "formats/format_error.h"
#include "formats/out/color_management.h"
#include "formats/pdf/pdf_syntax.h"
#include "simhost/utf8.h"

namespace formats::pdf {

namespace {

// An indirect reference to object n, generation 0: 7 gives "7 0 R".
std::string ref(int n) { return std::to_string(n) + " 0 R"; }

// The code points of UTF-8 text; a byte that starts no valid sequence is
// taken as Latin-1, so any bytes give some text.
std::vector<char32_t> code_points(const std::string& text)
{
    std::vector<char32_t> out;
    // No step in the loop header: each branch at the end moves i on by what it consumed.
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // How many continuation bytes the lead byte calls for. 0x80 to 0xC1 can start no sequence
        // and get 0. 0xF5 and above fall through to the 0xE0 test and get 2, which the next line
        // sets back to 0.
        int extra = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
        if (b >= 0xF5) extra = 0;
        char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
        // A sequence cut short by the end of the text is invalid, and finding that here keeps
        // text[i + k] in range below.
        bool valid = i + extra < text.size() || extra == 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC,
        // the euro sign.
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // A bad sequence gives up its first byte only, so the bytes after it are tried afresh: E9
        // followed by "t" and a space gives U+00E9, "t" and the space.
        if (!valid || (b >= 0x80 && extra == 0)) {
            out.push_back(b);
            ++i;
        } else {
            out.push_back(c);
            i += extra + 1;
        }
    }
    return out;
}

// A text string as UTF-16BE with its byte order mark, in hex: any
// characters, and nothing a literal string must escape.
std::string text_string(const std::string& text)
{
    std::string hex = "<FEFF";
    char unit[8];
    // Each value passed is at most 16 bits, so it makes exactly four digits, and unit has room for
    // them and the terminator.
    auto put = [&](unsigned value) {
        std::snprintf(unit, sizeof unit, "%04X", value);
        hex += unit;
    };
    for (char32_t c : code_points(text)) {
        // Beyond 16 bits a character takes a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
        // upper bits 0x3D give D83D and lower ten bits 0x200 give DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
    return hex + ">";
}

std::string utf8(const std::vector<char32_t>& points)
{
    std::string out;
    for (char32_t c : points) {
        simhost::append_utf8(out, c);
    }
    return out;
}

// Text for XML: valid UTF-8, markup escaped, characters XML cannot hold left out.
std::string xml_text(const std::string& text)
{
    std::vector<char32_t> kept;
    for (char32_t c : code_points(text))
        if (c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE) || c >= 0x10000)
            kept.push_back(c);
    std::string out;
    // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are all 0x80 or
    // above, so none can be taken for markup.
    for (char c : utf8(kept)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Quotes pass unescaped, which holds only while the result is placed between tags and not
        // in an attribute's value.
        default: out += c;
        }
    }
    return out;
}

// UTC rather than local time, since both date formats below end in a literal Z.
std::tm utc(std::time_t t)
{
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

// The Info dictionary's form of the date: time 0 gives D:19700101000000Z. It also feeds the file's
// identifier.
std::string pdf_date(std::time_t t)
{
    const std::tm tm = utc(t);
    char text[32];
    std::strftime(text, sizeof text, "D:%Y%m%d%H%M%SZ", &tm);
    return text;
}

// The same instant in XMP's form: time 0 gives 1970-01-01T00:00:00Z.
std::string xmp_date(std::time_t t)
{
    const std::tm tm = utc(t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// 64-bit FNV-1a: the file's identifier is made from what identifies it
// (its title, time, producer and size), so the same plate made at the same
// time gets the same ID.
std::uint64_t fnv1a(const std::string& text, std::uint64_t seed)
{
    std::uint64_t h = seed;
    // Read as unsigned char so that bytes of 0x80 and above are not sign-extended into the upper
    // bits of the hash. The multiplication wraps modulo 2^64.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

// 32 lower-case hex digits from two passes over the same text; the second seed is the first with
// its halves swapped. Padding with zeros keeps the length fixed, which uuid and the trailer's ID
// count on.
std::string hex128(const std::string& seed_text)
{
    char text[40];
    std::snprintf(text, sizeof text, "%016llx%016llx",
                  static_cast<unsigned long long>(fnv1a(seed_text, 0xCBF29CE484222325ull)),
                  static_cast<unsigned long long>(fnv1a(seed_text, 0x84222325CBF29CE4ull)));
    return text;
}

// Cuts the 32 digits of hex128 into groups of 8, 4, 4, 4 and 12. With fewer than 20 digits the
// last substr would throw.
std::string uuid(const std::string& hex)
{
    return "uuid:" + hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

// Compresses in one go to the zlib format, which is what a FlateDecode filter reads.
std::string deflated(const std::string& data)
{
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(6), libdeflate_free_compressor);
    if (!compressor) throw FormatError("out of memory compressing the output profile");
    // Sized for the worst case, so the compressor cannot run out of room; the string is then cut
    // to the length actually written.
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size()));
    return out;
}

// The properties PDF/X asks for that the schemas XMP readers of the PDF/A
// family know do not define (pdf:Trapped came after the Adobe PDF schema
// they know; the PDF/X identification schemas are not among them), each
// described by an extension schema, as those readers ask.
std::string extension_schemas(PdfxLevel claimed)
{
    struct Schema {
        const char* name;
        const char* uri;
        const char* prefix;
        const char* property;
        const char* description;
    };
    // Every packet carries pdf:Trapped, so this schema is described even when no level is claimed.
    std::vector<Schema> schemas = {{"Adobe PDF Schema", "http://ns.adobe.com/pdf/1.3/", "pdf", "Trapped",
                                    "Whether the document has been trapped"}};
    // The URI and prefix here have to match the namespace xmp_packet declares for the same level.
    if (claimed == PdfxLevel::x4)
        schemas.push_back({"PDF/X ID Schema", "http://www.npes.org/pdfx/ns/id/", "pdfxid", "GTS_PDFXVersion",
                           "The PDF/X version the file conforms to"});
    if (claimed == PdfxLevel::x1a)
        schemas.push_back({"PDF/X Schema", "http://ns.adobe.com/pdfx/1.3/", "pdfx", "GTS_PDFXVersion",
                           "The PDF/X version the file conforms to"});
    std::string x = "  <rdf:Description rdf:about=\"\"\n"
                    "    xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\"\n"
                    "    xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\"\n"
                    "    xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
                    "   <pdfaExtension:schemas><rdf:Bag>\n";
    for (const Schema& schema : schemas) {
        x += "    <rdf:li rdf:parseType=\"Resource\">\n";
        x += std::string("     <pdfaSchema:schema>") + schema.name + "</pdfaSchema:schema>\n";
        x += std::string("     <pdfaSchema:namespaceURI>") + schema.uri + "</pdfaSchema:namespaceURI>\n";
        x += std::string("     <pdfaSchema:prefix>") + schema.prefix + "</pdfaSchema:prefix>\n";
        x += "     <pdfaSchema:property><rdf:Seq><rdf:li rdf:parseType=\"Resource\">\n";
        x += std::string("      <pdfaProperty:name>") + schema.property + "</pdfaProperty:name>\n";
        x += "      <pdfaProperty:valueType>Text</pdfaProperty:valueType>\n";
        x += "      <pdfaProperty:category>internal</pdfaProperty:category>\n";
        x += std::string("      <pdfaProperty:description>") + schema.description + "</pdfaProperty:description>\n";
        x += "     </rdf:li></rdf:Seq></pdfaSchema:property>\n";
        x += "    </rdf:li>\n";
    }
    return x + "   </rdf:Bag></pdfaExtension:schemas>\n  </rdf:Description>\n";
}

// Takes the level claimed: a plate that fell back to plain PDF gets none of the version
// properties. Title, creator and producer go through xml_text, while the two identifiers are hex
// and need no escaping.
std::string xmp_packet(PdfxLevel claimed, const DocumentInfo& info, const std::string& document_id,
                       const std::string& instance_id)
{
    const std::string made = xmp_date(info.made);
    // The version property's namespace is declared only for the level that uses it; writing the
    // property without its declaration would leave the prefix unbound and the XML unreadable to a
    // namespace-aware parser.
    std::string x = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                    " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                    "  <rdf:Description rdf:about=\"\"\n"
                    "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                    "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                    "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
                    "    xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\"" +
                    std::string(claimed == PdfxLevel::x4 ? "\n    xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\"" : "") +
                    (claimed == PdfxLevel::x1a ? "\n    xmlns:pdfx=\"http://ns.adobe.com/pdfx/1.3/\"" : "") +
                    ">\n"
                    "   <dc:format>application/pdf</dc:format>\n"
                    "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
                    xml_text(info.title) + "</rdf:li></rdf:Alt></dc:title>\n";
    x += "   <xmp:CreateDate>" + made + "</xmp:CreateDate>\n";
    x += "   <xmp:ModifyDate>" + made + "</xmp:ModifyDate>\n";
    x += "   <xmp:MetadataDate>" + made + "</xmp:MetadataDate>\n";
    x += "   <xmp:CreatorTool>" + xml_text(info.creator) + "</xmp:CreatorTool>\n";
    x += "   <pdf:Producer>" + xml_text(info.producer) + "</pdf:Producer>\n";
    x += "   <pdf:Trapped>False</pdf:Trapped>\n";
    x += "   <xmpMM:DocumentID>" + document_id + "</xmpMM:DocumentID>\n";
    x += "   <xmpMM:InstanceID>" + instance_id + "</xmpMM:InstanceID>\n";
    x += "   <xmpMM:VersionID>1</xmpMM:VersionID>\n";
    x += "   <xmpMM:RenditionClass>default</xmpMM:RenditionClass>\n";
    if (claimed == PdfxLevel::x4) x += "   <pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>\n";
    if (claimed == PdfxLevel::x1a) {
        x += "   <pdfx:GTS_PDFXVersion>PDF/X-1a:2003</pdfx:GTS_PDFXVersion>\n";
    }
    x += "  </rdf:Description>\n";
    x += extension_schemas(claimed);
    x += " </rdf:RDF>\n</x:xmpmeta>\n";
    // Room for an editor to change the metadata in place.
    x += std::string(20, ' ') + "\n<?xpacket end=\"w\"?>";
    return x;
}

} // namespace

// Names match exactly, case included, so "X4" is refused; level is left as it was when the answer
// is false.
bool pdfx_level_named(const std::string& name, PdfxLevel& level)
{
    if (name == "4" || name == "x4") level = PdfxLevel::x4;
    else if (name == "1a" || name == "x1a") level = PdfxLevel::x1a;
    else if (name == "none") level = PdfxLevel::none;
    else return false;
    return true;
}

// The same version texts are spelled out as literals in xmp_packet and write_identification, so
// they have to change together.
std::string pdfx_version_name(PdfxLevel level)
{
    switch (level) {
    case PdfxLevel::x4: return "PDF/X-4";
    case PdfxLevel::x1a: return "PDF/X-1a:2003";
    case PdfxLevel::none: break;
    }
    return {};
}

// Goes by the level asked for, because the plate writer opens the file with it before the page's
// facts are known. A PDF/X-4 request that falls back to plain PDF therefore still says 1.6.
std::string header_version(PdfxLevel level) { return level == PdfxLevel::x4 ? "1.6" : "1.4"; }

// Only the first obstacle found is reported, so a plate with several shows the next one once the
// first is dealt with.
std::string nonconformance(PdfxLevel level, const PageFacts& facts)
{
    if (level == PdfxLevel::none) return {};
    const std::string standard = pdfx_version_name(level);
    // Has to come before the profile's version is looked at below, which dereferences the pointer.
    if (!facts.profile) return standard + " needs an output intent, and no output profile was given";
    if (level == PdfxLevel::x1a && facts.transparency)
        return "the plate has transparency, which " + standard + " forbids: write PDF/X-4 (--pdfx 4) instead";
    // Bars both levels, unlike transparency and a version 4 profile, which bar PDF/X-1a alone.
    if (facts.device_rgb)
        return "the plate holds an RGB image left in DeviceRGB, which " + standard +
               " forbids (with an output profile it is converted into the press's CMYK)";
    if (level == PdfxLevel::x1a && facts.profile->profile_version() >= 4)
        return "the output profile " + facts.profile->file().string() + " is an ICC version 4 profile, which " +
               standard + " (PDF 1.4) cannot hold: give a version 2 profile or write PDF/X-4";
    if (facts.user_unit != 1)
        return "the plate is larger than the 200 in a side a " + standard +
               " page holds (it is written at 1/" + number(facts.user_unit) + " with a /UserUnit)";
    return {};
}

PdfxLevel claimed_level(const PdfxRequest& request, const PageFacts& facts,
                        const std::function<void(const std::string&)>& warn)
{
    const std::string why = nonconformance(request.level, facts);
    // A request for no level leaves here too, since nonconformance has nothing to say about it;
    // below this point the level has a name to print.
    if (why.empty()) return request.level;
    // The plate writer gets here after the page's objects have gone out, so this throw leaves its
    // stream without a catalog or trailer.
    if (request.insisted) throw FormatError("cannot write " + pdfx_version_name(request.level) + ": " + why);
    // warn may be an empty function, and the fallback then happens silently. The output intent is
    // mentioned because write_identification writes it whenever there is a profile, whatever level
    // is claimed.
    if (warn) warn("not " + pdfx_version_name(request.level) + ": " + why + "; written as plain PDF " +
                   header_version(request.level) + (facts.profile ? " with the output intent" : ""));
    return PdfxLevel::none;
}

Identification write_identification(PdfFile& file, PdfxLevel claimed, const PageFacts& facts, const DocumentInfo& info)
{
    Identification out;
    // Line breaks keep the fields apart, so title "ab" with producer "c" does not hash like "a"
    // with "bc". The size is taken before any object below is written.
    const std::string id = hex128(info.title + '\n' + info.producer + '\n' + pdf_date(info.made) + '\n' +
                                  std::to_string(file.size()));
    if (facts.profile) {
        const int profile = file.reserve(), intent = file.reserve();
        // N is the number of the profile's components, four for CMYK; it has to agree with the
        // embedded profile.
        file.write_stream(profile, "/N 4", deflated(facts.profile->profile_bytes()));
        const std::string condition = text_string(facts.profile->description());
        file.write_object(intent, "<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier (Custom)"
                                  " /OutputCondition " + condition + " /Info " + condition +
                                  " /RegistryName (http://www.color.org) /DestOutputProfile " + ref(profile) + " >>");
        out.catalog_entries += " /OutputIntents [" + ref(intent) + "]";
    }
    const int metadata = file.reserve();
    // Written without compression, so that tools which scan a file for its XMP packet can find it
    // as plain text. The instance's identifier is a hash of the document's, so the two differ yet
    // both repeat for the same input.
    file.write_encoded_stream(metadata, "/Type /Metadata /Subtype /XML",
                            xmp_packet(claimed, info, uuid(id), uuid(hex128(id))));
    out.catalog_entries += " /Metadata " + ref(metadata);

    const int info_object = file.reserve();
    // One date serves as creation and modification date, the same moment the XMP gives.
    const std::string date = literal_string(pdf_date(info.made));
    std::string dictionary = "<< /Title " + text_string(info.title) + " /Creator " + text_string(info.creator) +
                             " /Producer " + text_string(info.producer) + " /CreationDate " + date + " /ModDate " +
                             date + " /Trapped /False";
    if (claimed == PdfxLevel::x4) dictionary += " /GTS_PDFXVersion (PDF/X-4)";
    if (claimed == PdfxLevel::x1a) dictionary += " /GTS_PDFXVersion (PDF/X-1a:2003)";
    file.write_object(info_object, dictionary + " >>");
    // Both halves of the ID are equal, as in a file not updated since it was made; 32 hex digits
    // make 16 bytes each.
    out.trailer_entries = " /Info " + ref(info_object) + " /ID [<" + id + "> <" + id + ">]";
    return out;
}

// Width and height are in page units, already divided by the user unit, so the boxes coincide with
// the MediaBox. The leading space lets the result be appended straight to it: 612 by 792 gives "
// /TrimBox [0 0 612 792] /BleedBox [0 0 612 792]".
std::string page_boxes(double width, double height)
{
    const std::string box = "[0 0 " + number(width) + " " + number(height) + "]";
    return " /TrimBox " + box + " /BleedBox " + box;
}

} // namespace formats::pdf
