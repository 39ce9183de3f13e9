/* The record of one step-and-repeat job.
 *
 * The host keeps it behind the filter's parameter handle between runs.
 * Lengths are points, counts and enumerations 32-bit integers (an
 * enumeration holds the index of its dialog popup's entry), flags 32-bit
 * integers (0 off, anything else on).  The record holds no pointers: a byte
 * copy is a complete copy. */
#ifndef TESSARION_PARAMS_STEP_PARAMS_H
#define TESSARION_PARAMS_STEP_PARAMS_H

#include <stddef.h>
#include <stdint.h>

#include <type_traits>

#define kLabelSize 512

/* The values of the enumerated fields: each is the index of its entry in
 * the field's dialog popup, counted from 0. */
enum { kCMPositionOff = 0, kCMPositionCentered = 1, kCMPositionEdgesOfArt = 2 };
enum { kBearerBarsOff = 0, kBearerBarsBlock = 1, kBearerBarsTractor = 2, kBearerBarsHorizontal = 3 };
enum { kRegMarksListOff = 0, kRegMarksListInset = 1, kRegMarksListOffset = 2 };
enum { kRegMarksAlignOffArt = 0, kRegMarksAlignOffCutMarks = 1, kRegMarksAlignInGaps = 2 };
enum { kColorsListOff = 0, kColorsListInset = 1, kColorsListOffset = 2 };
enum { kLabelSideOff = 0, kLabelSideLeft = 1, kLabelSideRight = 2, kLabelSideBottom = 3, kLabelSideTop = 4 };
enum { kLabelColorRegistration = 0, kLabelColorWhite = 1 };

typedef struct StepParams {
    int32_t AroundQuantity;     /* rows */
    float AcrossGap;            /* gap between rows */
    int32_t AcrossQuantity;     /* columns */
    float AroundGap;            /* gap between columns */
    float CMWidth;
    float CMWeight;
    float CMOffset;
    int32_t CMPosition;         /* kCMPosition... */
    float BBWidth;
    float BBHeight;             /* the bars' extend */
    float BBOffset;
    int32_t BearerBarsOn;       /* kBearerBars... */
    int32_t RegMarks;
    float RegMarksWeight;
    int32_t RegMarksList;       /* kRegMarksList... */
    int32_t RegMarksAlign;      /* kRegMarksAlign... */
    int32_t RunningLinesOn;
    float RunningLinesExtend;
    float RunningLinesOffset;
    float RunningLinesWeight;
    int32_t ShadowOn;
    float ShadowExtend;
    float ShadowOffset;
    float ShadowWidth;
    float DistortionAmt;        /* percent */
    int32_t DistortionOn;
    int32_t ColorsList;         /* kColorsList... */
    float ColorsOffset;
    char Label[kLabelSize];     /* zero-terminated, at most 511 characters */
    int32_t LabelSize;          /* whole points */
    int32_t LabelSide;          /* kLabelSide... */
    float LabelOffset;
    int32_t LabelColor;         /* kLabelColor... */
    int32_t IncludeDie;         /* measure the die with its stroke */
} StepParams;

/* The record behind a parameter handle. */
#define STEP_PARAMS(handle) (*(StepParams**)(handle))

/* What a field holds.  Int, flag and enumerated fields are all stored as
 * 32-bit integers; the tables that read and write the record (the dialog's,
 * the preferences', the settings file's) tell them apart, and each is
 * checked against the list below. */
typedef enum StepFieldType {
    kIntFieldType,
    kRealFieldType,
    kFlagFieldType,
    kEnumeratedFieldType,
    kTextFieldType
} StepFieldType;

/* True when the record declares a field of the type as the type wants. */
template <typename Declared>
constexpr bool declared_as(StepFieldType type)
{
    if (type == kRealFieldType) return std::is_same_v<Declared, float>;
    if (type == kTextFieldType) return std::is_same_v<Declared, char[kLabelSize]>;
    return std::is_same_v<Declared, int32_t>;
}

typedef struct StepField {
    const char* name;
    size_t offset;
    size_t size;
    StepFieldType type;
    bool declared_as_type; /* the record's declaration fits the type */
} StepField;

#define STEP_FIELD(name, type) \
    {#name, offsetof(StepParams, name), sizeof(StepParams::name), type, declared_as<decltype(StepParams::name)>(type)}

/* Every field with its type, in the order the record declares them. */
inline constexpr StepField step_fields[] = {
    STEP_FIELD(AroundQuantity, kIntFieldType),
    STEP_FIELD(AcrossGap, kRealFieldType),
    STEP_FIELD(AcrossQuantity, kIntFieldType),
    STEP_FIELD(AroundGap, kRealFieldType),
    STEP_FIELD(CMWidth, kRealFieldType),
    STEP_FIELD(CMWeight, kRealFieldType),
    STEP_FIELD(CMOffset, kRealFieldType),
    STEP_FIELD(CMPosition, kEnumeratedFieldType),
    STEP_FIELD(BBWidth, kRealFieldType),
    STEP_FIELD(BBHeight, kRealFieldType),
    STEP_FIELD(BBOffset, kRealFieldType),
    STEP_FIELD(BearerBarsOn, kEnumeratedFieldType),
    STEP_FIELD(RegMarks, kIntFieldType),
    STEP_FIELD(RegMarksWeight, kRealFieldType),
    STEP_FIELD(RegMarksList, kEnumeratedFieldType),
    STEP_FIELD(RegMarksAlign, kEnumeratedFieldType),
    STEP_FIELD(RunningLinesOn, kFlagFieldType),
    STEP_FIELD(RunningLinesExtend, kRealFieldType),
    STEP_FIELD(RunningLinesOffset, kRealFieldType),
    STEP_FIELD(RunningLinesWeight, kRealFieldType),
    STEP_FIELD(ShadowOn, kFlagFieldType),
    STEP_FIELD(ShadowExtend, kRealFieldType),
    STEP_FIELD(ShadowOffset, kRealFieldType),
    STEP_FIELD(ShadowWidth, kRealFieldType),
    STEP_FIELD(DistortionAmt, kRealFieldType),
    STEP_FIELD(DistortionOn, kFlagFieldType),
    STEP_FIELD(ColorsList, kEnumeratedFieldType),
    STEP_FIELD(ColorsOffset, kRealFieldType),
    STEP_FIELD(Label, kTextFieldType),
    STEP_FIELD(LabelSize, kIntFieldType),
    STEP_FIELD(LabelSide, kEnumeratedFieldType),
    STEP_FIELD(LabelOffset, kRealFieldType),
    STEP_FIELD(LabelColor, kEnumeratedFieldType),
    STEP_FIELD(IncludeDie, kFlagFieldType),
};

#undef STEP_FIELD

inline constexpr size_t kStepFieldCount = sizeof step_fields / sizeof step_fields[0];

/* True when the list holds every field of the record once, in declared
 * order, each stored as its type wants, with nothing between two fields. */
constexpr bool step_fields_cover_the_record()
{
    size_t next = 0;
    for (const StepField& field : step_fields) {
        if (field.offset != next || !field.declared_as_type) return false;
        next += field.size;
    }
    return next == sizeof(StepParams);
}

/* The host keeps the record as a block of bytes: the fields in declared
 * order with no padding, each 4 bytes but Label's 512. */
static_assert(step_fields_cover_the_record(), "step_fields must list every field of StepParams with its type");
static_assert(sizeof(StepParams) == 33 * 4 + 512, "StepParams is 33 four-byte fields and Label's 512 bytes");
static_assert(std::is_trivially_copyable_v<StepParams> && std::is_standard_layout_v<StepParams>,
              "a byte copy of StepParams is a complete copy");

#endif
