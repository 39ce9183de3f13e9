// The command's own list of the dialog's fields, which it cannot take from
// the plug-in, against the record and the plug-in's dialog.
#include <gtest/gtest.h>

#include "cli/dialog_fields.h"
#include "dialog/dialog_fields.h"
#include "params/step_params.h"

namespace {

tessarion_cli::FieldItem item_kind(DialogFieldKind kind)
{
    using enum tessarion_cli::FieldItem;
    switch (kind) {
    case kIntegerField:
    case kRealField: return Number;
    case kFlagField: return Checkbox;
    case kPopupField: return Popup;
    case kTextField: return Text;
    }
    return Number;
}

TEST(CommandFields, NameEveryFieldOfTheRecordWithTheItemThePlugInEditsItIn)
{
    EXPECT_EQ(tessarion_cli::dialog_fields().size(), kStepFieldCount);
    for (const StepField& field : step_fields) {
        const auto named = tessarion_cli::find_field(field.name);
        ASSERT_TRUE(named) << field.name;
        const DialogField* edited = dialog_field(named->item);
        ASSERT_NE(edited, nullptr) << field.name << " names item " << named->item;
        EXPECT_EQ(edited->offset, field.offset) << field.name << " names item " << named->item;
        EXPECT_EQ(named->kind, item_kind(edited->kind)) << field.name;
    }
}

} // namespace
