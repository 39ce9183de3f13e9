// The XML stream writes what libxml2's text writer wrote for the same
// calls, byte for byte: the plates' SVG stays as it was, and readers that
// compare it see no change.  Each case drives both writers the same way.
#include <gtest/gtest.h>

#include <libxml/xmlwriter.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/out/text_access.h"
#include "formats/out/xml_stream.h"

namespace {

// One call of the writer's vocabulary.
struct Step {
    // The kind decides which strings count: start reads only name, attribute reads both, text
    // reads only value, and the other three read neither, so those steps leave them empty.
    enum Kind { start, attribute, text, end, indent_on, indent_off } kind;
    std::string name, value;
};

// Plays the steps on an XmlStream and returns the document it wrote. The declaration and the
// finish stand outside the loop, so a case lists only what lies between them, as in with_libxml2.
std::string with_xml_stream(const std::vector<Step>& steps)
{
    std::ostringstream out;
    formats::XmlStream xml(out);
    xml.declaration();
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::start: xml.start(step.name); break;
        // The value goes in raw, while with_libxml2 repairs it first. The two agree on the case
        // with the bytes FF and C3 only if XmlStream makes the same repair itself.
        case Step::attribute: xml.attribute(step.name, step.value); break;
        case Step::text: xml.text(step.value); break;
        case Step::end: xml.end(); break;
        case Step::indent_on: xml.set_indent(true); break;
        case Step::indent_off: xml.set_indent(false); break;
        }
    }
    // The last case ends with one svg and two g elements still open. libxml2 closes such elements
    // at the end of the document, so finish has to close all three, and must do so before the text
    // is taken.
    xml.finish();
    return out.str();
}

// The same through libxml2 as the SVG writer used it: indented by one
// space, every value made valid UTF-8 first.
std::string with_libxml2(const std::vector<Step>& steps)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterSetIndent(writer, 1);
    xmlTextWriterSetIndentString(writer, BAD_CAST " ");
    xmlTextWriterStartDocument(writer, nullptr, "UTF-8", nullptr);
    for (const Step& step : steps) {
        // libxml2 expects UTF-8, so the value is repaired before it is handed over. The string
        // lives to the end of this round of the loop, which keeps the pointer from c_str() valid
        // during the call.
        const std::string safe = formats::xml_safe_utf8(step.value);
        switch (step.kind) {
        case Step::start: xmlTextWriterStartElement(writer, BAD_CAST step.name.c_str()); break;
        case Step::attribute:
            xmlTextWriterWriteAttribute(writer, BAD_CAST step.name.c_str(), BAD_CAST safe.c_str());
            break;
        case Step::text: xmlTextWriterWriteString(writer, BAD_CAST safe.c_str()); break;
        case Step::end: xmlTextWriterEndElement(writer); break;
        case Step::indent_on: xmlTextWriterSetIndent(writer, 1); break;
        case Step::indent_off: xmlTextWriterSetIndent(writer, 0); break;
        }
    }
    xmlTextWriterEndDocument(writer);
    // Freeing the writer flushes what it still holds into the buffer, so it comes before the
    // buffer is read. The buffer is not the writer's: it stays valid here and is freed separately,
    // once its bytes are copied.
    xmlFreeTextWriter(writer);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)), static_cast<std::size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

// These four let a case read like the document it builds. The indent steps have no helper and are
// spelled out in the table.
Step open(const char* name) { return {Step::start, name, {}}; }
Step attr(const char* name, std::string value) { return {Step::attribute, name, std::move(value)}; }
Step chars(std::string value) { return {Step::text, {}, std::move(value)}; }
Step close() { return {Step::end, {}, {}}; }

struct Case {
    const char* what;
    std::vector<Step> steps;
};

const std::vector<Case>& cases()
{
    // Built on the first call and kept, so the reference stays good. The sixth case turns the
    // indent off between the start of an element and its attribute: the switch must work while a
    // start tag is still open.
    static const std::vector<Case> table = {
        {"nested elements, empty ones closed short",
         {open("svg"), attr("width", "10pt"), open("defs"), open("stop"), attr("offset", "0"), close(), close(),
          open("g"), close(), close()}},
        {"path data and numbers as they stand",
         {open("svg"), open("path"), attr("d", "M45.25,733.16534 L300.3681,733.16534 Z"),
          attr("stroke-width", "0.70688754"), close(), close()}},
        {"markup and white space in an attribute",
         {open("svg"), attr("inkscape:label", "a < b & \"c\" > d\nline\ttab\rreturn"), close()}},
        {"characters past ASCII in an attribute",
         {open("svg"), attr("inkscape:label", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x8E"), close()}},
        {"bytes that are not UTF-8 and control characters",
         {open("svg"), attr("inkscape:label", "bad \xFF\xC3 byte \x01\x1F end"), close()}},
        {"text without indentation, then indented again",
         {open("svg"), open("g"), open("text"), Step{Step::indent_off}, attr("transform", "matrix(1 0 0 1 0 0)"),
          open("tspan"), attr("font-size", "12"), chars("Job <42> & \"more\"\r\n caf\xC3\xA9"), close(), open("tspan"),
          chars(""), close(), close(), Step{Step::indent_on}, open("path"), attr("d", "M0,0 Z"), close(), open("text"),
          Step{Step::indent_off}, open("tspan"), chars("x"), close(), close(), Step{Step::indent_on}, close(),
          close()}},
        {"text with the indent on", {open("svg"), open("g"), open("title"), chars("Plate"), close(), close(), close()}},
        {"elements left open at the end", {open("svg"), open("g"), open("g"), attr("id", "deep")}},
    };
    return table;
}

} // namespace

TEST(XmlStream, WritesWhatLibxml2WroteForTheSameCalls)
{
    // The expected text comes from running libxml2 itself, not from a stored copy. EXPECT_EQ goes
    // on after a mismatch, so one run names every case that differs.
    for (const Case& c : cases()) EXPECT_EQ(with_xml_stream(c.steps), with_libxml2(c.steps)) << c.what;
}

TEST(XmlStream, AStreamThatFailsIsAnError)
{
    std::ostringstream out;
    // A stream with badbit set drops output without a word, so the writer has to look at its
    // state. start must not throw here: only finish stands inside the macro, and an earlier
    // exception would fail the test.
    out.setstate(std::ios::badbit);
    formats::XmlStream xml(out);
    xml.start("svg");
    EXPECT_ANY_THROW(xml.finish());
}
