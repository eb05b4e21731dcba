#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/activities/ActivityManager.h"
#include "app/activities/MoveBehaviour.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/EndFlagActivity.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson::Challenge {

// The result board of a challenge: three stars that fill, a crown that rises, the new-record
// badge, a light and the replay and exit buttons (content).
class ChallengeResultBoard : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> crown;
    engine::Ref<engine::GameObject> newRecord;
    std::vector<engine::Ref<engine::Transform>> stars;
    engine::Ref<engine::GameObject> resultBG;
    engine::Ref<Core::TapChecker> buttonBackToReviewTime;
    engine::Ref<Core::TapChecker> buttonBackToMainHub;
    engine::Ref<engine::GameObject> light;
    float resultBGOriginPositionY = -12.0f;
    float resultBGDisplayPositionY = 0.0f;

private:
    ENGINE_FIELDS(crown, newRecord, stars, resultBG, buttonBackToReviewTime, buttonBackToMainHub, light, resultBGOriginPositionY,
                  resultBGDisplayPositionY)
};

// What the ending shows for a final score.
struct ChallengeOutcome {
    int level = 0;                         // the ending voice, 0..4
    std::array<float, 3> starScale{};      // vertical scale each star is filled to
    std::array<bool, 3> fullStar{};
    bool crown = false;
    bool success = false;                  // the celebration
    int digitsEnd = 0;                     // what the digits count down to
};

// The end of a challenge: the score is counted down into three stars (four points each) and the
// crown (the last three), with the celebration from a second star share on, the new-record badge
// when the best score was beaten, and replay (back to review time) or exit. Marks the lesson done
// as it starts. The content's behaviours show what happens: a filling effect per star, an effect
// per full star, the middle and complete effects after the third, the badge's and the buttons'
// show behaviours, and the buttons' move in (centred, or to the right on success). Main thread only.
class ChallengeEndingSection : public EndFlagActivity {
public:
    static constexpr const char* Name = "ChallengeEndingSection";
    static constexpr float StarPoints = 4.0f;
    static constexpr float CrownHeight = 1.432f;

    engine::Ref<ChallengeScoreHandler> scoreHandler;
    engine::Ref<ChallengeResultBoard> _resultBoard;
    engine::Ref<Core::ActivityManager> manager;
    // One ending voice per level 0..4, played by name.
    std::vector<std::string> playEndingVO;
    bool highScore = false;
    bool flagSwitch = true;
    engine::Ref<engine::Transform> flag;
    std::vector<engine::Ref<Core::PlayEffectBehaviour>> playScalerEffects;
    std::vector<engine::Ref<Core::PlayEffectBehaviour>> starEffects;
    engine::Ref<Core::PlayEffectBehaviour> playMiddleEffect;
    engine::Ref<Core::PlayEffectBehaviour> playCompleteEffect;
    engine::Ref<Core::ShowUIBehaviour> showNewRecord;
    engine::Ref<Core::ShowUIBehaviour> showBackButton;
    engine::Ref<Core::ShowUIBehaviour> showExitButton;
    engine::Ref<Core::MoveBehaviour> moveBackBtnCenter;
    engine::Ref<Core::MoveBehaviour> moveBackButtonRight;
    std::function<void()> sectionEndCallBack;

    ChallengeEndingSection() { MyName = Name; }

    bool CanInteraction() const { return _canInteraction; }
    Core::TapChecker* GetReplayTapChecker() const;
    Core::TapChecker* GetExitTapChecker() const;
    void StopRotate() { flagSwitch = false; }

    static ChallengeOutcome Outcome(int score);
    static int Level(int score);

    void DoFinish() override;

protected:
    void Initialize() override;
    void DoStart() override;

private:
    void InitResultBoard();
    void HideAll();
    void SetScore();
    void OnReplay();
    void OnExit();
    engine::Routine DoEndingLogic();
    engine::Routine DecreaseScore(int delta);
    engine::Routine RotateFlag();
    engine::Routine SetAnimalAnimation();
    void PlayMascots(const std::string& animation);
    void Play(const std::string& sound);

    bool _canInteraction = false;
    bool _handlersAdded = false;

    ENGINE_DERIVED_FIELDS(EndFlagActivity, scoreHandler, _resultBoard, manager, playEndingVO, flagSwitch, flag, playScalerEffects,
                          starEffects, playMiddleEffect, playCompleteEffect, showNewRecord, showBackButton, showExitButton,
                          moveBackBtnCenter, moveBackButtonRight)
};

}  // namespace TB::QL::Lesson::Challenge
