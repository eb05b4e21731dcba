#pragma once

#include "app/lesson/activities/GeneralInteractActivity.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/BlockGame.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Minigame {

// The drawing game: each question opens with a task of the lesson kit while a picture-block
// puzzle is laid out shuffled and the pinyin of the asked character stays on show. When the task
// is done an effect plays and the word choices appear one after another; then they take taps.
// A reload opens the question at once and again 2 s later, when the reloadable starts it.
class DrawingSceneCtrl : public BaseSceneControl {
public:
    static constexpr float ChoiceInterval = 0.5f;
    static constexpr float ReloadedDelay = 2.0f;
    static constexpr float EndDelay = 0.5f;
    static constexpr float FxShown = 1.0f;

    engine::Ref<Lesson::GeneralInteractActivity> GameActivity;
    engine::Ref<BlockGame> blockGame;
    engine::Ref<engine::TextMesh> PinYinText;
    engine::Ref<engine::GameObject> fx;

    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

    // How often a question was opened (the task started and the puzzle laid out).
    int QuestionsOpened() const { return _opened; }

private:
    void WritePinyin();
    void StartBlockActivity();
    void OnGameActivityFinished();
    engine::Routine RevealChoices();
    engine::Routine EndRoutine();
    engine::Routine PlayFx();

    engine::Coroutine _reveal;
    engine::Coroutine _fx;
    int _opened = 0;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, GameActivity, blockGame, PinYinText, fx)
};

}  // namespace TB::QL::Minigame
