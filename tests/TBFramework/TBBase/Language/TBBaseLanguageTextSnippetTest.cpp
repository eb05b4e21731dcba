/*
 * Exercises text snippets that replace their own text, used as a lookup key, with the translation
 * from their module's language file. The fixture writes small .po resources for two modules, and
 * each test then loads modules through Manager() and steps frames so that Start and the loaded
 * event can run. Whether the snippet starts before or after its module is loaded decides which of
 * the two triggers the lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "LanguageTestSupport.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::Base {
namespace {

// Modules derive their own snippet that only answers its key.
class TestModuleSnippet : public TBBaseLanguageTextSnippet {
protected:
    std::string GetModuleKey() const override { return "TBTest"; }
};

// Builds one .po entry without escaping, so key and text must not contain quotes or backslashes.
std::string Entry(const std::string& key, const std::string& text) {
    return "msgid \"" + key + "\"\nmsgstr \"" + text + "\"\n";
}

class TBBaseLanguageTextSnippetTest : public language_test::LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        SetDevice(engine::SystemLanguage::Chinese);
        // The entry keyed by the translation of Yes makes a repeated lookup visible: Yes becomes
        // 是, and a second pass turns 是 into 对.
        WriteResource("TBTest/Language/ChineseSimplified.po",
                      Entry("Yes", "是") + Entry("No", "否") + Entry("是", "对"));
        // Gives No a different text from the standard file, so a test can tell which of the two
        // folders answered.
        WriteResource("TBTest/LanguageCustom/ChineseSimplified.po", Entry("No", "不要"));
        // Shares the key Yes with TBTest but has another text, so a snippet that reacted to the
        // wrong module would show 好.
        WriteResource("TBOther/Language/ChineseSimplified.po", Entry("Yes", "好"));
    }
    // The settings are applied before the first frame, because Start already acts on them. The
    // object belongs to the engine; the returned pointer is valid until that object is destroyed.
    TestModuleSnippet* MakeSnippet(const std::string& text, bool autoLocalize = true, bool isCustom = false) {
        auto* snippet = engine::GameObject::Create("Label")->AddComponent<TestModuleSnippet>();
        snippet->SetText(text);
        snippet->SetAutoLocalize(autoLocalize);
        snippet->SetIsCustomLocalization(isCustom);
        return snippet;  // starts with the next frame
    }
};

TEST_F(TBBaseLanguageTextSnippetTest, LocalisesWhenItsModuleArrivesAndOnlyThen) {
    auto* snippet = MakeSnippet("Yes");
    auto* custom = MakeSnippet("No", true, true);
    Step();  // Start
    EXPECT_EQ(snippet->text(), "Yes");

    Manager().LoadModuleLanguage("TBOther");
    ASSERT_TRUE(RunUntilLoaded("TBOther"));
    EXPECT_EQ(snippet->text(), "Yes") << "another module's texts";

    Manager().LoadModuleLanguage("TBTest");
    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    EXPECT_EQ(snippet->text(), "是");
    EXPECT_EQ(custom->text(), "不要");
}

TEST_F(TBBaseLanguageTextSnippetTest, LocalisesAtStartWhenItsModuleIsAlreadyLoaded) {
    Manager().LoadModuleLanguage("TBTest");
    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    auto* snippet = MakeSnippet("No");
    auto* manual = MakeSnippet("Yes", false);
    Step();
    EXPECT_EQ(snippet->text(), "否");
    EXPECT_EQ(manual->text(), "Yes") << "without autoLocalize it waits to be asked";
    manual->Localize();
    EXPECT_EQ(manual->text(), "是");
    manual->Localize();
    EXPECT_EQ(manual->text(), "对") << "a second pass looks up the translated text";
}

// A snippet on a UI text's object puts the localised text on screen, for every module alike.
TEST_F(TBBaseLanguageTextSnippetTest, ShowsTheLocalisedTextInTheUITextOfItsObject) {
    auto* object = engine::GameObject::CreateUI("Label");
    auto* label = object->AddComponent<engine::ui::Text>();
    label->SetText("Yes");
    // The snippet's own text is the lookup key; the label starts with the same word, so only a
    // write by the snippet can change it.
    object->AddComponent<TestModuleSnippet>()->SetText("Yes");
    Step();
    Manager().LoadModuleLanguage("TBTest");
    ASSERT_TRUE(RunUntilLoaded("TBTest"));
    EXPECT_EQ(label->text(), "是");
}

TEST_F(TBBaseLanguageTextSnippetTest, SubscribesOnceAndUnsubscribesWhenDestroyed) {
    // Counts are compared with this baseline because other subscribers may already be registered.
    const int before = Manager().OnModuleLanguageLoaded.Count();
    auto* snippet = MakeSnippet("Yes");
    Step();
    EXPECT_EQ(Manager().OnModuleLanguageLoaded.Count(), before + 1);
    // Without the unsubscription the event would keep a handler for a destroyed snippet.
    engine::DestroyImmediate(snippet->gameObject());
    EXPECT_EQ(Manager().OnModuleLanguageLoaded.Count(), before);
}

}  // namespace
}  // namespace TB::Base
