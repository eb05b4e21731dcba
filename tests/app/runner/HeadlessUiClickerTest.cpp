#include "app/runner/HeadlessUiClicker.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/engine/ui/UITest.h"

namespace TB::QL {
namespace {

// A bar of another canvas over the screen's rows y0 to y1, over a "Play" button from (800, 500)
// to (1120, 620) of the 1920 x 1080 screen; the clicks a tap on "Play" brings.
struct CoverCase {
    const char* what;
    float y0, y1;
    int clicks;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.what; }

class HeadlessUiClickerTest : public engine::ui::test::UITest, public ::testing::WithParamInterface<CoverCase> {};

// A finger taps what shows of a button: a bar over its middle leaves its foot to tap, a bar over
// all of it leaves nothing.
TEST_P(HeadlessUiClickerTest, AButtonIsTappedWhereItShowsAndNotThroughWhatCoversIt) {
    int clicks = 0;
    Place(Canvas("Scene").Child("Play"), {960, 560}, {320, 120}).AddButton("Play", 40)->onClick().AddListener([&clicks] { ++clicks; });
    auto over = Canvas("Over");
    over.Get<engine::ui::Canvas>()->SetSortingOrder(10);
    Place(over.Child("Bar"), {960, (GetParam().y0 + GetParam().y1) * 0.5f}, {1920, GetParam().y1 - GetParam().y0}).AddImage();
    ::testing::internal::CaptureStdout();
    HeadlessUiClicker clicker({"Play"});
    RunFor(static_cast<float>(HeadlessUiClicker::DwellSeconds) + 0.5f);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(clicker.ClicksLeft(), 1 - GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessUiClickerTest,
                         ::testing::Values(CoverCase{"MiddleCovered", 480.0f, 575.0f, 1}, CoverCase{"AllCovered", 480.0f, 640.0f, 0}),
                         [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace TB::QL
