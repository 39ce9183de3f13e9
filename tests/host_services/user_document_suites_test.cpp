// The User suite's number conversions and the Document suite's rulers.
#include <gtest/gtest.h>

#include <string>

#include "simhost/sim_host.h"

namespace {

// Looks up the User and Document suites by name in a fresh simulated host and calls them through
// the tables it hands back. The conversion tests pass strings with a length byte in front and
// check both the error code and what is left in the output. The last test sets units on the host's
// document, reads them through the suite, then takes the document away and asks again. The host
// has to stay the first member, because the other two are initialised from it.
struct SuitesHost {
    simhost::SimHost host;
    const HostUserSuite* user = static_cast<const HostUserSuite*>(host.suites.table(kHostUserSuiteName));
    const HostDocumentSuite* document = static_cast<const HostDocumentSuite*>(host.suites.table(kHostDocumentSuiteName));
};

std::string counted(const std::string& text)
{
    // The length has to fit in one byte, so texts stay within 255 characters: "271" becomes the
    // byte 3 followed by the three digits.
    return std::string(1, static_cast<char>(text.size())) + text;
}

TEST(UserSuite, RealToCountedStringWithTheDecimals)
{
    SuitesHost p;
    const std::pair<std::pair<float, int16_t>, std::string> rows[] = {
        {{-108, 0}, "-108"}, {{271, 0}, "271"}, {{2.5f, 2}, "2.50"}, {{0.125f, 1}, "0.1"}, {{65535, 0}, "65535"}};
    for (const auto& [in, text] : rows) {
        unsigned char out[256] = {};
        ASSERT_EQ(p.user->RealToCountedString(in.first, in.second, out), kHostNoErr);
        // The first byte plus one covers the length byte and the characters, so a wrong length
        // fails as surely as a wrong digit.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), out[0] + 1u), counted(text));
    }
    unsigned char out[256];
    EXPECT_EQ(p.user->RealToCountedString(1, -1, out), kHostBadParameterErr);
}

TEST(UserSuite, CountedStringToRealReadsTheNumberAtTheStart)
{
    SuitesHost p;
    const std::pair<std::string, float> rows[] = {{"-108", -108}, {"  271", 271}, {"2.5e1 x", 25}, {"+.5", 0.5f}};
    for (const auto& [text, value] : rows) {
        HostReal read = -1;
        const std::string in = counted(text);
        EXPECT_EQ(p.user->CountedStringToReal(reinterpret_cast<const unsigned char*>(in.data()), &read), kHostNoErr) << text;
        EXPECT_EQ(read, value) << text;
    }
    for (const std::string text : {"", "abc", "inf", "nan", "1e40"}) {
        // Starts at -1 so that the 0 expected below proves the failing call wrote to it.
        HostReal read = -1;
        const std::string in = counted(text);
        EXPECT_EQ(p.user->CountedStringToReal(reinterpret_cast<const unsigned char*>(in.data()), &read),
                  kHostBadParameterErr)
            << text;
        EXPECT_EQ(read, 0) << text;
    }
    // Only the counted characters are read.
    const std::string cut = std::string(1, '\2') + "12345";
    HostReal read = 0;
    EXPECT_EQ(p.user->CountedStringToReal(reinterpret_cast<const unsigned char*>(cut.data()), &read), kHostNoErr);
    EXPECT_EQ(read, 12);
}

TEST(DocumentSuite, AnswersTheRulerUnitsOfTheDocument)
{
    SuitesHost p;
    p.host.document().set_ruler_units(kHostRulerMillimeters);
    int16_t units = 0;
    EXPECT_EQ(p.document->GetDocumentRulerUnits(&units), kHostNoErr);
    EXPECT_EQ(units, kHostRulerMillimeters);
    HostDocumentRef document = nullptr;
    EXPECT_EQ(p.document->GetDocument(&document), kHostNoErr);
    EXPECT_EQ(document, reinterpret_cast<HostDocumentRef>(&p.host.document()));

    p.host.set_document(nullptr);
    EXPECT_EQ(p.document->GetDocumentRulerUnits(&units), kHostCantErr) << "no document open";
    EXPECT_EQ(p.document->GetDocument(&document), kHostCantErr);
    // The pointer still held the document from the earlier call, so null here shows that a failure
    // clears it.
    EXPECT_EQ(document, nullptr);
}

} // namespace
