/*
 * Builds two cards for a Chinese character, one from scene objects and one from UI widgets, and
 * checks their glyph, pinyin, sound button and, for the scene card, its part in a chain of
 * listeners. The fixture first writes a small dictionary, two sounds and two glyph files, then
 * wires the cards by hand, so that a later Setup finds its data. Plays are counted indirectly, by
 * playing a probe sound and seeing how far the event id has moved. Because a play is ignored while
 * the sound still runs, the tests move game time with RunFor between taps.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "../data/LearningDataFixture.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/activities/SVGAnimator.h"
#include "FlipBookFrames.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TapChecker.h"
#include "app/activities/CharacterCard.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/activities/UguiCharacterCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

using ::testing::ElementsAre;
using SVGCharacter::SVGCharacterCreator;

// The next listener of a chain: notes the game time of each start and passes on at once.
class StartClock : public Core::TapInteractListener {
public:
    // Game time in seconds, one entry per start in the order of arrival; its size therefore also
    // counts the finishes that the card passed on.
    std::vector<float> starts;

protected:
    void DoTapBehaviour() override {
        starts.push_back(engine::Time::time());
        DoMyInteractFinish();
    }
};

// "人" (id 2, drawn from the visual "人_std") and its radical (20004) sound "rén" for half a
// second; "仁" (3) has no sound. A scene card and a UI card with every part wired.
class CharacterCardTest : public LearningDataFixture {
protected:
    // The templates and data files are put in place before the cards are built, and no card is set
    // up here: each test calls Setup itself and so chooses the character.
    void SetUp() override {
        LearningDataFixture::SetUp();
        engine::Resources::RegisterPrefab(CharacterSoundPlayer::TemplatePath, &CharacterSoundPlayer::BuildTemplate);
        SVGCharacter::CharacterRenderUtility::RegisterTemplates();
        // The digit in a sound code follows the vowel that bears the tone mark: "re-2n" is shown
        // as "rén" and "re-4n" as "rèn". Ids 2 and 20004 share name and sound on purpose, so a
        // difference between them comes from the radical id alone.
        WriteDictionary({Character(2, "人", "人_std", "re-2n", 2, "人", {}, {}), Make(3, "仁", "re-4n"),
                         Make(20004, "人", "re-2n"), Make(5, "大", "da-4")});
        // Half a second is what the tap tests count on: a tap 0.2 s after the first falls inside
        // the sound, one 0.8 s after it falls behind its end. "re-4n" gets no file, so playing it
        // logs an error.
        WriteSound("QL_Tex_Char_re-2n", 0.5f);
        WriteSound("QL_Tex_Char_da-4", 0.5f);
        // Two glyphs under different names let a test tell which one a card loaded: the scene card
        // takes "人_std", the UI card "人". "仁" and "大" have none, which gives the cases where an
        // old glyph must be cleared.
        WriteGlyph("人_std", 2);
        WriteGlyph("人", 1);

        auto* scene = engine::GameObject::Create("card");
        card = scene->AddComponent<CharacterCard>();
        auto* button = engine::GameObject::Create("sound", scene->transform());
        button->AddComponent<engine::BoxCollider2D>();
        button->AddComponent<TBCommon::TBRaycastReceiver>();
        card->playSoundButton = button->AddComponent<Core::TapChecker>();
        card->pinyin = engine::GameObject::Create("pinyin", scene->transform())->AddComponent<engine::TextMesh>();
        card->_svgCharacter = engine::GameObject::Create("glyph", scene->transform())->AddComponent<SVGCharacterCreator>();
        speaker = engine::GameObject::Create("speaker", scene->transform())->AddComponent<Core::SVGAnimator>();
        auto clip = std::make_shared<Core::SVGFramesClip>();
        // The tests ask for the clip by this name with IsPlaying.
        clip->name = "talk";
        clip->Frames = Core::flipbook::Frames({"A", "B", "C", "D"});
        speaker->AddClip(clip);
        card->speaker = speaker;

        auto* ui = engine::GameObject::CreateUI("ui card");
        uiCard = ui->AddComponent<UguiCharacterCard>();
        uiCard->_playSoundButton = engine::GameObject::CreateUI("button", ui->transform())->AddComponent<engine::ui::Button>();
        uiCard->_pinyin = engine::GameObject::CreateUI("pinyin", ui->transform())->AddComponent<engine::ui::Text>();
        uiCard->_characterText = engine::GameObject::CreateUI("text", ui->transform())->AddComponent<engine::ui::Text>();
        uiCard->_characterNameText = engine::GameObject::CreateUI("name", ui->transform())->AddComponent<engine::ui::Text>();
        uiCard->_svgCharacterCreator =
            engine::GameObject::CreateUI("glyph", ui->transform())->AddComponent<SVGCharacterCreator>();
    }

    // Writes a glyph file under the name the creator looks for. Each stroke gets the same tiny
    // outline and an empty median, since the card tests look at the glyph's name and its masks,
    // not at the shape.
    void WriteGlyph(const std::string& visual, int strokes) {
        SVGCharacter::SVGCharacterData data;
        data.Character = visual;
        data.Strokes.assign(static_cast<std::size_t>(strokes), "M 0 0 Z");
        data.Medians.resize(static_cast<std::size_t>(strokes));
        WriteResource("CharacterSVGData/CharacterSVGData_" + visual + ".json", engine::Json::ToJson(data));
    }
    // The pointer starts as null, so an id for which GetCharacter fills in nothing comes back as
    // null. The caller does not own the record.
    static const Character* Lookup(int id) {
        const Character* character = nullptr;
        CharacterDictionary::GetCharacter(id, character);
        return character;
    }
    // How many pronunciations have started since the last call: each call plays one probe
    // sound, and the event ids count every sound played in between.
    int PlaysSinceLastProbe() {
        const int id = CharacterSoundPlayer::PlayPinYinSound("dà");
        // With a last probe of id 7, one tap takes 8 and this probe 9, so 9 - 7 - 1 = 1 play. The
        // first call has nothing to compare with and returns 0; tests call it once and drop the
        // result to set the baseline.
        const int plays = lastProbe < 0 ? 0 : id - lastProbe - 1;
        lastProbe = id;
        return plays;
    }

    // These point to components of the objects made in SetUp; the fixture does not delete them.
    CharacterCard* card = nullptr;
    Core::SVGAnimator* speaker = nullptr;
    UguiCharacterCard* uiCard = nullptr;
    // Negative until the first probe has been played.
    int lastProbe = -1;
};

TEST_F(CharacterCardTest, ARadicalShowsNoPinyinOnTheSceneCardButDoesOnTheUICard) {
    struct Case {
        int id;
        const char* scenePinyin;
    };
    // Both ids go through the same two cards, so the empty pinyin of the second case also shows
    // that the "rén" of the first was cleared.
    for (const Case c : {Case{2, "rén"}, Case{20004, ""}}) {
        card->Setup(c.id);
        uiCard->Setup(Lookup(c.id));
        EXPECT_EQ(card->pinyin->text(), c.scenePinyin) << c.id;
        EXPECT_EQ(uiCard->_pinyin->text(), "rén") << c.id;
        EXPECT_EQ(uiCard->_characterText->text(), "人") << c.id;
        EXPECT_EQ(uiCard->_characterNameText->text(), "人") << c.id;
    }
}

TEST_F(CharacterCardTest, TappingTheSoundButtonAgainWhileTheSoundPlaysPlaysItOnce) {
    card->Setup(2);
    card->Setup(2);  // set up again: still one handler
    PlaysSinceLastProbe();
    card->playSoundButton->OnTouch();
    EXPECT_TRUE(speaker->IsPlaying("talk"));
    RunFor(0.2f);
    // Taken just before the second tap: a restarted clip would fall back to its beginning and no
    // longer match.
    const float speakerProgress = speaker->Progress();
    card->playSoundButton->OnTouch();
    EXPECT_EQ(PlaysSinceLastProbe(), 1);
    EXPECT_FLOAT_EQ(speaker->Progress(), speakerProgress) << "a playing speaker is not restarted";

    // 0.2 + 0.6 = 0.8 s after the first tap, past the end of the half-second sound.
    RunFor(0.6f);
    card->playSoundButton->OnTouch();
    EXPECT_EQ(PlaysSinceLastProbe(), 1) << "once the sound has ended a tap plays it again";

    // Setting up twice and tapping once must give a single error; a second handler left on the
    // button would log it twice.
    card->Setup(3);
    card->Setup(3);
    card->playSoundButton->OnTouch();
    EXPECT_EQ(log().Count(engine::LogType::Error, "no pinyin re-4n"), 1);
}

TEST_F(CharacterCardTest, AsAChainStepTheCardReportsItsInteractionFinishedASecondAfterEachStart) {
    auto* next = engine::GameObject::Create("next")->AddComponent<StartClock>();
    next->playType = Core::FinishListener::PlayType::Once;
    card->finishListeners = {next};
    card->Setup(2);
    card->DoInitialize();
    PlaysSinceLastProbe();

    const float start = engine::Time::time();
    card->StartInteract(nullptr);
    RunFor(0.4f);
    // The second start comes while the first one's finish is pending and its sound still plays.
    // The sound is therefore not repeated, yet both starts are reported, at 1.0 s and at 0.4 + 1.0
    // = 1.4 s.
    card->StartInteract(nullptr);
    EXPECT_EQ(PlaysSinceLastProbe(), 1);
    RunFor(1.2f);
    ASSERT_EQ(next->starts.size(), 2u);
    EXPECT_NEAR(next->starts[0] - start, 1.0f, 0.02f);
    EXPECT_NEAR(next->starts[1] - start, 1.4f, 0.04f);

    // A break drops the finish still to come, also when the chain is built again at once.
    card->StartInteract(nullptr);
    // The break comes half way to the finish, and the next wait reaches 1.5 s after the start,
    // well past the second at which the finish was due.
    RunFor(0.5f);
    card->BreakBehaviour();
    card->DoInitialize();
    RunFor(1.0f);
    EXPECT_EQ(next->starts.size(), 2u);
}

TEST_F(CharacterCardTest, ASetupByIdTakesTheDictionaryCharacterAndAnUnknownIdEmptiesTheCard) {
    card->Setup(2);
    ASSERT_NE(card->character, nullptr);
    EXPECT_EQ(card->character->CharacterName, "人");
    ASSERT_NE(card->SVGCharacter()->Data(), nullptr);
    EXPECT_EQ(card->SVGCharacter()->Data()->Character, "人_std") << "the scene card draws the visual asset";
    EXPECT_EQ(card->SVGCharacter()->transform()->parent(), card->transform());
    RunFor(0.1f);  // the masks' turn in the generation queue
    EXPECT_TRUE(card->SVGCharacter()->StrokeMaskRoot()->activeSelf());

    // The card was filled with id 2 before, so the checks below show that an unknown id clears the
    // old character, text and glyph, and leaves the button silent.
    card->Setup(404);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "CharacterCard: card has no character of id 404"));
    EXPECT_EQ(card->character, nullptr);
    EXPECT_EQ(card->pinyin->text(), "");
    EXPECT_EQ(card->SVGCharacter()->StrokeMaskRoot(), nullptr);
    EXPECT_EQ(card->SVGCharacter()->Data(), nullptr);
    PlaysSinceLastProbe();
    card->playSoundButton->OnTouch();
    EXPECT_EQ(PlaysSinceLastProbe(), 0);

    // Fills the card again, so that the empty glyph after id 3 is a real change.
    card->Setup(2);
    RunFor(0.1f);
    EXPECT_TRUE(card->SVGCharacter()->StrokeMaskRoot()->activeSelf());
    card->Setup(3);  // "仁" has no glyph data: the glyph of "人" must not stay under its pinyin
    EXPECT_EQ(card->pinyin->text(), "rèn");
    EXPECT_EQ(card->SVGCharacter()->StrokeMaskRoot(), nullptr);
    EXPECT_EQ(card->SVGCharacter()->Data(), nullptr);

    // Hiding is a state of the card and not of the glyph: the Setup that follows loads a new
    // glyph, which has to come up hidden until the renderer is switched on again.
    card->ToggleCharacterRenderer(false);
    card->Setup(2);
    EXPECT_FALSE(card->SVGCharacter()->StrokeMaskRoot()->activeSelf()) << "a hidden glyph stays hidden";
    card->ToggleCharacterRenderer(true);
    EXPECT_TRUE(card->SVGCharacter()->StrokeMaskRoot()->activeSelf());
}

TEST_F(CharacterCardTest, TheUICardDrawsTheCharacterByNameInBlackAndItsButtonPlaysOnce) {
    uiCard->Setup(Lookup(2));
    auto* creator = uiCard->_svgCharacterCreator.get();
    ASSERT_NE(creator->Data(), nullptr);
    EXPECT_EQ(creator->Data()->Character, "人") << "the UI card draws the character's name";
    EXPECT_FLOAT_EQ(creator->CustomScale(), 0.95f);
    EXPECT_EQ(creator->CharacterColor(), engine::Color::black());
    EXPECT_EQ(creator->WritingColor(), engine::Color::black());

    uiCard->Setup(Lookup(2));
    PlaysSinceLastProbe();
    uiCard->_playSoundButton->Press();
    // Still inside the half-second sound, so the second press adds no play, even though the card
    // was set up twice.
    RunFor(0.2f);
    uiCard->_playSoundButton->Press();
    EXPECT_EQ(PlaysSinceLastProbe(), 1);

    // A null character empties texts and glyph; the same card must then be able to draw again, and
    // lose its glyph once more for a character without data.
    uiCard->RefreshVisual(nullptr);
    EXPECT_EQ(uiCard->_pinyin->text(), "");
    EXPECT_EQ(uiCard->_characterText->text(), "");
    EXPECT_EQ(creator->StrokeMaskRoot(), nullptr);
    uiCard->RefreshVisual(Lookup(2));
    RunFor(0.1f);
    EXPECT_TRUE(creator->StrokeMaskRoot()->activeSelf());
    uiCard->RefreshVisual(Lookup(5));  // "大" has no glyph data
    EXPECT_EQ(uiCard->_characterText->text(), "大");
    EXPECT_EQ(creator->StrokeMaskRoot(), nullptr);
    EXPECT_EQ(creator->Data(), nullptr);
}

}  // namespace
}  // namespace TB::QL
