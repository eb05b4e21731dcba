#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/minigames/AnimalSoundHelper.h"
#include "app/minigames/ChoiceRenderer.h"
#include "app/minigames/SceneControlData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson {
class LessonAnimalHolder;
class LessonUtilsHolder;
}

namespace TB::QL::Minigame {

// A game's scene controller: it hands each question's choices to the answer objects and walks
// them through a game cycle (start, end, reload), raising the phase's event as the last step so
// the game activity goes on. Games override the steps and keep their ends.
class BaseSceneControl : public engine::Behaviour {
public:
    std::vector<engine::Ref<ChoiceRenderer>> ChoiceList;
    std::function<void()> OnGameStarted;
    std::function<void()> OnGameReloaded;
    std::function<void()> OnGameEnd;
    SceneControlData sceneControlData;
    // The intro voice-over's sound name; none when empty.
    std::string introVO;
    Lesson::LessonUtilsHolder* utilsHolder = nullptr;
    bool canTapPinyin = false;
    engine::Ref<Core::TapChecker> playSoundBtn;

    virtual void SetSceneData(const SceneControlData& data);
    virtual void DoInitlize();
    virtual engine::Routine DoInstantiate();
    virtual void InitGame();
    virtual void StartGame();
    virtual void ReloadGame();
    virtual void EndGame();

    void PlayIntroVO();
    void playCharacterSound();
    void onTapSoundBtn();
    void delayCall(std::function<void()> callback, float seconds);

    TBCommon::SoundPlayer* TheSoundPlayer();
    // Loads the holder's mascot (its light variant when `lite`); one that does not load is logged
    // under `who`, and the game plays on without it.
    static engine::Routine LoadMascot(engine::Ref<Lesson::LessonAnimalHolder> holder, std::string who, bool lite = false);
    AnimalSoundHelper* TheAnimalSoundHelper();

protected:
    void Raise(const std::function<void()>& event) const;
    void Log(const std::string& text) const;

private:
    engine::Routine DelayRoutine(std::function<void()> callback, float seconds);

    engine::Ref<TBCommon::SoundPlayer> _soundPlayer;
    engine::Ref<AnimalSoundHelper> _animalSoundHelper;
    bool _soundsLooked = false;
    bool _soundBtnHooked = false;

    ENGINE_FIELDS(ChoiceList, introVO, playSoundBtn)
};

}  // namespace TB::QL::Minigame
