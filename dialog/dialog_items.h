/* The parameter dialog, resource 16100, and the ids of its items. */
#ifndef TESSARION_DIALOG_DIALOG_ITEMS_H
#define TESSARION_DIALOG_DIALOG_ITEMS_H

#define kParameterDialogId 16100

/* The names matter as well as the numbers: FIELD and POPUP in dialog/dialog_fields.cpp build
   k<field>Item from the name of the StepParams member, so renaming one side alone stops the build.
   The numbers are the ids handed to GetItem and have gaps, so they cannot serve as array indexes.
   No field's item may be 0, because the assertions on both item tables take 0 for an empty row. */
enum {
    kOkItem = 1,
    kCancelItem = 2,
    kDieWidthItem = 3, /* static text: the die's measured width */
    kAcrossQuantityItem = 4,
    kAroundGapItem = 5,
    kDieHeightItem = 6, /* static text: the die's measured height */
    kAroundQuantityItem = 7,
    kAcrossGapItem = 8,
    kBBWidthItem = 9,
    kBBOffsetItem = 10,
    kBearerBarsOnItem = 11,
    kBBHeightItem = 12,
    kRegMarksWeightItem = 13,
    kRegMarksListItem = 14,
    kRegMarksAlignItem = 15,
    kRegMarksItem = 16,
    kColorsOffsetItem = 17,
    kColorsListItem = 18,
    kCMWidthItem = 19,
    kCMWeightItem = 20,
    kCMOffsetItem = 21,
    kCMPositionItem = 22,
    kRunningLinesWeightItem = 23,
    kRunningLinesExtendItem = 24,
    kRunningLinesOnItem = 25,
    kShadowWidthItem = 26,
    kShadowOnItem = 27,
    kLabelSizeItem = 28,
    kLabelOffsetItem = 29,
    kLabelSideItem = 30,
    kLabelItem = 31,
    kDistortionAmtItem = 34,
    kDistortionOnItem = 35,
    kSaveItem = 38,
    kLoadItem = 39,
    kIncludeDieItem = 43,
    kLabelColorItem = 62,
    kShadowExtendItem = 63,
    kRunningLinesOffsetItem = 65,
    kShadowOffsetItem = 66,
    kLogoItem = 151
};

#endif
