/* The record's host preferences: one key per field, under kPreferencePrefix. */
#ifndef TESSARION_PARAMS_STEP_PREFERENCES_H
#define TESSARION_PARAMS_STEP_PREFERENCES_H

#include "params/step_params.h"

/* Reads every field from the preferences.  A key the host has no value for
 * (or a real beyond the range of the field's single) gives its default
 * where it has one, and leaves the field as it is where it has none. */
void read_step_preferences(StepParams* params);

/* Writes every field; the results are not looked at. */
void write_step_preferences(const StepParams* params);

#endif
