#include <gtest/gtest.h>

#include <string>

#include "android/AndroidJavaClass.h"
#include "android/JavaLocaleStandIn.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::AndroidJavaClass;
using android::AndroidJavaException;
using android::JavaLocaleStandIn;

class JavaLocaleStandInTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
    static std::string DefaultLocale() {
        return AndroidJavaClass("java.util.Locale").CallStatic<std::string>("getDefault");
    }
    // The argument is the locale the name is written in, which is why zh_TW_#Hant reads "Chinese"
    // and not a Chinese word.
    static std::string DisplayLanguage() {
        return AndroidJavaClass("java.util.Locale").CallStatic<std::string>("getDisplayLanguage", "en_US");
    }
};

TEST_F(JavaLocaleStandInTest, AnswersTheScriptedDefaultLocaleAndItsLanguageInEnglish) {
    ASSERT_TRUE(JavaLocaleStandIn::Current()) << "registered with the default stand-ins";
    EXPECT_EQ(DefaultLocale(), "en_US");
    EXPECT_EQ(DisplayLanguage(), "English");

    // `in` is the old code Java uses for Indonesian. An unknown language falls back to its code,
    // so xx_YY gives "xx".
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"zh_TW_#Hant", "Chinese"}, {"nb_NO", "Norwegian Bokmål"}, {"in_ID", "Indonesian"}, {"xx_YY", "xx"}, {"", ""}};
    for (const auto& c : cases) {
        JavaLocaleStandIn::Current()->SetDefaultLocale(c.locale);
        EXPECT_EQ(DefaultLocale(), c.locale);
        EXPECT_EQ(DisplayLanguage(), c.language) << c.locale;
    }
}

TEST_F(JavaLocaleStandInTest, FailsOnceWhenScriptedAndRefusesUnknownCalls) {
    // The scripted failure is used up by one call: the first getDefault throws and the second
    // answers normally.
    JavaLocaleStandIn::Current()->FailNext("no locale");
    EXPECT_THROW(DefaultLocale(), AndroidJavaException);
    EXPECT_EQ(DefaultLocale(), "en_US");
    EXPECT_THROW(AndroidJavaClass("java.util.Locale").CallStatic<std::string>("getDisplayLanguage"),
                 AndroidJavaException)
        << "the display locale is required";
    EXPECT_THROW(AndroidJavaClass("java.util.Locale").CallStatic<std::string>("getCountry"), AndroidJavaException);
}

}  // namespace
