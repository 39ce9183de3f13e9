/*
 * Ties each tag number of a settings file to the kind of its value and the place of its field in
 * the record. Reading looks rows up by tag, while a second list sets the order of writing.
 * Compile-time checks guard both tables against missing rows.
 */
#include "params/settings_tags.h"

// offsetof lets a row follow its field when the record's layout changes. The kind must match the
// field's type, since the reader casts the address by kind.
#define TAG(tag, kind, name) {tag, kind, offsetof(StepParams, name)}
// Tags 5 and 20 have no field; their offset 0 is a filler that must not be used, as it would point
// at the start of the record.
constexpr SettingsTag settings_tags[kSettingsTagCount] = {
    TAG(1, kSettingsInteger, AcrossQuantity),
    TAG(2, kSettingsReal, AroundGap),
    TAG(3, kSettingsInteger, AroundQuantity),
    TAG(4, kSettingsReal, AcrossGap),
    {5, kSettingsIgnored, 0},
    TAG(6, kSettingsReal, CMWidth),
    TAG(7, kSettingsReal, CMWeight),
    TAG(8, kSettingsReal, CMOffset),
    TAG(9, kSettingsInteger, BearerBarsOn),
    TAG(10, kSettingsReal, BBWidth),
    TAG(11, kSettingsReal, BBOffset),
    TAG(12, kSettingsInteger, RegMarksList),
    TAG(13, kSettingsInteger, RegMarks),
    TAG(14, kSettingsReal, RegMarksWeight),
    TAG(15, kSettingsInteger, DistortionOn),
    TAG(16, kSettingsReal, DistortionAmt),
    TAG(17, kSettingsInteger, RunningLinesOn),
    TAG(18, kSettingsInteger, ShadowOn),
    TAG(19, kSettingsReal, ShadowWidth),
    {20, kSettingsIgnored, 0},
    TAG(21, kSettingsLabel, Label),
    TAG(22, kSettingsInteger, LabelSize),
    TAG(23, kSettingsReal, RunningLinesOffset),
    TAG(24, kSettingsReal, RunningLinesWeight),
    TAG(25, kSettingsInteger, RegMarksAlign),
    TAG(26, kSettingsInteger, ColorsList),
    TAG(27, kSettingsReal, ColorsOffset),
    TAG(28, kSettingsInteger, IncludeDie),
    TAG(29, kSettingsInteger, LabelSide),
    TAG(30, kSettingsInteger, CMPosition),
    TAG(31, kSettingsReal, LabelOffset),
    TAG(32, kSettingsReal, BBHeight),
    TAG(33, kSettingsInteger, LabelColor),
    TAG(34, kSettingsReal, RunningLinesExtend),
    TAG(35, kSettingsReal, ShadowOffset),
    TAG(36, kSettingsReal, ShadowExtend),
};
#undef TAG

namespace {

// Row i must hold tag i + 1: were the row for 8 left out, row 7 would hold 9 and the check would
// fail.
constexpr bool numbered_in_order(const SettingsTag* tags, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (tags[i].tag != i + 1) return false;
    return true;
}

} // namespace

// A row left out or numbered twice breaks the run of tags.
static_assert(numbered_in_order(settings_tags, kSettingsTagCount), "settings_tags holds the tags 1 to 36 in order");

// The end tag 0 has no row and gives null like an unknown tag, so parse_settings tests for it
// before the lookup.
const SettingsTag* settings_tag(int32_t tag)
{
    for (const SettingsTag& entry : settings_tags)
        if (entry.tag == tag) return &entry;
    return nullptr;
}

// Tags 5 and 20 are absent because they have no field to write. The order is free for reading,
// which finds each entry by its tag.
constexpr int32_t written_tags[kWrittenTagCount] = {3,  4,  1,  2,  6,  7,  8,  30, 10, 11, 32, 9,  13, 14, 12, 25, 17,
                                                    34, 23, 24, 18, 19, 36, 35, 16, 15, 26, 27, 28, 22, 29, 33, 31, 21};

// The bound is the record's field count: a tag left out would leave the
// last one the end tag.
static_assert(written_tags[kWrittenTagCount - 1] != kSettingsEndTag, "written_tags needs a tag for every field");
