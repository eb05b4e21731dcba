#include <gtest/gtest.h>

#include <string>

#include "LanguageTestSupport.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageChecker.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Base {
namespace {

using engine::SystemLanguage;

class TBBaseLanguageCheckerTest : public language_test::LanguageTest {};

TEST_F(TBBaseLanguageCheckerTest, SystemLanguageAndLocaleGiveTheLanguage) {
    // The region in the locale picks the variant: English with en_NZ gives EnglishAU and with
    // en_IE EnglishGB. The system language alone never gives ChineseTraditional, so even
    // ChineseTraditional without a locale becomes ChineseSimplified. With an Unknown system
    // language the locale alone decides, and English is left when there is none.
    const struct {
        SystemLanguage system;
        const char* androidLocale;  // "" for a platform without one
        TBBaseLanguage expected;
    } cases[] = {
        {SystemLanguage::Chinese, "zh_TW", TBBaseLanguage::ChineseTraditional},
        {SystemLanguage::Chinese, "zh_HK", TBBaseLanguage::ChineseTraditional},
        {SystemLanguage::Chinese, "zh_SG_#Hant", TBBaseLanguage::ChineseTraditional},
        {SystemLanguage::Chinese, "zh_CN", TBBaseLanguage::ChineseSimplified},
        {SystemLanguage::Chinese, "", TBBaseLanguage::ChineseSimplified},
        {SystemLanguage::ChineseSimplified, "zh_TW", TBBaseLanguage::ChineseTraditional},
        {SystemLanguage::ChineseTraditional, "", TBBaseLanguage::ChineseSimplified},
        {SystemLanguage::English, "en_IE", TBBaseLanguage::EnglishGB},
        {SystemLanguage::English, "en_GB", TBBaseLanguage::EnglishGB},
        {SystemLanguage::English, "en_IN", TBBaseLanguage::EnglishGB},
        {SystemLanguage::English, "en_ZA", TBBaseLanguage::EnglishGB},
        {SystemLanguage::English, "en_SG", TBBaseLanguage::EnglishGB},
        {SystemLanguage::English, "en_NZ", TBBaseLanguage::EnglishAU},
        {SystemLanguage::English, "en_AU", TBBaseLanguage::EnglishAU},
        {SystemLanguage::English, "en_US", TBBaseLanguage::English},
        {SystemLanguage::English, "", TBBaseLanguage::English},
        {SystemLanguage::Norwegian, "nb_NO", TBBaseLanguage::Norwegian},
        {SystemLanguage::Portuguese, "", TBBaseLanguage::Portuguese},
        {SystemLanguage::Unknown, "fr_FR", TBBaseLanguage::French},
        {SystemLanguage::Unknown, "zh_TW", TBBaseLanguage::ChineseTraditional},
        {SystemLanguage::Unknown, "", TBBaseLanguage::English},
    };
    for (const auto& c : cases) {
        // An empty locale makes SetDevice switch to LinuxPlayer, so a row without one cannot see
        // the locale of the row before.
        SetDevice(c.system, c.androidLocale);
        EXPECT_EQ(TBBaseLanguageChecker::GetLanguage(), c.expected)
            << engine::ToString(c.system) << " / " << c.androidLocale;
    }
}

TEST_F(TBBaseLanguageCheckerTest, ALanguageWithoutAMemberBecomesEnglish) {
    SetDevice(SystemLanguage::Vietnamese);
    EXPECT_EQ(TBBaseLanguageChecker::GetLanguage(), TBBaseLanguage::English);
    EXPECT_TRUE(
        log().Contains("<color=magenta>TBBaseLanguageChecker</color>: Unable to parse language string. "
                       "Setting language to: English\n"));
}

TEST_F(TBBaseLanguageCheckerTest, UnreadableAndroidAnswersFallBackAndAreLogged) {
    SetDevice(SystemLanguage::English, "en_IE");
    // Read normally, en_IE would give EnglishGB; plain English here shows that the system language
    // is used without a variant.
    android::JavaLocaleStandIn::Current()->FailNext("locale service down");
    EXPECT_EQ(TBBaseLanguageChecker::GetLanguage(), TBBaseLanguage::English);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Unable to get Android locale string."));

    // Now the locale is the only source, so its failure leaves nothing but the English default,
    // reported by a different warning from the one above.
    SetDevice(SystemLanguage::Unknown, "de_DE");
    android::JavaLocaleStandIn::Current()->FailNext("locale service down");
    EXPECT_EQ(TBBaseLanguageChecker::GetLanguage(), TBBaseLanguage::English);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Unable to get Android language string."));
}

TEST_F(TBBaseLanguageCheckerTest, TheSimulatedLanguageAppliesInTheEditorOnly) {
    SetDevice(SystemLanguage::English);
    // The name is stored in lower case on purpose: the editor check below still gets Japanese from
    // it, so matching ignores case.
    engine::PlayerPrefs::SetString(TBBaseLanguageChecker::SimulatedEditorLanguageKey, "japanese");
    EXPECT_EQ(TBBaseLanguageChecker::GetLanguage(), TBBaseLanguage::English) << "not in a player build";

    // Only the platform changes; the name stored above is still there and now takes effect.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(TBBaseLanguageChecker::GetLanguage(), TBBaseLanguage::Japanese);

    engine::PlayerPrefs::SetString(TBBaseLanguageChecker::SimulatedEditorLanguageKey, "Klingon");
    EXPECT_EQ(TBBaseLanguageChecker::GetLanguage(), TBBaseLanguage::English) << "an unknown name leaves the device's";
}

}  // namespace
}  // namespace TB::Base
