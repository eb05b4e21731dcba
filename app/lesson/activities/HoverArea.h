#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/lesson/activities/HoverItem.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace TB::QL::Lesson {

class LessonAnimal;

// A target of a hover activity: while an accepted object hovers over it its progress fills;
// thresholds start their behaviours on the way (each once, lowest first), and when it is full it
// stops the listed objects' drags, runs its own chained listeners and then reports full. It
// cannot be started from a chain. Main thread only.
class HoverArea : public Core::FinishListener {
public:
    struct ProgressBehavior {
        bool IsTriggered = false;
        float Progress = 0.0f;
        std::vector<engine::Ref<Core::FinishListener>> listeners;
    };
    using AreaFullHandler = std::function<void(HoverArea*)>;

    float Percent = 0.0f;
    engine::Ref<engine::Collider2D> colliderArea;
    std::vector<engine::Ref<HoverItem>> allowedItems;
    std::vector<engine::Ref<HoverItem>> areaFinishDisableItems;
    engine::Ref<engine::GameObject> hintVisual;
    std::vector<ProgressBehavior> progressBehaviors;
    bool highlightEnabled = false;

    std::vector<HoverItem*> Setup(AreaFullHandler onAreaFull, std::function<void(bool)> toggleHint);
    bool IsFull() const { return Percent >= 1.0f; }
    bool IsAcceptable(const HoverItem* item) const;
    bool IsOverlap(const engine::Vector3& world) const;
    void AddProgress(float delta);
    void ToggleBasicHint(bool on);
    void ToggleEnable(bool on);
    void DoItemDragLogic(HoverItem* /*item*/, bool startDrag) {
        if (!IsFull()) ToggleBasicHint(startDrag);
    }
    void ToggleHighlightMode(bool on) { highlightEnabled = on; }
    void ToggleHightlight() {}
    LessonAnimal* IsAnimal() const;
    engine::Collider2D* ColliderArea() const { return colliderArea.get(); }
    bool HasFinish() const { return hasFinish; }

    void StartInteract(FinishCallback /*callback*/) override {}

protected:
    void SendAllInteractFinishCallback() override;

private:
    std::function<void(bool)> toggleHintCor;
    std::optional<engine::Vector3> visualOriginalScale;
    AreaFullHandler _onAreaFull;
    bool hasFinish = false;
    bool _doingFinishLogic = false;

    ENGINE_DERIVED_FIELDS(Core::FinishListener, Percent, colliderArea, allowedItems, areaFinishDisableItems, hintVisual,
                          progressBehaviors)
};

ENGINE_JSON_RECORD(HoverArea::ProgressBehavior, Progress, listeners)

}  // namespace TB::QL::Lesson
