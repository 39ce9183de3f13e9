#include "formats/svg_in/xml_tree.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <string>

#include "formats/format_error.h"
#include "formats/svg_in/xml_error_text.h"

namespace formats::svg {

namespace {

// libxml2 reports through a process-wide handler; this collects the first
// error of one parse instead of printing it.
struct ErrorCapture {
    std::string message;
    int line = 0;
    bool seen = false;

    static void handler(void* self, xmlError* error)
    {
        auto* capture = static_cast<ErrorCapture*>(self);
        if (!error || capture->seen || error->level < XML_ERR_ERROR) return;
        capture->seen = true;
        capture->line = error->line;
        capture->message = xml_error_text(*error);
    }
};

// The external entities a file names (a SYSTEM or PUBLIC entity, an
// external DTD subset) are never read: a label file holds all it prints,
// and reading a path or URL the file names would let a file read another.
// The loader is process-wide in libxml2, so it is set for one parse.
thread_local std::string* refused_entity = nullptr;

xmlParserInputPtr refuse_external_entity(const char* url, const char* id, xmlParserCtxtPtr)
{
    if (refused_entity && refused_entity->empty()) *refused_entity = url ? url : id ? id : "?";
    return nullptr;
}

struct HandlerScope {
    HandlerScope(ErrorCapture* capture, std::string* refused)
        : previous_loader(xmlGetExternalEntityLoader())
    {
        xmlSetStructuredErrorFunc(capture, &ErrorCapture::handler);
        // What libxml2 prints unstructured ("xmlParseChunk: encoder error")
        // is told as the parse's own error.
        xmlSetGenericErrorFunc(nullptr, &silent);
        refused_entity = refused;
        xmlSetExternalEntityLoader(&refuse_external_entity);
    }
    ~HandlerScope()
    {
        xmlSetExternalEntityLoader(previous_loader);
        refused_entity = nullptr;
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
    }
    static void silent(void*, const char*, ...) {}
    xmlExternalEntityLoader previous_loader;
};

// Internal entities are expanded where they are used (libxml2 bounds how
// far they may expand: a bomb ends as an error as it is parsed).
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOENT;

// The document of a text parsed whole, or null.
xmlDocPtr parse_whole(xmlParserCtxtPtr context, std::string_view text)
{
    return xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions);
}

// The push parser is made with the first bytes, which tell the encoding.
constexpr std::size_t kEncodingBytes = 4;

// The document of a text fed to the push parser a chunk at a time, after
// its first bytes, or null.  It drops what it has parsed as it goes.
xmlDocPtr parse_in_chunks(xmlParserCtxtPtr context, std::string_view text, ErrorCapture& capture)
{
    xmlCtxtUseOptions(context, kParseOptions);
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    // A parser that stops before the end without calling the file
    // malformed could not convert its characters (a bad byte in the
    // encoding the file declares): what it read is not the file.
    bool stopped = false;
    for (std::size_t at = kEncodingBytes; at < text.size() && context->wellFormed && !stopped; at += kChunk) {
        const int code =
            xmlParseChunk(context, text.data() + at, static_cast<int>(std::min(kChunk, text.size() - at)), 0);
        stopped = code == XML_ERR_INVALID_ENCODING || context->instate == XML_PARSER_EOF;
    }
    // The last characters are converted as the parse ends.
    if (context->wellFormed && !stopped) stopped = xmlParseChunk(context, nullptr, 0, 1) == XML_ERR_INVALID_ENCODING;
    xmlDocPtr doc = context->myDoc;
    context->myDoc = nullptr;
    if (stopped && !capture.seen) {
        capture.seen = true;
        capture.message = "characters that are not in the encoding the file declares";
    }
    // A file that is not well-formed gives no document, whatever was built
    // of it before the fault.
    if (doc && (!context->wellFormed || stopped)) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

} // namespace

XmlTree::XmlTree(std::string_view text, const std::string& source)
{
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw FormatError(source + ": the file is too large");
    ErrorCapture capture;
    std::string refused;
    {
        HandlerScope scope(&capture, &refused);
        // Handed a text whole, libxml2 keeps all it has parsed in view, and
        // near the end of a text over 10 MB (its lookup limit, counted in
        // UTF-8, which a file in another encoding may take up to three times
        // its bytes for) it refuses to look further ("Huge input lookup")
        // for some endings, though no text or value in it is long.  A larger
        // file is fed in chunks, so that the limit holds for one text or
        // value, as it should; a smaller one is parsed whole, whose messages
        // for a file that is no XML at all are the clearer.
        constexpr std::size_t kWholeUpTo = std::size_t{3} << 20;
        const bool whole = text.size() <= kWholeUpTo;
        xmlParserCtxtPtr context =
            whole ? xmlNewParserCtxt()
                  : xmlCreatePushParserCtxt(nullptr, nullptr, text.data(), static_cast<int>(kEncodingBytes), nullptr);
        if (!context) throw FormatError(source + ": out of memory while reading");
        doc_ = whole ? parse_whole(context, text) : parse_in_chunks(context, text, capture);
        if (!capture.seen && !doc_) {
            const xmlError* last = xmlCtxtGetLastError(context);
            if (last) ErrorCapture::handler(&capture, const_cast<xmlError*>(last));
        }
        xmlFreeParserCtxt(context);
    }
    if (!refused.empty()) {
        if (doc_) xmlFreeDoc(doc_);
        doc_ = nullptr;
        throw FormatError(source + ": the external entity \"" + refused +
                          "\" is not read: a label file must hold everything it prints");
    }
    // Namespace slips (an undeclared prefix) still give a document; only a
    // file that is not well-formed is refused.
    if (!doc_) {
        const std::string where = capture.line > 0 ? source + ":" + std::to_string(capture.line) : source;
        throw FormatError(where + ": malformed XML: " + (capture.seen ? capture.message : "no document"));
    }
    if (!xmlDocGetRootElement(doc_)) {
        xmlFreeDoc(doc_);
        doc_ = nullptr;
        throw FormatError(source + ": the file has no root element");
    }
}

XmlTree::~XmlTree()
{
    if (doc_) xmlFreeDoc(doc_);
}

xmlNode* XmlTree::root() const { return xmlDocGetRootElement(doc_); }

std::string_view local_name(const xmlNode* node)
{
    return node && node->name ? std::string_view(reinterpret_cast<const char*>(node->name)) : std::string_view{};
}

bool is_svg_element(const xmlNode* node)
{
    if (!node || node->type != XML_ELEMENT_NODE) return false;
    return !node->ns || !node->ns->href || std::string_view(reinterpret_cast<const char*>(node->ns->href)) == kSvgNs;
}

bool is_svg_element(const xmlNode* node, std::string_view name) { return is_svg_element(node) && local_name(node) == name; }

std::optional<std::string> attribute(const xmlNode* node, const char* name, const char* ns)
{
    xmlChar* value = ns ? xmlGetNsProp(const_cast<xmlNode*>(node), BAD_CAST name, BAD_CAST ns)
                        : xmlGetNoNsProp(const_cast<xmlNode*>(node), BAD_CAST name);
    if (!value) return std::nullopt;
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

bool flag_attribute(const xmlNode* node, const char* name, const char* ns)
{
    const auto value = attribute(node, name, ns);
    return value && (*value == "true" || *value == "1");
}

std::optional<std::string> href(const xmlNode* node)
{
    if (auto plain = attribute(node, "href")) return plain;
    return attribute(node, "href", kXlinkNs);
}

std::string text_content(const xmlNode* node)
{
    xmlChar* value = xmlNodeGetContent(const_cast<xmlNode*>(node));
    if (!value) return {};
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

long line_of(const xmlNode* node) { return node ? xmlGetLineNo(const_cast<xmlNode*>(node)) : 0; }

} // namespace formats::svg
