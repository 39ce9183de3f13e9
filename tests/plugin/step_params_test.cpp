/*
 * Pins the memory layout of StepParams: field order, offsets, total size and some of the field
 * types, so that a reordered, resized or inserted field fails here.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

#include "params/step_params.h"

namespace {

// The fields in their declared order, each 4 bytes but the 512-byte Label.
TEST(StepParams, FieldsInOrderWithTheirSizes)
{
    static_assert(std::is_trivially_copyable_v<StepParams>);
// The index counts units of 4 bytes, and the field's name is printed when its offset is wrong.
#define AT(field, index) EXPECT_EQ(offsetof(StepParams, field), (index) * 4u) << #field
    AT(AroundQuantity, 0); AT(AcrossGap, 1); AT(AcrossQuantity, 2); AT(AroundGap, 3);
    AT(CMWidth, 4); AT(CMWeight, 5); AT(CMOffset, 6); AT(CMPosition, 7);
    AT(BBWidth, 8); AT(BBHeight, 9); AT(BBOffset, 10); AT(BearerBarsOn, 11);
    AT(RegMarks, 12); AT(RegMarksWeight, 13); AT(RegMarksList, 14); AT(RegMarksAlign, 15);
    AT(RunningLinesOn, 16); AT(RunningLinesExtend, 17); AT(RunningLinesOffset, 18); AT(RunningLinesWeight, 19);
    AT(ShadowOn, 20); AT(ShadowExtend, 21); AT(ShadowOffset, 22); AT(ShadowWidth, 23);
    AT(DistortionAmt, 24); AT(DistortionOn, 25); AT(ColorsList, 26); AT(ColorsOffset, 27);
    AT(Label, 28);
    // Label takes 512 / 4 = 128 units, so LabelSize lies at (28 + 128) * 4 = 624.
    AT(LabelSize, 28 + 128); AT(LabelSide, 29 + 128); AT(LabelOffset, 30 + 128); AT(LabelColor, 31 + 128);
    AT(IncludeDie, 32 + 128);
#undef AT
    EXPECT_EQ(sizeof(StepParams::Label), 512u);
    // 33 fields of 4 bytes and the label make 644 bytes, which leaves no room for padding.
    EXPECT_EQ(sizeof(StepParams), 33 * 4u + 512u);
    static_assert(std::is_same_v<decltype(StepParams::AcrossGap), float>);
    static_assert(std::is_same_v<decltype(StepParams::AroundQuantity), int32_t>);
    static_assert(std::is_same_v<decltype(StepParams::DistortionOn), int32_t>);
}

} // namespace
