#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Component;
namespace ui {
class EventSystem;
struct PointerEventData;
}  // namespace ui
}  // namespace engine

namespace TBCommon {
class TBTouch;
}

namespace TB::QL {

// Which way simulated input goes in: as touches through TBInput (to receivers, drags and
// gestures), as pointer events through the UI event system (to UI buttons), or both.
enum class AutoTouchEventType { None = 0, TBInput = 1, EventSystem = 2, Both = 3 };

// Plays taps and drags for the QA tools as if a finger made them, one step per frame, through
// the normal input paths, so the game runs its own code. Each trigger returns at once and plays
// out over the following frames; several may run together. While any is in progress the game
// runs at normal speed; the speed the tester chose comes back when the last one ends. Holds and
// moves are timed in real time. Lives on a hidden object "AutoTouchSimulator" kept across scene
// loads. Main thread only.
class AutoTouchSimulator : public engine::Behaviour {
public:
    static AutoTouchSimulator* Instance();

    void TriggerClick(engine::Component* target, AutoTouchEventType eventType, float duration,
                      engine::Camera* renderCamera = nullptr);
    void TriggerTBInputClick(engine::Vector2 screenPoint, float duration);
    void TriggerDrag(engine::Component* item, engine::Component* area, AutoTouchEventType eventType,
                     float startHoldDuration, float moveDuration, float endHoldDuration,
                     engine::Camera* renderCamera = nullptr);
    void TriggerTBInputDrag(engine::Vector2 startPoint, engine::Vector2 endPoint, float startHoldDuration,
                            float moveDuration, float endHoldDuration);
    void TriggerTBInputDrag(const std::vector<engine::Vector2>& points, float duration);
    // The screen point of a collider's centre (pixels).
    static engine::Vector3 GetColliderCenter(engine::Component* component, engine::Camera* camera);

    void ChangeTimeScale();
    void RecoverTimeScale();

    int touchesInProgress() const { return _tbTouchIndex; }
    int clicksInProgress() const { return _eventDataIndex; }

    ~AutoTouchSimulator() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TBCommon::TBTouch* TakeTouch();
    void GiveBack(TBCommon::TBTouch* touch);
    engine::ui::PointerEventData* TakeEventData();
    void GiveBack(engine::ui::PointerEventData* data);
    static void Send(TBCommon::TBTouch* touch);
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);

    engine::Routine FakeTap(engine::Vector2 point, float duration);
    engine::Routine PointerClick(engine::Ref<engine::GameObject> target, float duration);
    engine::Routine FakeDrag(engine::Vector2 start, engine::Vector2 end, float startHold, float move, float endHold);
    engine::Routine FakePathDrag(std::vector<engine::Vector2> points, float duration);

    std::vector<std::unique_ptr<TBCommon::TBTouch>> _usableTBTouchList;
    std::vector<std::unique_ptr<TBCommon::TBTouch>> _touchesInUse;
    std::vector<std::unique_ptr<engine::ui::PointerEventData>> _usableEventDataList;
    std::vector<std::unique_ptr<engine::ui::PointerEventData>> _eventDataInUse;
    engine::Ref<engine::ui::EventSystem> _eventSystem;
    int _tbTouchIndex = 0;
    int _eventDataIndex = 0;
    float _timeScale = 1.0f;
    engine::Delegate<void(engine::Scene, engine::Scene)> _onSceneChanged;

    static inline AutoTouchSimulator* _instance = nullptr;
};

}  // namespace TB::QL
