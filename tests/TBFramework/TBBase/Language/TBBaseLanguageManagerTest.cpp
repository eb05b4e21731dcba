/*
 * Exercises the language manager from choosing the app's language to answering text lookups. The
 * language is chosen when the manager is first used, so the build data and the device must be set
 * before the first Manager() call, and a test needing another language has to call Restart.
 * Modules are then loaded by key over several frames, with a callback and an event at the end, and
 * lookups answer the source text whenever no translation is found. The second fixture runs the
 * same path on the shipped TBBase texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LanguageTestSupport.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageFileParser.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/FileText.h"

namespace TB::Base {
namespace {

using engine::SystemLanguage;

// Starts the manager's own log messages; Logged puts it in front, so a similar message from
// another class does not match.
constexpr const char* Tag = "<color=magenta>TBBaseLanguageManager</color>: ";

std::string Entry(const std::string& key, const std::string& text) {
    return "msgid \"" + key + "\"\nmsgstr \"" + text + "\"\n";
}

class TBBaseLanguageManagerTest : public language_test::LanguageTest {
protected:
    // Sets the device before any test body touches Manager(), because a later change would no
    // longer affect the chosen language.
    void SetUp() override {
        LanguageTest::SetUp();
        SetDevice(SystemLanguage::Chinese);  // ChineseSimplified, supported by the build
    }
    // "Cancel" has a different text in the main and the custom table, while "Yes" is only in the
    // main one, so a lookup shows which table answered and whether it fell back.
    void WriteTestModule() {
        WriteResource("TBTest/Language/English.po", Entry("Yes", "Yes") + Entry("Cancel", "Cancel"));
        WriteResource("TBTest/Language/ChineseSimplified.po", Entry("Yes", "是") + Entry("Cancel", "取消"));
        WriteResource("TBTest/LanguageCustom/ChineseSimplified.po", Entry("Cancel", "算了"));
    }
    bool Logged(const std::string& message) { return log().Contains(Tag + message); }
};

TEST_F(TBBaseLanguageManagerTest, TheLanguageIsDecidedOnceFromTheDeviceAndTheSupportedLanguages) {
    const struct {
        SystemLanguage system;
        const char* locale;
        std::vector<std::string> supported;
        const char* defaultLanguage;
        // The language the device alone would give. Where it differs from expected, the build does
        // not support it and the switch to the default must be logged.
        const char* deviceLanguage;
        TBBaseLanguage expected;
    } cases[] = {
        {SystemLanguage::Chinese,
         "zh_TW",
         {"ChineseSimplified", "ChineseTraditional"},
         "English",
         "ChineseTraditional",
         TBBaseLanguage::ChineseTraditional},
        {SystemLanguage::Chinese,
         "zh_CN",
         {"ChineseSimplified", "ChineseTraditional"},
         "English",
         "ChineseSimplified",
         TBBaseLanguage::ChineseSimplified},
        {SystemLanguage::English, "en_IE", {"English", "EnglishGB"}, "English", "EnglishGB", TBBaseLanguage::EnglishGB},
        {SystemLanguage::English, "en_NZ", {"English", "EnglishAU"}, "English", "EnglishAU", TBBaseLanguage::EnglishAU},
        {SystemLanguage::English, "en_US", {"English"}, "ChineseSimplified", "English", TBBaseLanguage::English},
        // Unsupported: the build's default language, not English.
        {SystemLanguage::English,
         "en_IE",
         {"English", "ChineseSimplified"},
         "ChineseSimplified",
         "EnglishGB",
         TBBaseLanguage::ChineseSimplified},
        {SystemLanguage::Norwegian,
         "",
         {"ChineseSimplified", "English"},
         "chinesesimplified",
         "Norwegian",
         TBBaseLanguage::ChineseSimplified},
    };
    for (const auto& c : cases) {
        // Drops the manager of the previous row; without this, the first row's language would stay
        // for all the others.
        Restart();
        WriteBuild("GooglePlay", c.defaultLanguage, c.supported);
        SetDevice(c.system, c.locale);
        // Cleared just before the manager is created, so that the messages checked below come from
        // this row alone.
        log().Clear();
        const auto& manager = Manager();
        const std::string label = std::string(engine::ToString(c.system)) + " / " + c.locale;
        EXPECT_EQ(manager.Language(), c.expected) << label;
        EXPECT_TRUE(Logged("Initializing")) << label;
        // For en_IE without EnglishGB support, EnglishGB differs from ChineseSimplified and a
        // switch is expected, even though plain English is supported. In the en_US row the
        // device's English is supported, so the differing default plays no part.
        const bool switched = std::string(c.deviceLanguage) != ToString(c.expected);
        EXPECT_EQ(Logged(std::string(c.deviceLanguage) + " is not supported, switching to Default Language"), switched)
            << label;
        EXPECT_TRUE(Logged(std::string("Language is set to ") + ToString(c.expected))) << label;
        EXPECT_EQ(manager.IsCurrentLanguageChinese(),
                  c.expected == TBBaseLanguage::ChineseSimplified || c.expected == TBBaseLanguage::ChineseTraditional);
        // Holds because the rows expect only Chinese and English languages; EnglishGB and
        // EnglishAU count as English too. A row expecting, say, French would need a different
        // check.
        EXPECT_EQ(manager.IsCurrentLanguageEnglish(), !manager.IsCurrentLanguageChinese());
        EXPECT_EQ(&Manager(), &manager) << "decided once";
    }
}

TEST_F(TBBaseLanguageManagerTest, LoadsAModuleOnceAndAnswersItsTexts) {
    WriteTestModule();
    std::vector<std::string> raised;
    // The event is shared by all modules and carries the module key, so the checks below count
    // only "TBTest".
    Manager().OnModuleLanguageLoaded.Add([&](std::string key) { raised.push_back(key); });
    int calls = 0;
    Manager().LoadModuleLanguage("TBTest", [&] { ++calls; });
    EXPECT_TRUE(Logged("Loading language files for module with key TBTest"));
    // The call only starts the reading; nothing is available until frames have been stepped.
    EXPECT_FALSE(Manager().IsModuleLanguageLoaded("TBTest"));
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Yes"), "Yes") << "source text while reading";

    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "TBTest"), 1);
    EXPECT_TRUE(Logged("Language files loaded for module with key TBTest for ChineseSimplified"));
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Yes"), "是");
    // A key missing from a loaded table is answered with itself, just as during the reading.
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Not translated"), "Not translated");
    EXPECT_TRUE(Manager().IsModuleLanguage("TBTest", TBBaseLanguage::ChineseSimplified));
    EXPECT_TRUE(Manager().IsModuleLanguageSupported("TBTest"));

    int again = 0;
    Manager().LoadModuleLanguage("TBTest", [&] { ++again; });
    EXPECT_EQ(again, 1) << "already loaded: the callback runs at once";
    // Leaves time for a wrongly started second reading to finish and show up in the counts.
    RunFor(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "TBTest"), 1) << "tables are never reloaded";
}

// A request for a module already being read joins that reading and replaces the waiting callback,
// so a caller cannot count on its callback if another may ask for the same module meanwhile. The
// event is what reaches every listener.
TEST_F(TBBaseLanguageManagerTest, OfTwoRequestsWhileReadingOnlyTheSecondCallbackRuns) {
    WriteTestModule();
    int first = 0, second = 0;
    Manager().LoadModuleLanguage("TBTest", [&] { ++first; });
    // Lets a frame pass so that the second request meets a reading already under way.
    Step();
    Manager().LoadModuleLanguage("TBTest", [&] { ++second; });
    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    RunFor(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(log().Count("Language files loaded for module with key TBTest"), 1) << "one reading";
}

TEST_F(TBBaseLanguageManagerTest, AMissingMainFileFallsBackToEnglish) {
    // The English text differs from its key, so "Cancel please" can only come from this file and
    // not from the source text fallback.
    WriteResource("TBTest/Language/English.po", Entry("Cancel", "Cancel please"));
    WriteResource("TBTest/LanguageCustom/ChineseSimplified.po", Entry("Cancel", "算了"));
    int calls = 0;
    Manager().LoadModuleLanguage("TBTest", [&] { ++calls; });
    // Loaded becomes true only after the second, English reading; the failed Chinese one does not
    // count. The extra half second would expose a second run of the callback.
    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    RunFor(0.5f);
    EXPECT_EQ(calls, 1) << "the callback waits for the English reading";
    EXPECT_TRUE(Logged("No language files loaded for module with key TBTest for ChineseSimplified"));
    EXPECT_TRUE(Logged("Language files loaded for module with key TBTest for English"));
    EXPECT_TRUE(Manager().IsModuleLanguage("TBTest", TBBaseLanguage::English));
    // Supported compares the module's language with the app's, so a module that fell back is
    // loaded and yet not supported.
    EXPECT_FALSE(Manager().IsModuleLanguageSupported("TBTest")) << "English texts in a Chinese app";
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Cancel", true), "Cancel please")
        << "the Chinese custom file goes with its missing main file";
}

// When the English main file is missing too, the fallback ends there: the module counts as loaded
// in English, the callback runs and lookups give the source text. Code waiting for the module is
// therefore not left hanging.
TEST_F(TBBaseLanguageManagerTest, WithoutEnglishFilesTheModuleIsLoadedWithEmptyTables) {
    int calls = 0;
    Manager().LoadModuleLanguage("TBTest", [&] { ++calls; });
    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Manager().IsModuleLanguage("TBTest", TBBaseLanguage::English));
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Yes", true), "Yes");
}

TEST_F(TBBaseLanguageManagerTest, ALookupOfAModuleNeverLoadedAnswersTheSourceText) {
    // A lookup does not start a reading, so the module stays not loaded afterwards.
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBNever", "Hello"), "Hello");
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBNever", "Hello", true), "Hello");
    EXPECT_FALSE(Manager().IsModuleLanguageLoaded("TBNever"));
    EXPECT_FALSE(Manager().IsModuleLanguageSupported("TBNever"));
}

TEST_F(TBBaseLanguageManagerTest, CustomTextsWinForCustomLookupsAndWhenTheGameOverrides) {
    WriteTestModule();
    Manager().LoadModuleLanguage("TBTest");
    ASSERT_TRUE(RunUntilLoaded("TBTest"));

    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Cancel"), "取消");
    // The third argument asks for the custom table first, for this one lookup; "Cancel" is found
    // there, and "Yes" below falls through to the main table.
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Cancel", true), "算了");
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Yes", true), "是") << "a custom table without it falls back";
    // Asking for a custom text does not count as the game overriding, so the message must not have
    // appeared yet.
    EXPECT_FALSE(Logged("Project force override language"));

    // From here plain lookups try the custom table first as well. No reload is needed, since both
    // tables were read together, and switching back below takes effect at once.
    Manager().ToggleIsGameAllowToOverrideLocalization(true);
    EXPECT_TRUE(Logged("game is allowed to override localization."));
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Cancel"), "算了");
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Yes"), "是");
    // Two lookups were made since the switch, one answered by each table, and both logged the
    // message.
    EXPECT_EQ(log().Count(std::string(Tag) + "Project force override language"), 2) << "on every lookup";

    Manager().ToggleIsGameAllowToOverrideLocalization(false);
    EXPECT_TRUE(Logged("game is not allowed to override localization."));
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBTest", "Cancel"), "取消");
}

TEST_F(TBBaseLanguageManagerTest, HandlersOfDestroyedObjectsAreDroppedBeforeTheEventIsRaised) {
    WriteTestModule();
    auto* listener = engine::GameObject::Create("Listener");
    int heard = 0;
    // Binding the handler to the listener ties its lifetime to that object, so nobody has to
    // remove it by hand.
    Manager().OnModuleLanguageLoaded.Add(
        engine::Event<std::string>::Handler(listener, [&](const std::string&) { ++heard; }));
    // Taken while the listener still exists. Comparing with this count minus one keeps the check
    // right whatever other handlers the event holds.
    const int handlers = Manager().OnModuleLanguageLoaded.Count();
    engine::DestroyImmediate(listener);
    Manager().LoadModuleLanguage("TBTest");
    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Manager().OnModuleLanguageLoaded.Count(), handlers - 1);
}

// The framework's own texts as shipped: the root loads them itself as it starts.
class TBBaseLanguageShippedTextsTest : public language_test::LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        // Tests here run on copies of the real files, so a change to the shipped wording can make
        // them fail.
        CopyShippedResources("TBBase");
    }
    // Reads from the source tree, not from the test's content, and expects a clean parse. The
    // check for an empty table matters because a loop over no keys would pass without checking
    // anything.
    static TBBaseLanguageFileParser::Table ParseShipped(const std::string& path) {
        const std::string text = engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/" + path);
        TBBaseLanguageFileParser::Table table;
        std::vector<TBBaseLanguageFileParser::Problem> problems;
        TBBaseLanguageFileParser::Parse(text, table, problems);
        EXPECT_TRUE(problems.empty()) << path;
        EXPECT_FALSE(table.empty()) << path;
        return table;
    }
    // The framework's own texts, as its start asks for them.
    bool LoadFrameworkTexts() {
        Manager().LoadModuleLanguage("TBBase");
        return RunUntilLoaded("TBBase");
    }
    // Only the keys can be compared between languages, since the texts differ by design.
    static std::set<std::string> Keys(const TBBaseLanguageFileParser::Table& table) {
        std::set<std::string> keys;
        for (const auto& [key, text] : table) keys.insert(key);
        return keys;
    }
};

TEST_F(TBBaseLanguageShippedTextsTest, EveryLanguageFileHasEveryEnglishText) {
    const auto english = ParseShipped("TBBase/Language/English.po");
    // Equal sets catch both a text missing in Chinese and a leftover key that English no longer
    // has.
    EXPECT_EQ(Keys(ParseShipped("TBBase/Language/ChineseSimplified.po")), Keys(english));
    // These files replace only some texts and the main table answers the rest, so their keys need
    // only be among the English ones. A key outside that set would replace nothing in the main
    // table.
    for (const char* variant :
         {"TBBase/Language/PlatformSpecific/GooglePlay/ChineseSimplified.po", "TBBase/LanguageCustom/English.po"}) {
        for (const auto& key : Keys(ParseShipped(variant)))
            EXPECT_TRUE(english.contains(key)) << variant << ": " << key;
    }
}

TEST_F(TBBaseLanguageShippedTextsTest, AChineseDeviceOnGooglePlayGetsTheChannelsWording) {
    // No locale is given, so the engine platform is LinuxPlayer; the GooglePlay wording is chosen
    // by the platform in the build data, not by the device.
    SetDevice(SystemLanguage::ChineseSimplified);
    ASSERT_TRUE(LoadFrameworkTexts());
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBBase", "Yes"), "是");
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBBase", "Try Again"), "重试");
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBBase", "A new version is available. Do you want to update now?"),
              "应用商店中有新版本。要现在更新吗？");
    // Repeated keys and bad escapes are logged as errors by the reader, so zero means that the
    // shipped files were read without a problem.
    EXPECT_EQ(log().Count(engine::LogType::Error, "TBBaseLanguageFileReader"), 0);
}

TEST_F(TBBaseLanguageShippedTextsTest, OtherChannelsGetTheMainWordingAndTheAppsCustomTextWhenItOverrides) {
    // Replaces the GooglePlay build written in SetUp before the manager exists. The device is the
    // same as in the test above, so the different wording comes from the platform alone.
    WriteBuild("AppStore");
    SetDevice(SystemLanguage::ChineseSimplified);
    ASSERT_TRUE(LoadFrameworkTexts());
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBBase", "A new version is available. Do you want to update now?"),
              "有新版本可用。要现在更新吗？");

    // The language is already fixed as ChineseSimplified, so the English half of the test needs a
    // new manager.
    Restart();
    WriteBuild("AppStore");
    SetDevice(SystemLanguage::English);
    ASSERT_TRUE(LoadFrameworkTexts());
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBBase", "Play Offline"), "Play Offline");
    // The custom file was read with the main one, so the same key changes its answer without
    // loading again.
    Manager().ToggleIsGameAllowToOverrideLocalization(true);
    EXPECT_EQ(Manager().GetModuleLocalizedText("TBBase", "Play Offline"), "Play Without Internet");
}

}  // namespace
}  // namespace TB::Base
