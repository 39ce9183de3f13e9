// A parsed XML file on libxml2, with what the SVG reader asks of a node.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace formats::svg {

inline constexpr const char* kSvgNs = "http://www.w3.org/2000/svg";
inline constexpr const char* kXlinkNs = "http://www.w3.org/1999/xlink";
inline constexpr const char* kInkscapeNs = "http://www.inkscape.org/namespaces/inkscape";
inline constexpr const char* kSodipodiNs = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";
inline constexpr const char* kOsbNs = "http://www.openswatchbook.org/uri/2009/osb";
// Our own attributes: inks the plate needs that SVG has no word for.
inline constexpr const char* kTessarionNs = "urn:tessarion:svg:1";

class XmlTree {
public:
    // Parses text; a file that is not well-formed throws FormatError naming
    // source and the line.  Internal entities are expanded; external ones
    // (and the network) are refused.
    XmlTree(std::string_view text, const std::string& source);
    ~XmlTree();
    XmlTree(const XmlTree&) = delete;
    XmlTree& operator=(const XmlTree&) = delete;

    xmlNode* root() const;

private:
    xmlDoc* doc_ = nullptr;
};

// An SVG element: in the SVG namespace, or in none (files that forget it).
bool is_svg_element(const xmlNode* node);
bool is_svg_element(const xmlNode* node, std::string_view local_name);
std::string_view local_name(const xmlNode* node);

// An attribute without namespace, or in the namespace given.
std::optional<std::string> attribute(const xmlNode* node, const char* name, const char* ns = nullptr);
// A flag attribute that is set: "true" or "1".
bool flag_attribute(const xmlNode* node, const char* name, const char* ns = nullptr);
// href or xlink:href.
std::optional<std::string> href(const xmlNode* node);
// The text content of node and its descendants.
std::string text_content(const xmlNode* node);
long line_of(const xmlNode* node);

} // namespace formats::svg
