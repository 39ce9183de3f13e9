/*
 * Moves the record to and from the host preferences through one table, whose rows give each
 * field's key, kind and byte offset. read_one and write_one switch on the kind to choose both the
 * host call and the type the field is accessed as. Reading replaces a field only when there is a
 * usable stored value or a default, so the caller must fill the record beforehand. Without the
 * preference suite both directions do nothing, and defaults are not applied either.
 */
#include "params/step_preferences.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "common/suites.h"

// The key is the field's spelling in the source: renaming a field also renames its key, and values
// stored under the old one are no longer found.
#define PREF(name, kind) {#name, kind, offsetof(StepParams, name), false, 0}
#define PREF_OR(name, kind, value) {#name, kind, offsetof(StepParams, name), true, value}

// The kind must fit the field's declaration, since it decides how many bytes are touched: the
// string kind covers kLabelSize bytes and so suits Label alone. Rows made with PREF rely on what
// the record already holds; after set_starting_values a missing ShadowWidth stays 2.
constexpr StepPreference step_preferences[kStepFieldCount] = {
    PREF_OR(AroundQuantity, kIntegerPreference, 1),
    PREF_OR(AcrossGap, kRealPreference, 9),
    PREF_OR(AcrossQuantity, kIntegerPreference, 1),
    PREF_OR(AroundGap, kRealPreference, 9),
    PREF_OR(CMWidth, kRealPreference, 18),
    PREF_OR(CMWeight, kRealPreference, 1),
    PREF_OR(CMOffset, kRealPreference, 9),
    PREF(CMPosition, kIntegerPreference),
    PREF_OR(BBWidth, kRealPreference, 9),
    PREF_OR(BBHeight, kRealPreference, 9),
    PREF_OR(BBOffset, kRealPreference, 9),
    PREF(BearerBarsOn, kIntegerPreference),
    PREF_OR(RegMarks, kIntegerPreference, 1),
    PREF_OR(RegMarksWeight, kRealPreference, 0.5),
    PREF(RegMarksList, kIntegerPreference),
    PREF(RegMarksAlign, kIntegerPreference),
    PREF(RunningLinesOn, kBooleanPreference),
    PREF(RunningLinesExtend, kRealPreference),
    PREF(RunningLinesOffset, kRealPreference),
    PREF(RunningLinesWeight, kRealPreference),
    PREF(ShadowOn, kBooleanPreference),
    PREF(ShadowExtend, kRealPreference),
    PREF(ShadowOffset, kRealPreference),
    PREF(ShadowWidth, kRealPreference),
    PREF_OR(DistortionAmt, kRealPreference, 1),
    PREF(DistortionOn, kBooleanPreference),
    PREF(ColorsList, kIntegerPreference),
    PREF(ColorsOffset, kRealPreference),
    PREF(Label, kStringPreference),
    PREF(LabelSize, kIntegerPreference),
    PREF(LabelSide, kIntegerPreference),
    PREF_OR(LabelOffset, kRealPreference, 0),
    PREF(LabelColor, kIntegerPreference),
    PREF(IncludeDie, kBooleanPreference),
};

#undef PREF
#undef PREF_OR

// The bound is the record's field count: a row left out would leave the
// last one empty.
static_assert(step_preferences[kStepFieldCount - 1].key != nullptr, "step_preferences needs a row for every field");

namespace {

// The offset counts bytes, so the record is stepped through as char before the caller casts to the
// field's own type.
char* field_of(StepParams* params, const StepPreference& pref) { return reinterpret_cast<char*>(params) + pref.offset; }
const char* field_of(const StepParams* params, const StepPreference& pref)
{
    return reinterpret_cast<const char*>(params) + pref.offset;
}

void read_one(StepParams* params, const StepPreference& pref)
{
    char* field = field_of(params, pref);
    switch (pref.kind) {
    case kIntegerPreference: {
        int32_t value = 0;
        // The host answers 0 for success. The value arrives in a local, so a failed call cannot
        // disturb the field.
        if (!sPreference->GetIntegerPreference(kPreferencePrefix, pref.key, &value))
            *reinterpret_cast<int32_t*>(field) = value;
        else if (pref.has_default)
            *reinterpret_cast<int32_t*>(field) = static_cast<int32_t>(pref.default_value);
        break;
    }
    case kRealPreference: {
        // The host keeps a double; one the single cannot hold (the
        // conversion is undefined) counts as missing.
        double value = 0;
        // Infinity and NaN fail this comparison too. A stored 1e39 for AcrossGap therefore gives
        // the default 9, while for ShadowExtend, which has no default, the field stays as it was.
        if (!sPreference->GetRealPreference(kPreferencePrefix, pref.key, &value) && std::fabs(value) <= FLT_MAX)
            *reinterpret_cast<float*>(field) = static_cast<float>(value);
        else if (pref.has_default)
            *reinterpret_cast<float*>(field) = static_cast<float>(pref.default_value);
        break;
    }
    // This kind and the string kind never look at has_default, so a default put in such a row
    // would have no effect.
    case kBooleanPreference: {
        HostBool value = 0;
        if (!sPreference->GetBooleanPreference(kPreferencePrefix, pref.key, &value))
            *reinterpret_cast<int32_t*>(field) = value ? 1 : 0;
        break;
    }
    case kStringPreference:
        // The host cuts a longer stored text to the field, zero included.
        sPreference->GetStringPreference(kPreferencePrefix, pref.key, field, kLabelSize);
        break;
    }
}

void write_one(const StepParams* params, const StepPreference& pref)
{
    const char* field = field_of(params, pref);
    switch (pref.kind) {
    case kIntegerPreference:
        sPreference->PutIntegerPreference(kPreferencePrefix, pref.key, *reinterpret_cast<const int32_t*>(field));
        break;
    case kRealPreference:
        sPreference->PutRealPreference(kPreferencePrefix, pref.key, *reinterpret_cast<const float*>(field));
        break;
    case kBooleanPreference:
        // Any nonzero flag is stored as true, so a 5 in the record is read back as 1.
        sPreference->PutBooleanPreference(kPreferencePrefix, pref.key, *reinterpret_cast<const int32_t*>(field) != 0);
        break;
    case kStringPreference: {
        // Label is zero-terminated within its size; a copy makes sure.
        char text[kLabelSize];
        // The record is const, so the closing zero is forced into a copy. Text that fills all 512
        // bytes loses its last character.
        std::memcpy(text, field, kLabelSize);
        text[kLabelSize - 1] = '\0';
        sPreference->PutStringPreference(kPreferencePrefix, pref.key, text);
        break;
    }
    }
}

} // namespace

void read_step_preferences(StepParams* params)
{
    if (!sPreference) return;
    for (const StepPreference& pref : step_preferences) read_one(params, pref);
}

void write_step_preferences(const StepParams* params)
{
    // Callers get no sign that nothing was stored.
    if (!sPreference) return;
    for (const StepPreference& pref : step_preferences) write_one(params, pref);
}
