#pragma once

#include <functional>
#include <vector>

#include "app/activities/TapChecker.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {

// One hole of a dig scene: its icon invites a tap; once dug it shows the hole and its character.
class DigHoleActivityHole : public engine::Behaviour {
public:
    using TapCallback = std::function<void(DigHoleActivityHole*)>;

    engine::Ref<engine::Transform> standPoint;
    engine::Ref<engine::GameObject> iconVisual;
    engine::Ref<engine::GameObject> holeVisual;
    engine::Ref<engine::GameObject> characterVisual;
    engine::Ref<Core::TapChecker> tapChecker;

    // Prepares the tap and hides every visual.
    void Setup(TapCallback callback);
    void ToggleIcon(bool on);
    void ToggleTap(bool on);
    void ToggleHole(bool on);
    void ToggleCharacter(bool on);
    engine::Vector3 StandPoint() const;

protected:
    void OnDestroy() override;

private:
    void HandleTap(const Core::TapInfo& info);

    TapCallback _tapCallback;
    bool _listening = false;

    ENGINE_FIELDS(standPoint, iconVisual, holeVisual, characterVisual, tapChecker)
};

// Send the animal to dig each hole once; taps while it walks are ignored. When every hole is
// dug the characters go and the big reward plays before the activity ends.
class DigHoleActivity : public CharacterActivity {
public:
    static constexpr float MoveSpeed = 5.0f;

    std::vector<engine::Ref<DigHoleActivityHole>> holes;
    engine::Ref<LessonAnimalHolder> animal;

    bool Moving() const { return moving; }
    bool IsDug(const DigHoleActivityHole* hole) const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void OnDestroy() override;

private:
    void OnHoleTap(DigHoleActivityHole* hole);
    void Arrived(DigHoleActivityHole* hole);
    size_t IndexOf(const DigHoleActivityHole* hole) const;

    bool moving = false;
    std::vector<bool> holeDictionary;

    ENGINE_DERIVED_FIELDS(CharacterActivity, holes, animal)
};

}  // namespace TB::QL::Lesson
