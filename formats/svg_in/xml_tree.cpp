#include "formats/svg_in/xml_tree.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>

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

struct HandlerScope {
    explicit HandlerScope(ErrorCapture* capture) { xmlSetStructuredErrorFunc(capture, &ErrorCapture::handler); }
    ~HandlerScope() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
};

} // namespace

XmlTree::XmlTree(std::string_view text, const std::string& source)
{
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw FormatError(source + ": the file is too large");
    ErrorCapture capture;
    {
        HandlerScope scope(&capture);
        xmlParserCtxtPtr context = xmlNewParserCtxt();
        if (!context) throw FormatError(source + ": out of memory while reading");
        doc_ = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_BIG_LINES);
        if (!capture.seen && !doc_) {
            const xmlError* last = xmlCtxtGetLastError(context);
            if (last) ErrorCapture::handler(&capture, const_cast<xmlError*>(last));
        }
        xmlFreeParserCtxt(context);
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
