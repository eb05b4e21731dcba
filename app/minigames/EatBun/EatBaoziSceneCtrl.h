#pragma once

#include <vector>

#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/EatBun/BaoziChoice.h"
#include "app/minigames/EatBun/DynamicAttach.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// The eat-bun game's scene: Nubo by a steamer of buns. Nubo sniffs while the child looks for the
// bun of the pronounced character; the right bun flies into Nubo's mouth spinning and is eaten;
// then the steamer turns round once, the buns back in their places, and the next round begins.
class EatBaoziSceneCtrl : public BaseSceneControl {
public:
    engine::Ref<engine::TextMesh> pinyinText;
    engine::Ref<engine::Transform> _mouthPosition;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::GameObject> _SuccesFX;
    engine::Ref<Lesson::LessonAnimalHolder> holder;
    engine::Ref<DynamicAttach> attachGame;

    // Run-time.
    engine::Vector3 soundBtnOrignScale = engine::Vector3::one();
    std::vector<engine::Ref<engine::Transform>> _originParentList;
    std::vector<engine::Vector3> _originPositionList;
    std::vector<tween::Tween> _tweeners;

    BaoziChoice* Bun(size_t i) const;

    void SetSceneData(const SceneControlData& data) override;
    engine::Routine DoInstantiate() override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;
    // Wired to the buns' pick-up and wrong-drop reactions.
    void PlayPickUpSound();
    void PlayIncorrect();

protected:
    void OnDestroy() override;

private:
    engine::Routine corEndGame();
    engine::Routine corReloadGame();
    void Keep(engine::Transform* moved, const tween::Tween& tween);
    void Play(const char* sound);
    void Animal(const char* animation);
    void GrowSoundButton();

    bool _pickUpHooked = false;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, pinyinText, _mouthPosition, _container, _SuccesFX, holder, attachGame)
};

}  // namespace TB::QL::Minigame
