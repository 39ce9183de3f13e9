/* The tags of the settings file and the fields they hold. */
#ifndef TESSARION_PARAMS_SETTINGS_TAGS_H
#define TESSARION_PARAMS_SETTINGS_TAGS_H

#include <stddef.h>
#include <stdint.h>

#include "params/step_params.h"

typedef enum SettingsValueKind {
    kSettingsInteger,
    kSettingsReal,
    kSettingsLabel,   /* tag 21: the length, then the characters */
    kSettingsIgnored  /* an integer read and dropped */
} SettingsValueKind;

typedef struct SettingsTag {
    int32_t tag;
    SettingsValueKind kind;
    size_t offset; /* of the field in StepParams */
} SettingsTag;

#define kSettingsEndTag 0
#define kSettingsLabelTag 21

/* Every tag from 1 to kSettingsTagCount, in order. */
#define kSettingsTagCount 36
extern const SettingsTag settings_tags[kSettingsTagCount];

/* The entry of the tag, or null for a tag outside the table. */
const SettingsTag* settings_tag(int32_t tag);

/* The tags in the order the writer puts them, one for each field. */
#define kWrittenTagCount kStepFieldCount
extern const int32_t written_tags[kWrittenTagCount];

#endif
