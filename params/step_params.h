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

typedef struct StepParams {
    int32_t AroundQuantity;     /* rows */
    float AcrossGap;            /* gap between rows */
    int32_t AcrossQuantity;     /* columns */
    float AroundGap;            /* gap between columns */
    float CMWidth;
    float CMWeight;
    float CMOffset;
    int32_t CMPosition;         /* 0 Off, 1 Centered, 2 Edges of Art */
    float BBWidth;
    float BBHeight;             /* the bars' extend */
    float BBOffset;
    int32_t BearerBarsOn;       /* 0 Off, 1 Block, 2 Tractor, 3 Horizontal */
    int32_t RegMarks;
    float RegMarksWeight;
    int32_t RegMarksList;       /* 0 Off, 1 Inset, 2 Offset */
    int32_t RegMarksAlign;      /* 0 Off Art, 1 Off Cut Marks, 2 In Gaps */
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
    int32_t ColorsList;         /* 0 Off, 1 Inset, 2 Offset */
    float ColorsOffset;
    char Label[kLabelSize];     /* zero-terminated, at most 511 characters */
    int32_t LabelSize;          /* whole points */
    int32_t LabelSide;          /* 0 Off, 1 Left, 2 Right, 3 Bottom, 4 Top */
    float LabelOffset;
    int32_t LabelColor;         /* 0 Registration, 1 White */
    int32_t IncludeDie;         /* measure the die with its stroke */
} StepParams;

/* The record behind a parameter handle. */
#define STEP_PARAMS(handle) (*(StepParams**)(handle))

#endif
