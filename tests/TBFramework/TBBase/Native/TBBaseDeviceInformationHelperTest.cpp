/*
 * Tests how IsTablet decides per platform. On Android it divides the screen diagonal in pixels by
 * the dpi, and when the result falls in a band from 6.0 to 6.5 inches it measures again with the
 * display's separate densities. On iOS it goes by the device model, and the other platforms tested
 * answer false. The tests set the simulated screen, densities and model, then read the result and,
 * for the second measurement, the log line it leaves.
 */
#include "TBFramework/TBBase/Native/TBBaseDeviceInformationHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "android/AndroidDisplay.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::Application;
using engine::RuntimePlatform;
using TB::Base::TBBaseDeviceInformationHelper;

class TBBaseDeviceInformationHelperTest : public engine::testing::EngineTest {};

// One simulated Android screen with its expected outcome. dpi feeds the first measurement, xdpi
// and ydpi the second; remeasured tells whether that second one must take place.
struct AndroidCase {
    const char* name;
    int width;
    int height;
    float dpi;
    float xdpi;
    float ydpi;
    bool remeasured;
    bool tablet;
};

TEST_F(TBBaseDeviceInformationHelperTest, AndroidMeasuresTheDiagonalAndAgainNearTheBoundary) {
    const AndroidCase cases[] = {
        // 6.44 in by the dpi: inside the band, so the separate densities decide.
        {"phone 1080x2340 at 400, densities 400", 1080, 2340, 400, 400, 400, true, false},
        {"phone 1080x2340 at 400, densities 300", 1080, 2340, 400, 300, 300, true, true},
        // Exactly 6.5 in (1560-2080-2600) is inside the band and is not over 6.5 when re-measured alike.
        {"exactly 6.5 in, same densities", 1560, 2080, 400, 400, 400, true, false},
        {"exactly 6.5 in, lower densities", 1560, 2080, 400, 390, 390, true, true},
        // Exactly 6.0 in (1440-1920-2400) is inside the band too.
        {"exactly 6.0 in, lower densities", 1440, 1920, 400, 300, 300, true, true},
        // Outside the band the first measure decides, whatever the densities say.
        {"6.51 in", 1080, 2370, 400, 1000, 1000, false, true},
        {"5.99 in", 1436, 1916, 400, 100, 100, false, false},
        {"10 in tablet", 1200, 1600, 200, 1000, 1000, false, true},
        {"unknown dpi", 1080, 2340, 0, 400, 400, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log accumulates, so without clearing it a re-measure from an earlier case would
        // count for this one.
        log().Clear();
        Application::SetPlatform(RuntimePlatform::Android);
        engine::Screen::SetResolution(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        android::AndroidDisplay::SetDensities(c.xdpi, c.ydpi);

        EXPECT_EQ(TBBaseDeviceInformationHelper::IsTablet(), c.tablet);
        // The result alone cannot show which measurement decided, so the log line serves as
        // evidence of the second one.
        EXPECT_EQ(log().Contains("Android xdpi:"), c.remeasured);
    }
}

TEST_F(TBBaseDeviceInformationHelperTest, TheReMeasureLogsBothDensities) {
    Application::SetPlatform(RuntimePlatform::Android);
    engine::Screen::SetResolution(1080, 2340);
    engine::Screen::SetDpi(400);
    // One fractional and one whole value show that the two densities are not swapped and that 399
    // is printed without decimals.
    android::AndroidDisplay::SetDensities(401.5f, 399);
    TBBaseDeviceInformationHelper::IsTablet();
    EXPECT_TRUE(log().Contains("TBBaseDeviceInformationHelper: Android xdpi:401.5 ydpi:399")) << log().Dump();
}

TEST_F(TBBaseDeviceInformationHelperTest, IOSAsksTheDeviceModel) {
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    engine::Screen::SetResolution(1200, 1600);
    engine::Screen::SetDpi(100);  // a 20 in screen, which only Android would call a tablet
    // The lower-case ipad answers false, so the comparison with the model is case-sensitive.
    for (const auto& [model, tablet] : {std::pair{"iPad8,1", true}, {"iPhone12,1", false}, {"ipad", false}}) {
        engine::SystemInfo::SetDeviceModel(model);
        EXPECT_EQ(TBBaseDeviceInformationHelper::IsTablet(), tablet) << model;
    }
}

TEST_F(TBBaseDeviceInformationHelperTest, OtherPlatformsAreNeverTablets) {
    // A 20 in screen and an iPad model would each mean a tablet on their own platform, so false
    // shows that neither rule is applied here.
    engine::Screen::SetResolution(1200, 1600);
    engine::Screen::SetDpi(100);
    engine::SystemInfo::SetDeviceModel("iPad8,1");
    for (auto platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::LinuxEditor, RuntimePlatform::WindowsEditor,
                          RuntimePlatform::OSXEditor}) {
        Application::SetPlatform(platform);
        EXPECT_FALSE(TBBaseDeviceInformationHelper::IsTablet()) << engine::ToString(platform);
    }
}

}  // namespace
