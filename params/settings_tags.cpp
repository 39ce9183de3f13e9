#include "params/settings_tags.h"

#include "params/step_params.h"

namespace {

#define TAG(tag, kind, name) {tag, kind, offsetof(StepParams, name)}
const SettingsTag settings_tags[] = {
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

} // namespace

const SettingsTag* settings_tag(int32_t tag)
{
    for (const SettingsTag& entry : settings_tags)
        if (entry.tag == tag) return &entry;
    return nullptr;
}

const int32_t written_tags[kWrittenTagCount] = {3,  4,  1,  2,  6,  7,  8,  30, 10, 11, 32, 9,  13, 14, 12, 25, 17,
                                                34, 23, 24, 18, 19, 36, 35, 16, 15, 26, 27, 28, 22, 29, 33, 31, 21};
