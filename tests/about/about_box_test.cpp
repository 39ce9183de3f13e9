// The about box, shown for the host's About message.
#include <gtest/gtest.h>

#include "tests/support/plugin_host.h"

using testing_support::PluginHost;

namespace {

TEST(AboutBox, DrawsTheLogoAtTheTopLeftOfItsFrame)
{
    PluginHost p;
    p.start();
    // The press is set up before about() because that call returns with the dialog already ended;
    // without one the box ends with result 2, as the next test shows.
    p.host.user().press(1);
    EXPECT_EQ(p.host.about(), kHostNoErr);

    const simhost::Dialog* about = p.host.dialog_manager().last(16050);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->shown);
    EXPECT_EQ(about->name(), "About Tessarion");
    EXPECT_EQ(about->caption(), "About Tessarion...");
    EXPECT_EQ(about->result(), 1);
    EXPECT_EQ(about->user_data(), nullptr);

    const simhost::Drawing* logo = nullptr;
    for (const auto& drawing : about->drawings)
        if (drawing.item_id == 151) logo = &drawing;
    // No drawing for item 151 leaves logo null, so the test stops here instead of dereferencing
    // it.
    ASSERT_NE(logo, nullptr);
    ASSERT_EQ(logo->ops.size(), 1u) << "the logo and nothing else: the frame is not painted";
    const simhost::DrawOp& picture = logo->ops[0];
    EXPECT_EQ(picture.kind, simhost::DrawOp::Kind::Picture);
    EXPECT_EQ(picture.picture_id, 152);
    // The corner is compared with the item's own bounds, so moving the item in the dialog doesn't
    // break the test, while the size is fixed at 324 by 82.
    EXPECT_EQ(picture.top_left.h, logo->bounds.left);
    EXPECT_EQ(picture.top_left.v, logo->bounds.top);
    EXPECT_EQ(picture.width, 324);
    EXPECT_EQ(picture.height, 82);
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(AboutBox, ClosedWithoutOkTheAboutMessageStillSucceeds)
{
    PluginHost p;
    p.start();
    EXPECT_EQ(p.host.about(), kHostNoErr);
    ASSERT_NE(p.host.dialog_manager().last(16050), nullptr);
    EXPECT_EQ(p.host.dialog_manager().last(16050)->result(), 2);
    // Leaving the box this way counts as no error, so the error dialog stays unopened.
    EXPECT_EQ(p.host.dialog_manager().last(16051), nullptr);
}

} // namespace
