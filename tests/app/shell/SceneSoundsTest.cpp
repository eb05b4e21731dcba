/*
 * Plays sounds by the names the shell's code uses, so that a name with no shipped sound behind it
 * fails here instead of staying silent in the app. The first test places a scene's sounds and
 * plays them through the general player. The second registers templates, instantiates their
 * prefabs and plays each name through the player that prefab carries. A result of 0 or more counts
 * as played; -1 is what an unknown name gives.
 */
#include "app/shell/SceneSounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../TBFramework/common/ShippedSounds.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Buttons/UISimpleButton.h"
#include "app/shell/LearningTask/CrystalController.h"
#include "app/shell/LearningTask/GiftBox.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/LearningTask/LessonTaskUI.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "app/shell/LearningTask/TaskFinishStar.h"
#include "app/shell/Limits/LimitsTemplates.h"
#include "app/shell/Limits/TimeLimitManager.h"
#include "app/shell/SimpleAnimal/SimpleAnimalController.h"
#include "app/shell/SimpleAnimal/SimpleAnimalView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using Common::GeneralSoundPlayer;

// Every sound the shell plays by name is in the shipped lists of the player it plays through.
class SceneSoundsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first so that the sounds are copied into the content folder of the
        // test that is running.
        EngineTest::SetUp();
        sound_test::CopyShippedSounds(contentPath());
    }
    // A null player ends only this helper, not the calling test, which then goes on to its next
    // prefab. A name that fails to play is reported and the remaining names are still tried.
    static void ExpectPlays(const engine::Ref<TBCommon::SoundPlayer>& player, const std::vector<std::string>& names) {
        ASSERT_NE(player, nullptr);
        for (const auto& name : names) EXPECT_GE(player->Play(name), 0) << name;
    }
};

TEST_F(SceneSoundsTest, AScenesFrontEndPlaysTheShellsSoundsAndTheScenesOwn) {
    // Shows that the general player starts out without this sound, so the successes below come
    // from the call to Place.
    ASSERT_EQ(GeneralSoundPlayer::PlaySound(UISimpleButton::TapSound), -1) << "no scene placed its sounds yet";
    auto* front = SceneSounds::Place("StartScene", {SceneSounds::StartSceneList});
    EXPECT_EQ(front->gameObject()->name(), "StartSceneSoundPlayer");
    ASSERT_EQ(GeneralSoundPlayer::Registered().size(), 1u);
    // Names taken from constants follow a change in the code, but those written out as text have
    // to be kept in step by hand.
    for (const std::string name : {UISimpleButton::TapSound, UIBackButton::TapSound, UIBackButton::ConfirmSound,
                                   "QL_VO_LoginHint", "Sub02", "Task03", "Task05", "Task07", "QL_VO_ReadingBlock_Popup",
                                   LearningTask::UI::LessonTaskUI::AllDoneVO, LearningTask::CrystalController::_flySfx,
                                   LearningTask::CrystalController::_shineSfx, "QL_SFX_NuboSlideDown", "QL_SFX_NuboHitBox",
                                   "QL_SFX_EnterHUB"}) {
        EXPECT_GE(GeneralSoundPlayer::PlaySound(name), 0) << name;
    }
    // The task jump waits as long as its hint voice lasts before it loads the scene.
    EXPECT_GT(GeneralSoundPlayer::GetSoundDuration("Task03"), 1.0f);
    EXPECT_FALSE(front->SingleSoundPlayer()->playMusic);
}

TEST_F(SceneSoundsTest, TheCelebrationTheTaskStarTheTimeLimitAndTheAnimalsPlayTheirOwnSounds) {
    using namespace LearningTask;
    // The templates have to be registered before the LoadPrefab calls below, which find them by
    // path.
    UI::LearningTaskTemplates::Register();
    LimitsTemplates::Register();
    SimpleAnimal::SimpleAnimalController::RegisterTemplates();

    auto* celebration = engine::Resources::LoadPrefab(LessonTask::UIPath)->Instantiate()->GetComponent<UI::LessonTaskUI>();
    std::vector<std::string> names{UI::GiftBox::BoxSlideInSFX,        UI::GiftBox::BoxBounceSFX,
                                   UI::GiftBox::StarFlySFX,           UI::GiftBox::NormalStarCompleteSFX,
                                   UI::GiftBox::FinalStarCompleteSFX, UI::GiftBox::OpenBoxSFX,
                                   UI::LessonTaskUI::AllDoneVO,       UI::LessonTaskUI::CelebrateMusic,
                                   UI::LessonTaskUI::GiftAppearSFX,   UI::LessonTaskUI::NextTaskBoardAppearSFX};
    // Five kinds, each with two values of firstLesson and two of lastTask, add 5 x 2 x 2 = 20 hint
    // voices to the ten names above. The same voice may come up twice, which only plays it again.
    // The bound is a plain number, so a further kind goes unchecked until it is raised.
    for (int kind = 0; kind < 5; ++kind) {
        for (const bool firstLesson : {false, true})
            for (const bool lastTask : {false, true})
                names.push_back(UI::LessonTaskUI::GetHintVO(static_cast<LessonTaskType>(kind), firstLesson, lastTask));
    }
    ExpectPlays(celebration->soundPlayer, names);

    auto* star = engine::Resources::LoadPrefab(UI::TaskFinishStar::TemplatePath)->Instantiate()->GetComponent<UI::TaskFinishStar>();
    ExpectPlays(star->soundPlayer, {UI::TaskFinishStar::StarAppearSFX, UI::TaskFinishStar::StarStopSFX});

    auto* limit = engine::Resources::LoadPrefab(LimitsTemplates::TimeLimitPath)->Instantiate()->GetComponent<TimeLimitManager>();
    // The voice's name is read from the instance, so what is tested is the value this prefab
    // really carries.
    ExpectPlays(limit->NoticeSoundPlayer, {limit->NoticeVO});

    // The view is searched for among the children here, while the other prefabs have the component
    // they are asked for on their root.
    auto* animal = engine::Resources::LoadPrefab(SimpleAnimal::SimpleAnimalController::ClickableTemplatePath)
                       ->Instantiate()
                       ->GetComponentInChildren<SimpleAnimal::SimpleAnimalView>();
    std::vector<std::string> cheers;
    // Types 0 to 8 are cast from the loop counter, so an animal added after them needs a higher
    // bound to have its cheer checked.
    for (int type = 0; type < 9; ++type) cheers.push_back(SimpleAnimal::SimpleAnimalView::CheerVoice(static_cast<SimpleAnimal::SimpleAnimalType>(type)));
    ExpectPlays(animal->_animalSoundPlayer, cheers);
}

}  // namespace
}  // namespace TB::QL::Core
