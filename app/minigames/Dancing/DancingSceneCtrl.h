#pragma once

#include <functional>
#include <vector>

#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/TapActivity.h"
#include "app/utils/TweenerHolder.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Minigame {

// The dancing game: Nubo dances on a stage between two loudspeakers under running spotlights; a
// heart shows the asked pinyin and the child taps the button with its character. A right tap
// makes Nubo somersault under a blinking flag, a wrong one makes Nubo shake and the child tries
// again. The game's first question is preceded by a countdown.
class DancingSceneCtrl : public BaseSceneControl {
public:
    static constexpr float SpotLightStep = 0.2f;
    static constexpr float LoudSpeakerPeriod = 2.0f;
    // How long each blink of a flag shows; the last one stays longest.
    static constexpr float WrongBlinkLast = 1.1999998f;
    static constexpr float RightBlinkLast = 1.367f;

    engine::Ref<TapActivity> gameActivity;
    engine::Ref<Lesson::LessonAnimalHolder> nuboHolder;
    std::vector<engine::Ref<engine::GameObject>> spotLights;
    engine::Ref<engine::GameObject> TextNum3, TextNum2, TextNum1, TextGo;
    engine::Ref<engine::GameObject> FlagCorrect, FlagWrong, IconWin;
    engine::Ref<engine::GameObject> leftWaveShape, rightWaveShape;
    engine::Ref<engine::Transform> leftLoudSpeaker, rightLoudSpeaker;
    engine::Ref<Utils::TweenerHolder> heartTweenHolder;
    engine::Ref<engine::TextMesh> PinyinText;

    // Run-time.
    engine::Vector3 oriHeartScale;
    engine::Coroutine playFailCor;
    // Never started: a right tap has no routine of its own to stop.
    engine::Coroutine playSuccCor;
    engine::Coroutine _spotLightAnimation;
    engine::Coroutine shakeLoudSpeakerCor;

    // The controller object's own holder, added when missing.
    Utils::TweenerHolder* tweenHolder();

    engine::Routine DoInstantiate() override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

    void playFail(TapObject* tapped, std::function<void()> callback);
    void setShakeLoudSpeakerEnable(bool enable);
    void clearHeadPart();

    // The countdowns played so far.
    int CountdownsPlayed() const { return _countdowns; }

private:
    engine::Routine corStartGame();
    engine::Routine corEndGame();
    engine::Routine corPlayFail(std::function<void()> callback);
    engine::Routine StartSpotLightAnimation();
    engine::Routine corShakeLoudSpeaker();
    engine::Routine Blink(engine::GameObject* flag, float last);
    void ShowPinyin();
    void Play(const char* sound);
    void PlayNubo(const char* animation);
    static void Show(const engine::Ref<engine::GameObject>& object, bool show);

    engine::Ref<Utils::TweenerHolder> _tweenHolder;
    int _countdowns = 0;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, gameActivity, nuboHolder, spotLights, TextNum3, TextNum2, TextNum1, TextGo, FlagCorrect, FlagWrong,
                          IconWin, leftWaveShape, rightWaveShape, leftLoudSpeaker, rightLoudSpeaker, heartTweenHolder, PinyinText)
};

}  // namespace TB::QL::Minigame
