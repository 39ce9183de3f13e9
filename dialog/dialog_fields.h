/* Which field of the record each item of the parameter dialog edits, and
 * how: its kind, its units and the decimals it shows. */
#ifndef TESSARION_DIALOG_DIALOG_FIELDS_H
#define TESSARION_DIALOG_DIALOG_FIELDS_H

#include <stddef.h>
#include <stdint.h>

#include "params/step_params.h"

typedef enum DialogFieldKind {
    kIntegerField, /* numeric item, int field */
    kRealField,    /* numeric item, real field in points */
    kFlagField,    /* checkbox */
    kPopupField,   /* popup, enumerated field */
    kTextField     /* text item, Label */
} DialogFieldKind;

typedef enum DialogFieldUnits {
    kNoFieldUnits,
    kPointFieldUnits,
    kPercentFieldUnits,
    kRulerFieldUnits /* the units of the document's rulers */
} DialogFieldUnits;

#define kNoPrecision (-1)
#define kMaxPopupEntries 5

typedef struct DialogField {
    int32_t item;
    DialogFieldKind kind;
    size_t offset; /* of the field in StepParams */
    DialogFieldUnits units;
    int32_t precision; /* decimals shown, or kNoPrecision */
    int32_t entry_count;
    const char* entries[kMaxPopupEntries]; /* a popup's entries, in order */
} DialogField;

/* Every item that edits a field, in the order the set-up fills them: one
 * for each field of the record. */
#define kDialogFieldCount kStepFieldCount
extern const DialogField dialog_fields[kDialogFieldCount];

/* The entry of the item, or null. */
const DialogField* dialog_field(int32_t item);

/* The field of the record the entry describes. */
int32_t* int_field(StepParams* params, const DialogField* field);
float* real_field(StepParams* params, const DialogField* field);

#endif
