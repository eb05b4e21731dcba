/*
 * Checks how characters and words fetch their sounds, stroke data and pictures, and that callers
 * get an answer even when an asset is missing or late. Characters play sounds from resources
 * through a player built from a registered template. Words ask the downloader, which the tests
 * replace with one whose sounds fail at once and whose picture arrives when the test completes it.
 * Time is stepped by the fixture, so clip lengths and timeouts are checked on either side of their
 * limit.
 */
#include <gmock/gmock.h>

#include "LearningDataFixture.h"
#include "app/data/SVGCharacterDataLoader.h"
#include "app/data/CharacterSoundPlayer.h"
#include "../downloads/DownloaderStandIn.h"
#include "app/downloads/RemoteContentsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

using namespace TB::QL;

namespace {

class CharactersAndWordsTest : public LearningDataFixture {
protected:
    void SetUp() override {
        LearningDataFixture::SetUp();
        // The player is built from this template path, so it has to be registered before the first
        // sound is played.
        engine::Resources::RegisterPrefab(CharacterSoundPlayer::TemplatePath, &CharacterSoundPlayer::BuildTemplate);
    }
};

TEST_F(CharactersAndWordsTest, APronunciationPlaysForItsClipAndThenAnswersItsCaller) {
    WriteSound("QL_Tex_Char_re-2n", 0.5f);
    const Character person = Make(2, "人", "re-2n");
    bool answered = false;
    float length = 0.0f;
    const int handle = person.PlaySound(length, [&] { answered = true; });
    EXPECT_GT(handle, 0);
    EXPECT_FLOAT_EQ(length, 0.5f);
    EXPECT_TRUE(person.IsSoundPlaying());
    // After 0.3 s the clip of 0.5 s is still running; another 0.4 s makes 0.7 s, past its end.
    RunFor(0.3f);
    EXPECT_FALSE(answered);
    RunFor(0.4f);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(person.IsSoundPlaying());
    // Handles count up by one for each sound started, and "rén" is turned into the stored name
    // "re-2n" to find the clip.
    EXPECT_EQ(CharacterSoundPlayer::PlayPinYinSound("rén"), handle + 1) << "the syllable's sound by its stored name";
}

TEST_F(CharactersAndWordsTest, APronunciationWithoutASoundStillAnswersItsCaller) {
    const Character silent = Make(3, "仁", "re-4n");
    bool answered = false;
    // It starts at 9 so that the 0 below can only have been written by the call.
    float length = 9.0f;
    EXPECT_EQ(silent.PlaySound(length, [&] { answered = true; }), -1);
    EXPECT_EQ(length, 0.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no pinyin re-4n"));
    // The callback is given a moment to run, as the handle of -1 alone does not tell the caller
    // that the sound is over.
    RunFor(0.05f);
    EXPECT_TRUE(answered);
    EXPECT_EQ(CharacterSoundPlayer::PlayPinYinSound("rèn"), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "rèn not exist !"));
}

TEST_F(CharactersAndWordsTest, GlyphDataLoadsByVisualName) {
    WriteResource("CharacterSVGData/CharacterSVGData_人.json",
                  R"({"Character":"人","Strokes":["M 1 2 Z","M 3 4 Z"],"Medians":[{"Medians":[{"x":1,"y":2},{"x":5,"y":6}]},{"Medians":[]}],"OtherPartStrokes":"1,2"})");
    const auto data = Make(2, "人", "re-2n").GetSVGCharacterData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Strokes.size(), 2u);
    EXPECT_EQ(data->Medians[0].Medians[1].x, 5.0f);
    EXPECT_EQ(Make(3, "仁", "re-2n").GetSVGCharacterData(), nullptr);
    // Two entries come back although 仁 has no file, so a missing glyph keeps its place in the
    // result.
    EXPECT_EQ(SVGCharacter::SVGCharacterDataLoader::Load(std::vector<std::string>{"人", "仁"}).size(), 2u);
}

// Downloadable word content that arrives when the test says so.
class ScriptedContent : public TB::QL::testing::DownloaderStandIn {
public:
    using DownloaderStandIn::InstantiateContentsAsync;
    using DownloaderStandIn::ReleaseContent;
    engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadSoundInfo(const std::string& address) override {
        requested.push_back(address);
        engine::TaskCompletionSource<std::shared_ptr<TBCommon::SoundInfo>> failed;
        // The task has already failed when it is returned, so the caller meets the exception as
        // soon as it takes the result.
        failed.TrySetException(std::make_exception_ptr(std::runtime_error("missing")));
        return failed.GetTask();
    }
    engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address, engine::Transform*) override {
        requested.push_back(address);
        // Each request shares this one completion source, so a picture stays pending until the
        // test sets it.
        return picture.GetTask();
    }
    void ReleaseContent(engine::GameObject* instance) override { released.push_back(instance); }

    engine::TaskCompletionSource<engine::GameObject*> picture;
    std::vector<std::string> requested;
    std::vector<engine::GameObject*> released;
};

TEST_F(CharactersAndWordsTest, AWordWithoutVoiceGivesItsShortLengthAndALatePictureIsReleasedNotShown) {
    auto owned = std::make_unique<ScriptedContent>();
    // Ownership moves to the manager below; this plain pointer is kept only to script and inspect
    // the downloader while the manager holds it.
    auto* content = owned.get();
    RemoteContentsManager::SetDownloader(std::move(owned));
    Word::SetupCurrentPackageState(3, false);
    Word word;
    word.WordName = "大人";

    auto voice = word.PlaySound();
    ASSERT_TRUE(RunUntil([&] { return voice.IsCompleted(); }, 1.0f));
    // The failed load does not reach the caller as an exception: the voice ends with a length of
    // 0.2 s.
    EXPECT_FLOAT_EQ(voice.Result(), 0.2f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "load word 大人 sound fail!"));
    // Package 3 becomes the folder "Lesson Pack 03", padded to two digits.
    EXPECT_EQ(content->requested.back(),
              "Assets/QLAssets/ResourcesAddressable/CharacterAssets/WordVOAssets/Lesson Pack 03/QL_VO_大人.asset");

    auto picture = word.GetSvgAsset(nullptr);
    RunFor(7.9f, 10.0f);
    EXPECT_FALSE(picture.IsCompleted());
    // The wait gives up between 7.9 and 8.2 s and answers with null.
    RunFor(0.3f, 10.0f);
    ASSERT_TRUE(picture.IsCompleted());
    EXPECT_EQ(picture.Result(), nullptr);
    auto* late = engine::GameObject::Create("Words_大人");
    // The picture arrives when its caller has already been given null, so nobody else would free
    // it and the word has to release it itself.
    content->picture.TrySetResult(late);
    RunFor(0.1f);
    EXPECT_EQ(content->released, std::vector<engine::GameObject*>{late});
}

TEST_F(CharactersAndWordsTest, APictureInTimeIsHandedToTheCaller) {
    auto owned = std::make_unique<ScriptedContent>();
    auto* content = owned.get();
    RemoteContentsManager::SetDownloader(std::move(owned));
    Word::SetupCurrentPackageState(0, true);
    Word word;
    word.WordName = "一个";
    auto picture = word.GetSvgAsset(nullptr);
    RunFor(1.0f);
    auto* ready = engine::GameObject::Create("Words_一个");
    content->picture.TrySetResult(ready);
    ASSERT_TRUE(RunUntil([&] { return picture.IsCompleted(); }, 1.0f));
    EXPECT_EQ(picture.Result(), ready);
    // With the flag set, the folder is the fixed "Lesson Pack In ipa" and the package number is
    // not part of the path.
    EXPECT_EQ(content->requested.back(),
              "Assets/QLAssets/ResourcesAddressable/CharacterAssets/WordVisualAssets/Lesson Pack In ipa/Words_一个.prefab");
    // A picture that came in time now belongs to the caller, so releasing it here would take it
    // away while it is in use.
    EXPECT_TRUE(content->released.empty());
}

}  // namespace
