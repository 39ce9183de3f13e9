/* The record's host preferences: one key per field, under kPreferencePrefix. */
#ifndef TESSARION_PARAMS_STEP_PREFERENCES_H
#define TESSARION_PARAMS_STEP_PREFERENCES_H

#include <stddef.h>

#include "params/step_params.h"

typedef enum PreferenceKind { kIntegerPreference, kRealPreference, kBooleanPreference, kStringPreference } PreferenceKind;

typedef struct StepPreference {
    const char* key; /* the field's name */
    PreferenceKind kind;
    size_t offset; /* of the field in StepParams */
    bool has_default;
    double default_value;
} StepPreference;

/* Every field in the order the record declares them, each with its own
 * default: a missing key changes no other field. */
extern const StepPreference step_preferences[kStepFieldCount];

/* The prefix of the record's host preferences; each field's key is its name. */
#define kPreferencePrefix "Tessarel1.0"

/* Reads every field from the preferences.  A key the host has no value for
 * (or a real beyond the range of the field's single) gives its default
 * where it has one, and leaves the field as it is where it has none. */
void read_step_preferences(StepParams* params);

/* Writes every field; the results are not looked at. */
void write_step_preferences(const StepParams* params);

#endif
