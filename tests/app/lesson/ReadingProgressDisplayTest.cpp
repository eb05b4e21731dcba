#include "app/lesson/activities/ReadingProgressDisplay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KitFixture.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {
namespace {

class ReadingProgressDisplayTest : public testing::KitTest {
protected:
    engine::TextMesh* Mesh(const std::string& text) {
        auto* mesh = engine::GameObject::Create("Line")->AddComponent<engine::TextMesh>();
        mesh->SetText(text);
        return mesh;
    }

    ReadingProgressDisplay* Display(std::vector<engine::TextMesh*> meshes) {
        auto* display = engine::GameObject::Create("Karaoke")->AddComponent<ReadingProgressDisplay>();
        display->textList = std::move(meshes);
        return display;
    }

    void Play(ReadingProgressDisplay* display) {
        display->DoInitialize();
        display->StartInteract([this](Core::FinishListener*) { ++reports; });
    }

    // Runs in 10 ms frames up to `seconds` after the play.
    void RunTo(float seconds) {
        while (elapsed + 0.005f < seconds) {
            Step(0.01f);
            elapsed += 0.01f;
        }
    }

    static std::string Red(const std::string& text) { return "<color=\"#FF0000\">" + text + "</color>"; }

    int reports = 0;
    float elapsed = 0.0f;
};

// Tagged times: a character turns red in its turn and the next waits for its tag, counted over
// the whole sentence (both meshes); punctuation is coloured with the text before it but never
// waits, and the rest of a mesh stays as it was.
TEST_F(ReadingProgressDisplayTest, CharactersTurnRedAtTheirTaggedTimesAndPunctuationStays) {
    auto* first = Mesh("小鸟，");
    auto* second = Mesh("飞走了。");
    auto* display = Display({first, second});
    display->delay = 0.2f;
    display->readingTagging = ReadingTaggingAsset{{0.5f, 0.9f, 1.4f, 1.8f, 2.1f}};
    display->init();
    EXPECT_EQ(display->charList, (std::vector<std::string>{"小", "鸟", "飞", "走", "了"}));
    Play(display);

    const std::vector<std::pair<float, std::pair<std::string, std::string>>> frames = {
        {0.15f, {"小鸟，", "飞走了。"}},
        {0.25f, {Red("小") + "鸟，", "飞走了。"}},
        {0.55f, {Red("小鸟") + "，", "飞走了。"}},
        {0.95f, {Red("小鸟") + "，", Red("飞") + "走了。"}},
        {1.45f, {Red("小鸟") + "，", Red("飞走") + "了。"}},
        {1.85f, {Red("小鸟") + "，", Red("飞走了") + "。"}},
    };
    for (const auto& [at, texts] : frames) {
        RunTo(at);
        EXPECT_EQ(first->text(), texts.first) << "at " << at;
        EXPECT_EQ(second->text(), texts.second) << "at " << at;
    }
    EXPECT_EQ(reports, 0) << "the last character waits for its tag";
    RunTo(2.15f);
    EXPECT_EQ(reports, 1);
}

// Without tags the characters share the voice's length; with no voice either, or with a tagging
// asset whose list is empty, they come every defaultIntervalTime. Tags past the last one: no wait.
TEST_F(ReadingProgressDisplayTest, UntaggedReadingsSpreadOverTheVoiceOrTheDefaultInterval) {
    Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Sentence_VO", {1.2f})}}, "Voices"));
    struct Case {
        const char* what;
        std::string voice;
        std::optional<ReadingTaggingAsset> tags;
        float step;
    };
    const std::vector<Case> cases = {
        {"the voice's length over four characters", "Sentence_VO", std::nullopt, 0.3f},
        {"no voice", "", std::nullopt, 0.5f},
        {"an empty tag list", "Sentence_VO", ReadingTaggingAsset{}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* mesh = Mesh("大，小！天 地");
        auto* display = Display({mesh});
        display->voiceSentence = c.voice;
        display->readingTagging = c.tags;
        reports = 0;
        elapsed = 0.0f;
        Play(display);
        RunTo(c.step - 0.05f);
        EXPECT_EQ(mesh->text(), Red("大") + "，小！天 地");
        RunTo(c.step * 2 + 0.05f);
        EXPECT_EQ(mesh->text(), Red("大，小！天") + " 地");
        RunTo(c.step * 3 + 0.05f);
        EXPECT_EQ(mesh->text(), Red("大，小！天 地"));
        EXPECT_EQ(reports, 0);
        RunTo(c.step * 4 + 0.05f);
        EXPECT_EQ(reports, 1);
    }
}

}  // namespace
}  // namespace TB::QL::Lesson
