#pragma once

#include <functional>
#include <string>

#include "TBFramework/common/SoundPlayer.h"
#include "app/shell/BaseScene.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/UISkipButton.h"
#include "app/minigames/Practice/CharacterPracticeManager.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

// The one scene every mini-game plays in: it has the manager prepare a run, loads the game's
// template, plays the run and, at its end or on back, returns to the main hub with the result.
class MiniGameScene : public DataManagement::BaseScene {
public:
    static constexpr const char* SceneName = "MiniGame";
    static constexpr const char* MusicPrefix = "BGM_MiniGame_";

    // Builds the scene: its camera, screen with the back button, the star bar and the scene
    // controller with its lesson utilities.
    static void Build();

    engine::Ref<Core::UIBackButton> _returnBtn;
    engine::Ref<TBCommon::SoundPlayer> _generalSoundPlayer;
    engine::Ref<Lesson::LessonUtilsHolder> _utilHolder;
    // Shown only in a review the child may skip; a confirmed second tap ends the run.
    engine::Ref<Lesson::UISkipButton> skipButton;
    static constexpr const char* SkipNotice = "再点一次跳过复习";

    bool ReadyForInteraction() const override { return _ready; }
    void SetReadyForInteraction(bool ready) override { _ready = ready; }
    Core::UIBackButton* BackButton() const override { return _returnBtn.get(); }

    void StartPlayMiniGame();
    void DoFinishLogic();
    void DoBackLogic();
    void GoToNextScene();

protected:
    void OnDestroy() override;
    void OnLoaderEvent(Core::LoaderEventType type) override;
    engine::Routine DoInitialize(std::function<void()> done) override;
    void DoStart() override;
    void DoSkipLogic() override;

private:
    static void Log(const std::string& text);
    // The practice's two mascots go back to their holders.
    void UnloadMascots();

    bool _ready = false;
    bool _leaving = false;
    bool _releaseOnCover = false;
    float _startTime = 0.0f;
    int _miniGameLessonId = 0;
    engine::Ref<Cards::CharacterPracticeManager> _characterPractice;

    ENGINE_FIELDS(_returnBtn, _generalSoundPlayer, _utilHolder, skipButton)
};

}  // namespace TB::QL::Minigame
