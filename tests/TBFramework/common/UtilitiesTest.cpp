/*
 * Tests four independent helpers: version comparison, URL-encoded key and value data, device
 * quality rating and a particle colour component. Where input is malformed, the result and the
 * logged message are both checked, since the helpers report failure through a return value and the
 * log. The quality rating is kept for the life of the process, so that test calls Restart before
 * each new device.
 */
#include <gmock/gmock.h>

#include "TBFramework/common/Effects/RandomParticleStartColor.h"
#include "TBFramework/common/Utilities/QualityHelper.h"
#include "TBFramework/common/Utilities/TBBaseVersionChecker.h"
#include "TBFramework/common/Utilities/URLEncodedData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/EngineTest.h"

using engine::SystemInfo;
using ::testing::ElementsAre;

namespace {

class UtilitiesTest : public engine::testing::EngineTest {};

// Parts are numbers, so 1.10 is above 1.9, though as text it would sort below. A missing part
// counts as 0, which makes 1.2 and 1.2.0 equal.
TEST_F(UtilitiesTest, VersionsCompareTheirPartsAsIntegers) {
    struct Case {
        const char* current;
        const char* target;
        bool higher;
        bool equalOrHigher;
    };
    const Case cases[] = {
        {"2.0", "1.5", true, true},    {"1.10", "1.9", true, true},    {"1.2", "1.2.0", false, true},
        {"1.2.1", "1.2", true, true},  {"1.1.9", "1.2", false, false}, {"1.2", "1.2", false, true},
        {"3", "10", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TBBaseVersionChecker::IsVersionHigher(c.current, c.target), c.higher) << c.current << " " << c.target;
        EXPECT_EQ(TBBaseVersionChecker::IsVersionEqualOrHigher(c.current, c.target), c.equalOrHigher)
            << c.current << " " << c.target;
    }
    // Has to come before the malformed versions below, which add errors to the log.
    EXPECT_TRUE(log().Lines().empty());
    // One part that is not a number makes both comparisons answer false, so false alone does not
    // mean the version is lower.
    EXPECT_FALSE(TBBaseVersionChecker::IsVersionHigher("1.a", "1.0"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "TBBaseVersionChecker: Exception when comparing versions: Current: 1.a Target: 1.0\n"));
    EXPECT_FALSE(TBBaseVersionChecker::IsVersionEqualOrHigher("1.0", "x"));
    EXPECT_EQ(log().Count(engine::LogType::Error, "Exception when comparing versions"), 2);

    std::vector<std::string> target, current;
    // The first version fills the first array. Both are brought to the longer length, 4 here, by
    // appending "0".
    EXPECT_EQ(TBBaseVersionChecker::GetVersionNumberArrays("1.2", target, "1.2.3.4", current), 4);
    EXPECT_THAT(target, ElementsAre("1", "2", "0", "0"));
}

TEST_F(UtilitiesTest, UrlEncodedDataReadsEscapedValuesAndRefusesMalformedPieces) {
    URLEncodedData data;
    ASSERT_TRUE(data.Load("a=1&b=x%20y&c=p+q"));
    std::string value;
    EXPECT_TRUE(data.TryGetValue("b", value));
    EXPECT_EQ(value, "x y");
    EXPECT_TRUE(data.TryGetValue("c", value));
    EXPECT_EQ(value, "p q");
    data.Set("d", "中 文&=");
    // Both %20 and + are read as a space, but a space is written as +, so the text can differ from
    // what was loaded. Other characters are escaped byte by byte in UTF-8.
    EXPECT_EQ(data.ToString(), "a=1&b=x+y&c=p+q&d=%E4%B8%AD+%E6%96%87%26%3D");

    URLEncodedData empty;
    ASSERT_TRUE(empty.Load("a="));
    EXPECT_TRUE(empty.TryGetValue("a", value));
    // An empty value counts as present, and it must overwrite the "p q" left in value.
    EXPECT_EQ(value, "");

    for (const char* bad : {"a=1&=2", "", "a=1&b", "a=1=2"}) {
        URLEncodedData broken;
        // A failed Load leaves nothing behind: neither this earlier entry nor the a=1 read before
        // the bad piece.
        broken.Set("kept", "before");
        EXPECT_FALSE(broken.Load(bad)) << bad;
        EXPECT_TRUE(broken.ToDictionary().empty()) << bad;
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Url encoded data malformed @ =2"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Url encoded data malformed @ a=1=2"));

    URLEncodedData repeated;
    ASSERT_TRUE(repeated.Load("k=1&k=2"));
    EXPECT_TRUE(repeated.TryGetValue("k", value));
    // The later value wins, with a warning rather than a failure.
    EXPECT_EQ(value, "2");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "holds the key k twice"));
}

TEST_F(UtilitiesTest, TheDeviceIsRatedByShaderLevelAndProcessorPowerOncePerProcess) {
    struct Case {
        int cores, megahertz, shaderLevel;
        DeviceQualities expected;
    };
    // The rating rests on cores * megahertz: 1 * 2499 is Low and 5 * 500 = 2500 is Middle. Shader
    // level 25 holds 8 * 1800 = 14400 at Middle, where level 50 gives High.
    const Case cases[] = {
        {8, 300, 50, DeviceQualities::Low},   {4, 800, 50, DeviceQualities::Middle},
        {8, 1800, 50, DeviceQualities::High}, {8, 1800, 25, DeviceQualities::Middle},
        {5, 500, 30, DeviceQualities::Middle}, {1, 2499, 30, DeviceQualities::Low},
    };
    for (const auto& c : cases) {
        Restart();
        SystemInfo::SetProcessorCount(c.cores);
        SystemInfo::SetProcessorFrequency(c.megahertz);
        SystemInfo::SetGraphicsShaderLevel(c.shaderLevel);
        EXPECT_EQ(QualityHelper::DeviceQuality(), c.expected) << c.cores << " x " << c.megahertz;
        // For the first row this would be 8 * 3000 = 24000, no longer Low, so an unchanged answer
        // shows that the rating was kept.
        SystemInfo::SetProcessorFrequency(3000);
        EXPECT_EQ(QualityHelper::DeviceQuality(), c.expected);  // rated once
    }
    // These messages come from different rows, so the log has to survive Restart.
    EXPECT_TRUE(log().Contains("Quality Helper : Device has old shader support, setting quality to AndroidMiddle"));
    EXPECT_TRUE(log().Contains("Quality Helper : Device processor value = 2499, setting level to AndroidLow"));
    EXPECT_TRUE(log().Contains("QUALITYHELPER : SETTING QUALITY : Low FOR DEVICE MODEL : Linux PC"));

    Restart();
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    SystemInfo::SetDeviceModel("iPhone12,1");
    EXPECT_EQ(QualityHelper::DeviceQuality(), DeviceQualities::High);
    EXPECT_EQ(QualityHelper::IPhonePlatformType("iPhone8,2"), QualityLevels::iOSLow);
    EXPECT_EQ(QualityHelper::IPhonePlatformType("iPad6,3"), QualityLevels::iOSHigh);
    EXPECT_EQ(QualityHelper::IPhonePlatformType("iPod"), QualityLevels::iOSLow);
    // Each run of digits becomes one number, whatever separates them.
    EXPECT_THAT(QualityHelper::GetIntArray("a12b3,45"), ElementsAre(12, 3, 45));
}

TEST_F(UtilitiesTest, ARandomStartHueEveryFrame) {
    auto* go = engine::GameObject::Create("Sparkles");
    auto* system = go->AddComponent<engine::ParticleSystem>();
    go->AddComponent<TBCommon::RandomParticleStartColor>();
    std::vector<engine::Color> colours;
    for (int i = 0; i < 3; ++i) {
        Step();
        colours.push_back(system->startColor());
    }
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[1], colours[2]);
    // Channels are cut down to whole bytes, not rounded: 0.96 * 255 = 244.8 becomes 244, and 0.64
    // * 255 = 163.2 becomes 163.
    for (const auto& c : colours) {
        // Saturation and brightness 0.8: the brightest channel is 0.96, the dimmest 0.64.
        EXPECT_NEAR(std::max({c.r, c.g, c.b}), 244.0f / 255.0f, 1e-6f);
        EXPECT_NEAR(std::min({c.r, c.g, c.b}), 163.0f / 255.0f, 1e-6f);
        EXPECT_EQ(c.a, 1.0f);
    }
}

}  // namespace
