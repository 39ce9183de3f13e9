/* The record of one step-and-repeat job.
 *
 * The host keeps it behind the filter's parameter handle between runs.
 * Lengths are points, counts and enumerations 32-bit integers (an
 * enumeration holds the index of its dialog popup's entry), flags 32-bit
 * integers (0 off, anything else on).  The record holds no pointers: a byte
 * copy is a complete copy. */
#ifndef TESSARION_PARAMS_STEP_PARAMS_H
#define TESSARION_PARAMS_STEP_PARAMS_H

#include <stdint.h>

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

#endif
