#pragma once

#include <vector>

#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/ChooseBySound/ChooseBySound.h"
#include "app/minigames/GameSkin.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Minigame {

// The dough scene: the choices rise from below, the chosen one flies into the cooking spot and
// the dough takes its slot's look before it is carried onto a plate and away.
class ChooseBySound_A : public ChooseBySound {
public:
    engine::Ref<GameSkin> Dough;
    engine::Ref<engine::GameObject> Plate;
    engine::Ref<engine::Transform> doughOriginPos, doughCookingPos, doughPlatePos, doughOutPos;
    engine::Ref<Lesson::LessonAnimalHolder> holder;
    engine::Ref<engine::GameObject> _SuccesFX;

    engine::Routine Setup(MiniGameCtrl* gameCtrl, Lesson::LessonUtilsHolder* utils) override;
    void RestartGame() override;
    // Stars: one a round up to five, filled by the run's progress.
    void RefreshProgressBar() override;
    void OnSuccess(engine::GameObject* chosen, int slot) override;
    void OnFailed(engine::GameObject* chosen) override;

protected:
    void Initialize() override;
    void DoStart() override;

private:
    engine::Routine QuestionIntro();
    engine::Routine SuccessSequence(engine::Ref<engine::GameObject> chosen, int slot);
    void CarryDough(engine::Transform* to);
    void Animal(const char* animation);

    std::vector<engine::Vector3> _restPositions;
    engine::Vector3 _buttonScale = engine::Vector3::one();

    ENGINE_DERIVED_FIELDS(ChooseBySound, Dough, Plate, doughOriginPos, doughCookingPos, doughPlatePos, doughOutPos, holder, _SuccesFX)
};

// The feeding scene: the animal sniffs, the chosen choice flies into its mouth spinning and
// shrinking, and the animal eats. It scores no character: its runs change no proficiency.
class ChooseBySound_B : public ChooseBySound {
public:
    engine::Ref<engine::Transform> _mousePosition;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::GameObject> _SuccesFX;
    engine::Ref<Lesson::LessonAnimalHolder> holder;

    void RestartGame() override;
    void OnSuccess(engine::GameObject* chosen, int slot) override;
    void OnFailed(engine::GameObject* chosen) override;

protected:
    void Initialize() override;
    void DoStart() override;

private:
    engine::Routine Feeding(engine::Ref<engine::GameObject> chosen);
    engine::Routine TurnContainer();
    void Animal(const char* animation);

    std::vector<engine::Vector3> _restPositions;

    ENGINE_DERIVED_FIELDS(ChooseBySound, _mousePosition, _container, _SuccesFX, holder)
};

}  // namespace TB::QL::Minigame
