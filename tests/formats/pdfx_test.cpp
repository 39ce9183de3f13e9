// The plate's PDF as PDF/X-4 and PDF/X-1a:2003, read back with qpdf's JSON
// and rendered by Ghostscript; the plates that cannot be the PDF/X asked
// for, refused when it was insisted on and written plain with a warning
// when it was only the default.
#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "formats/out/color_management.h"
#include "formats/pdf/graphics_states.h"
#include "formats/pdf/pdfx.h"
#include "formats/pdf_writer.h"
#include "plate_checks.h"
#include "svg_fixture.h"

namespace {

using formats::pdf::PdfxLevel;
using formats_test::deref;

// One plate that both levels can take: a process tint, a one-stop swatch read as a spot ink, and
// an overprinting stroke. It has no opacity below 1, which X-1a would refuse, and no text, so the
// test that reads the page back can expect no font.
const char* kArt = R"svg(<defs><linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 300 C"
 tessarion:spot="true"><stop offset="0" style="stop-color:#0072ce icc-color(cmyk, 1, 0.44, 0, 0)"/></linearGradient></defs>
<rect x="10" y="10" width="80" height="40" fill="device-cmyk(0 0 0.08 0)"/>
<rect x="10" y="60" width="80" height="30" fill="url(#pms)"/>
<path d="M20 30 H80" stroke="#203040" stroke-width="4" tessarion:overprint="stroke"/>)svg";
// Kept apart from kArt and appended only where a font is wanted.
const char* kText = R"svg(<text x="10" y="50" font-size="12" fill="device-cmyk(0 0 0 1)">Job 7</text>)svg";

// The caller owns a share of the profile and must hold it for as long as it uses the bare pointer
// from get().
std::shared_ptr<const formats::ColorManagement> default_profile()
{
    return formats::ColorManagement::load(formats::kDefaultOutputProfile,
                                          formats::RenderingIntent::relative_colorimetric);
}

// The true beside the level insists on it: a plate that cannot conform is refused with a
// FormatError.
formats::PdfOptions insisting_on(PdfxLevel level)
{
    formats::PdfOptions options;
    options.pdfx = {level, true};
    options.color = default_profile();
    // The literal is split before the last "e" because a hex escape takes every hex digit that
    // follows: \x9Fe would be read as one oversized character.
    options.info.title = "Job 7 \xE2\x80\x94 Gr\xC3\xBC\xC3\x9F" "e"; // "Job 7 — Grüße"
    options.info.made = 1797552000;                                    // 2026-12-18 00:00 UTC
    return options;
}

} // namespace

// Writes the same art at each level and reads it back three ways: as raw bytes, as qpdf's JSON and
// as Ghostscript's separations.
TEST(Pdfx, TheFileCarriesWhatTheStandardAsks)
{
    struct Level {
        PdfxLevel level;
        const char* header;
        const char* version; // GTS_PDFXVersion
        const char* xmp;     // the metadata's claim
    };
    // The "u:" is how qpdf's JSON marks a text string, to tell it from a name such as /False; it
    // is not in the PDF.
    const Level kLevels[] = {
        {PdfxLevel::x4, "%PDF-1.6", "u:PDF/X-4", "<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>"},
        {PdfxLevel::x1a, "%PDF-1.4", "u:PDF/X-1a:2003", "<pdfx:GTS_PDFXVersion>PDF/X-1a:2003</pdfx:GTS_PDFXVersion>"},
    };
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.version);
        const auto folder = formats_test::scratch_folder("pdfx");
        const auto pdf = folder / "plate.pdf";
        formats::LabelFile label = formats_test::read(kArt);
        formats::write_pdf_file(*label.document, pdf, insisting_on(level.level));

        const std::string bytes = formats_test::slurp(pdf);
        // rfind from position 0 can match only at the very start, so the header has to be the
        // file's first bytes.
        EXPECT_EQ(bytes.rfind(level.header, 0), 0u);
        EXPECT_NE(formats_test::output_of("qpdf --check '" + pdf.string() + "'").find("No syntax or stream encoding errors"),
                  std::string::npos);
        const nlohmann::json objects = formats_test::qpdf_objects(pdf);
        const nlohmann::json& trailer = objects.at("trailer");
        ASSERT_EQ(trailer.at("/ID").size(), 2u);

        const nlohmann::json& info = deref(objects, trailer.at("/Info"));
        EXPECT_EQ(info.at("/Title"), "u:Job 7 \xE2\x80\x94 Gr\xC3\xBC\xC3\x9F" "e");
        EXPECT_EQ(info.at("/Trapped"), "/False");
        EXPECT_EQ(info.at("/GTS_PDFXVersion"), level.version);
        // The date is info.made, 1797552000 s, written in UTC, so the expected text does not
        // depend on the clock or time zone of the machine.
        EXPECT_EQ(info.at("/CreationDate"), "u:D:20261218000000Z");
        EXPECT_EQ(info.at("/ModDate"), info.at("/CreationDate"));
        for (const char* key : {"/Creator", "/Producer"}) EXPECT_TRUE(info.contains(key)) << key;

        const nlohmann::json& catalog = deref(objects, trailer.at("/Root"));
        ASSERT_EQ(catalog.at("/OutputIntents").size(), 1u);
        const nlohmann::json& intent = deref(objects, catalog.at("/OutputIntents")[0]);
        EXPECT_EQ(intent.at("/S"), "/GTS_PDFX");
        EXPECT_TRUE(intent.contains("/OutputConditionIdentifier"));
        // Kept as text because qpdf's --show-object is given the bare number: a reference "12 0 R"
        // is cut at its first space to "12".
        const auto profile_reference = intent.at("/DestOutputProfile").get<std::string>();
        // Four components: the output profile is a CMYK one.
        EXPECT_EQ(deref(objects, intent.at("/DestOutputProfile")).at("dict").at("/N"), 4);
        // The profile embedded is the profile given, byte for byte.
        const std::string object_number = profile_reference.substr(0, profile_reference.find(' '));
        // qpdf decodes the stream before printing it, so the comparison holds whether or not the
        // profile was compressed.
        EXPECT_EQ(formats_test::output_of("qpdf --show-object=" + object_number + " --filtered-stream-data '" +
                                          pdf.string() + "'"),
                  formats_test::slurp(formats::kDefaultOutputProfile));

        const nlohmann::json& metadata = deref(objects, catalog.at("/Metadata")).at("dict");
        EXPECT_EQ(metadata.at("/Type"), "/Metadata");
        EXPECT_EQ(metadata.at("/Subtype"), "/XML");
        EXPECT_FALSE(metadata.contains("/Filter")); // readable by tools that do not decompress
        // A search of the raw bytes can find the XMP only because its stream has no filter, as
        // checked above.
        EXPECT_NE(bytes.find(level.xmp), std::string::npos);
        EXPECT_NE(bytes.find("<xmp:CreateDate>2026-12-18T00:00:00Z</xmp:CreateDate>"), std::string::npos);
        EXPECT_NE(bytes.find("Job 7 \xE2\x80\x94 Gr\xC3\xBC\xC3\x9F" "e</rdf:li>"), std::string::npos);

        const nlohmann::json& page = deref(objects, deref(objects, catalog.at("/Pages")).at("/Kids")[0]);
        // Trim, bleed and media boxes coincide: the page ends where the plate does.
        EXPECT_EQ(page.at("/TrimBox"), page.at("/MediaBox"));
        EXPECT_EQ(page.at("/BleedBox"), page.at("/MediaBox"));
        EXPECT_FALSE(page.at("/Resources").contains("/Font")); // no text, no font

        EXPECT_TRUE(formats_test::tiffsep(pdf, folder / "gs", 36));
        // A plate under the swatch's own name shows that the spot ink stayed a separation and was
        // not turned into CMYK.
        EXPECT_GT(formats_test::tiffsep_plate(folder / "gs", "PANTONE 300 C").width, 0);
    }
}

// Asks the rule itself, with facts made by hand, so no PDF is written.
TEST(Pdfx, WhatKeepsAPlateFromBeingTheLevelAskedFor)
{
    // The rows hold only the bare pointer, so this share has to outlive them.
    const auto profile = default_profile();
    struct Row {
        const char* what;
        PdfxLevel level;
        // In order: transparency, the page's UserUnit, the output profile, and whether an RGB
        // image stays unconverted, which most rows leave out.
        formats::pdf::PageFacts facts;
        const char* says; // empty: it conforms
    };
    // Each refused row breaks a single rule, so its message can come from that rule alone. The
    // last row breaks several at once and still passes, since plain PDF claims no level.
    const Row kRows[] = {
        {"a plain plate as X-4", PdfxLevel::x4, {false, 1, profile.get()}, ""},
        {"a plain plate as X-1a", PdfxLevel::x1a, {false, 1, profile.get()}, ""},
        {"transparency in X-1a", PdfxLevel::x1a, {true, 1, profile.get()}, "the plate has transparency, which PDF/X-1a:2003 forbids"},
        {"transparency in X-4", PdfxLevel::x4, {true, 1, profile.get()}, ""},
        {"an RGB image not converted", PdfxLevel::x4, {false, 1, profile.get(), true}, "an RGB image left in DeviceRGB"},
        {"a page scaled by UserUnit", PdfxLevel::x1a, {false, 2, profile.get()}, "larger than the 200 in"},
        {"no output profile", PdfxLevel::x4, {false, 1, nullptr}, "no output profile was given"},
        {"plain PDF asks nothing", PdfxLevel::none, {true, 8, nullptr, true}, ""},
    };
    for (const Row& row : kRows) {
        const std::string says = formats::pdf::nonconformance(row.level, row.facts);
        // The empty case needs its own branch: find("") succeeds in any text, so a conforming row
        // would pass even with a complaint.
        if (!*row.says) EXPECT_EQ(says, "") << row.what;
        else EXPECT_NE(says.find(row.says), std::string::npos) << row.what << ": " << says;
    }
}

TEST(Pdfx, ATransparentPlateIsRefusedForX1aAndAPlainOneIsNot)
{
    // Transparency reaches the check through the page's graphics states.
    formats::pdf::GraphicsStates overprint_only, translucent;
    // Overprint at full opacity with Normal blending does not count as transparency; the 0.5 in
    // the next state does, and comes out as the fill's alpha, /ca 0.5.
    overprint_only.resource({true, true, 1, 1, "Normal"});
    translucent.resource({false, false, 0.5, 1, "Normal"});
    EXPECT_FALSE(overprint_only.transparency());
    EXPECT_TRUE(translucent.transparency());
    EXPECT_NE(translucent.dictionary().find("/ca 0.5"), std::string::npos);

    const auto profile = default_profile();
    // The flag comes from the graphics states themselves, which ties what they record to what the
    // level check refuses.
    const formats::pdf::PageFacts facts{translucent.transparency(), 1, profile.get()};
    try {
        formats::pdf::claimed_level({PdfxLevel::x1a, true}, facts, {});
        ADD_FAILURE() << "a transparent plate was taken as PDF/X-1a";
    } catch (const formats::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write PDF/X-1a:2003: the plate has transparency"), std::string::npos)
            << e.what();
    }
    // The same facts are fine for X-4, so the refusal above is due to the level and not to the
    // plate.
    EXPECT_EQ(formats::pdf::claimed_level({PdfxLevel::x4, true}, facts, {}), PdfxLevel::x4);
}

TEST(Pdfx, APlateWithTextIsPdfxForItsFontsAreEmbedded)
{
    formats::LabelFile label = formats_test::read(std::string(kArt) + kText);
    const auto folder = formats_test::scratch_folder("pdfx-text");
    formats::PdfOptions options = insisting_on(PdfxLevel::x4);
    std::vector<std::string> warnings;
    // Collects warnings so that the test can show there were none: the level was met, not quietly
    // dropped.
    options.warn = [&](const std::string& text) { warnings.push_back(text); };
    formats::write_pdf_file(*label.document, folder / "insisted.pdf", options);
    EXPECT_TRUE(warnings.empty());
    const std::string bytes = formats_test::slurp(folder / "insisted.pdf");
    EXPECT_NE(bytes.find("GTS_PDFXVersion"), std::string::npos);
    // This also matches /FontFile2 and /FontFile3, so an embedded font program counts whatever its
    // format.
    EXPECT_NE(bytes.find("/FontFile"), std::string::npos);
    EXPECT_EQ(bytes.find("/BaseFont /Helvetica"), std::string::npos);
}
