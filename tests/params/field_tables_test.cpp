// Every table that reads or writes the record reaches each of its fields
// exactly once, with a kind that fits the field's type.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "dialog/dialog_fields.h"
#include "dialog/dialog_items.h"
#include "dialog/dialog_values.h"
#include "params/settings_tags.h"
#include "params/step_params.h"
#include "params/step_preferences.h"

namespace {

using Types = std::vector<StepFieldType>;

// A row of a table as seen from the record: the field it reaches, and the
// types of field its kind can hold.
struct Reach {
    size_t offset;
    Types holds;
};

constexpr size_t kNoField = SIZE_MAX;

// The types of field each kind of row can hold.  Int and enumerated fields
// are integer preferences, flags boolean ones; the settings file writes
// flags as integers, and its ignored tags hold no field.
const std::map<DialogFieldKind, Types> dialog_holds = {
    {kIntegerField, {kIntFieldType}},     {kRealField, {kRealFieldType}}, {kFlagField, {kFlagFieldType}},
    {kPopupField, {kEnumeratedFieldType}}, {kTextField, {kTextFieldType}},
};
const std::map<PreferenceKind, Types> preference_holds = {
    {kIntegerPreference, {kIntFieldType, kEnumeratedFieldType}},
    {kRealPreference, {kRealFieldType}},
    {kBooleanPreference, {kFlagFieldType}},
    {kStringPreference, {kTextFieldType}},
};
const std::map<SettingsValueKind, Types> settings_holds = {
    {kSettingsInteger, {kIntFieldType, kEnumeratedFieldType, kFlagFieldType}},
    {kSettingsReal, {kRealFieldType}},
    {kSettingsLabel, {kTextFieldType}},
    {kSettingsIgnored, {}},
};

Reach dialog_reach(const DialogField* field)
{
    return field ? Reach{field->offset, dialog_holds.at(field->kind)} : Reach{kNoField, {}};
}

Reach settings_reach(const SettingsTag* entry)
{
    if (!entry || entry->kind == kSettingsIgnored) return {kNoField, {}};
    return {entry->offset, settings_holds.at(entry->kind)};
}

std::vector<Reach> dialog_field_rows()
{
    std::vector<Reach> rows;
    for (const DialogField& field : dialog_fields) rows.push_back(dialog_reach(&field));
    return rows;
}

std::vector<Reach> read_order_rows()
{
    std::vector<Reach> rows;
    for (int32_t item : dialog_read_order) rows.push_back(dialog_reach(dialog_field(item)));
    return rows;
}

std::vector<Reach> preference_rows()
{
    std::vector<Reach> rows;
    for (const StepPreference& pref : step_preferences) rows.push_back({pref.offset, preference_holds.at(pref.kind)});
    return rows;
}

// Tags 5 and 20 are read and dropped: they hold no field.
std::vector<Reach> settings_tag_rows()
{
    std::vector<Reach> rows;
    for (const SettingsTag& entry : settings_tags)
        if (entry.kind != kSettingsIgnored) rows.push_back(settings_reach(&entry));
    return rows;
}

std::vector<Reach> written_tag_rows()
{
    std::vector<Reach> rows;
    for (int32_t tag : written_tags) rows.push_back(settings_reach(settings_tag(tag)));
    return rows;
}

struct FieldTable {
    const char* name;
    std::function<std::vector<Reach>()> rows;
};

void PrintTo(const FieldTable& table, std::ostream* out) { *out << table.name; }

class FieldTables : public ::testing::TestWithParam<FieldTable> {};

TEST_P(FieldTables, ReachEveryFieldOnceWithAKindThatFitsIt)
{
    const std::vector<Reach> rows = GetParam().rows();
    EXPECT_EQ(rows.size(), kStepFieldCount);
    for (const StepField& field : step_fields) {
        int reached = 0;
        for (const Reach& row : rows) {
            if (row.offset != field.offset) continue;
            ++reached;
            const bool fits = std::find(row.holds.begin(), row.holds.end(), field.type) != row.holds.end();
            EXPECT_TRUE(fits) << field.name << " is reached by a kind that does not hold its type";
        }
        EXPECT_EQ(reached, 1) << field.name << " is to be reached once";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, FieldTables,
                         ::testing::Values(FieldTable{"DialogFields", dialog_field_rows},
                                           FieldTable{"DialogReadOrder", read_order_rows},
                                           FieldTable{"Preferences", preference_rows},
                                           FieldTable{"SettingsTags", settings_tag_rows},
                                           FieldTable{"WrittenTags", written_tag_rows}),
                         [](const ::testing::TestParamInfo<FieldTable>& table) { return std::string(table.param.name); });

TEST(DialogItems, EachFieldHasAnItemOfItsOwn)
{
    for (const DialogField& field : dialog_fields) EXPECT_EQ(dialog_field(field.item), &field) << "item " << field.item;
    for (int32_t item : {kOkItem, kCancelItem, kDieWidthItem, kDieHeightItem, kSaveItem, kLoadItem, kLogoItem})
        EXPECT_EQ(dialog_field(item), nullptr) << item;
}

} // namespace
