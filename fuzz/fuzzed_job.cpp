/*
 * Splits the first eight bytes of an input into small choices and turns them into what a person
 * enters in the parameter dialog. read_job stores the bytes and takes the output flags from the
 * first; script_dialog cuts up the other seven with remainders and shifts, so one changed byte
 * moves only a few fields. Some choices are shared by several fields, and OK is pressed last, once
 * the fields are filled in.
 */
#include "fuzz/fuzzed_job.h"

#include <algorithm>
#include <iterator>

#include "cli/dialog_fields.h"

namespace fuzz {

namespace {

// What the person types, from what a job usually holds to what it should
// not; an empty text leaves the item as it stands.
constexpr const char* kGaps[] = {"0", "4", "18", "-2"};
constexpr const char* kRegMarks[] = {"0", "1", "2", "4"};
constexpr const char* kWidths[] = {"", "0", "0.5", "9", "36", "", "2", "-1"};
constexpr const char* kDistortions[] = {"99.5", "100.5", "98", "103", "50", "150", "100", "1"};
constexpr const char* kLabelSizes[] = {"", "4", "12", "0", "72", "", "6", "9"};
constexpr const char* kLabels[] = {"", "Job 17 - Orchard 500 ml", "Äpfel & Birnen", "%d %s %n",
                                   "                                        ", "日本語のラベル", "x", "("};

template <std::size_t N> const char* pick(const char* const (&values)[N], int byte)
{
    return values[static_cast<std::size_t>(byte) % N];
}

// The name has to be one that find_field knows, because its result is dereferenced at once.
int32_t item(std::string_view field) { return tessarion_cli::find_field(field)->item; }

} // namespace

FuzzedJob read_job(std::span<const uint8_t> input)
{
    FuzzedJob job;
    // With a three-byte input, choices[0] to choices[2] are filled and the other five keep the
    // zeros they were initialized with.
    std::copy_n(input.begin(), std::min(input.size(), kJobBytes), job.choices);
    job.raw_svg = job.choices[0] & 1;
    job.png = job.choices[0] & 2;
    job.millimetres = job.choices[0] & 4;
    job.json = job.choices[0] & 8;
    return job;
}

void script_dialog(const FuzzedJob& job, simhost::ScriptedUser& user)
{
    const uint8_t* c = job.choices;
    // One byte serves four fields as digits of mixed base 3, 3, 4 and the rest: 100 gives 2
    // across, 1 around, an across gap of "-2" (100 / 9 % 4 = 3) and an around gap of "18" (100 /
    // 36 = 2).
    user.type(item("AcrossQuantity"), std::to_string(1 + c[1] % 3));
    user.type(item("AroundQuantity"), std::to_string(1 + c[1] / 3 % 3));
    user.type(item("AcrossGap"), pick(kGaps, c[1] / 9));
    user.type(item("AroundGap"), pick(kGaps, c[1] / 36));

    user.choose_index(item("BearerBarsOn"), c[2] % 4);
    user.choose_index(item("CMPosition"), c[2] / 4 % 3);
    user.choose_index(item("RegMarksList"), c[2] / 12 % 3);
    if (c[2] / 36 % 2) user.tick(item("IncludeDie"));

    user.choose_index(item("RegMarksAlign"), c[3] % 3);
    user.choose_index(item("ColorsList"), c[3] / 3 % 3);
    user.choose_index(item("LabelSide"), c[3] / 9 % 5);
    user.choose_index(item("LabelColor"), c[3] / 45 % 2);

    // Here the byte is cut by bits: three switches, two bits for the marks, three for the width.
    // 181 ticks RunningLinesOn and DistortionOn, types "2" in RegMarks and picks the empty width
    // at index 5.
    if (c[4] & 1) user.tick(item("RunningLinesOn"));
    if (c[4] & 2) user.tick(item("ShadowOn"));
    if (c[4] & 4) user.tick(item("DistortionOn"));
    user.type(item("RegMarks"), pick(kRegMarks, c[4] >> 3));
    const char* width = pick(kWidths, c[4] >> 5);
    if (*width)
        for (const char* field : {"BBWidth", "CMWidth", "RunningLinesWeight", "ShadowWidth", "RegMarksWeight"})
            user.type(item(field), width);

    user.type(item("DistortionAmt"), pick(kDistortions, c[5]));
    if (const char* size = pick(kLabelSizes, c[5] >> 3); *size) user.type(item("LabelSize"), size);
    if (const char* label = pick(kLabels, c[6]); *label) user.type(item("Label"), label);
    if (const char* extend = pick(kWidths, c[6] >> 3); *extend) {
        user.type(item("RunningLinesExtend"), extend);
        user.type(item("ShadowExtend"), extend);
        user.type(item("BBOffset"), extend);
        user.type(item("ColorsOffset"), extend);
        user.type(item("LabelOffset"), extend);
    }
    if (const char* offset = pick(kWidths, c[7]); *offset) {
        user.type(item("CMOffset"), offset);
        user.type(item("RunningLinesOffset"), offset);
        user.type(item("ShadowOffset"), offset);
        user.type(item("BBHeight"), offset);
    }
    user.press(tessarion_cli::kOkItem);
}

} // namespace fuzz
