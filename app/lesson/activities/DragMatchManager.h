#pragma once

#include <map>
#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {

// Matches drag objects to drop areas by an answer array (per drag object the index of its area,
// or -1 for none): a drop inside its own area flies into the area's attach point and stays there
// for good; any other drop returns the object to its recorded place and parent. Reports drags,
// hovering, every match and the moment every object that has an area is matched. Main thread only.
class DragMatchManager : public engine::Behaviour {
public:
    using Drag = TBCommon::TBDrag;

    std::vector<engine::Ref<TBCommon::TBDrag2D>> DragList;
    std::vector<engine::Ref<engine::Collider2D>> DropAreaList;
    std::vector<engine::Ref<engine::Transform>> AttachToPos;
    engine::Ref<engine::Transform> DragingLayer;
    bool CheckHovering = false;

    engine::Event<Drag*> OnDragStart;
    engine::Event<Drag*> OnDraging;
    engine::Event<Drag*> OnDragEnd;
    engine::Event<Drag*, engine::Collider2D*> OnCorrectMatch;
    engine::Event<Drag*, engine::Collider2D*> OnHover;
    engine::Event<> OnAllDone;

    // Takes the answers (one per drag object; -1 or a valid area index: others are logged and
    // taken as -1), subscribes to every drag and records where each one returns to.
    void Setup(std::vector<int> answers);
    void RecordAllFallback();
    void ToggleDrag(Drag* /*drag*/, bool /*enable*/) {}
    int CorrectAnswerNum() const { return correctAnswerNum; }
    // Per drag object the index of its area, -1 for none; empty until Setup.
    const std::vector<int>& Answers() const { return answerArr; }
    // The first area, in list order, whose collider holds the point; -1 for none.
    int AreaAt(const engine::Vector3& world) const;
    // A flight of the given length lasts this long.
    static float FlightTime(float distance) { return distance / 30.0f + 0.2f; }

protected:
    void OnDestroy() override;

private:
    int IndexOf(const Drag* drag) const;
    void onDragStart(Drag* drag);
    void onDraging(Drag* drag);
    void onDragEnd(Drag* drag);
    void flyInto(Drag* drag, engine::Transform* attach, std::function<void()> done);
    void flyBack(Drag* drag);
    void recordFallback(Drag* drag);
    void tweenTo(Drag* drag, engine::Vector2 position, engine::Vector3 rotation, std::function<void()> callback, float delay);
    bool isTouch(engine::Collider2D* area, Drag* drag) const;
    void killTween(Drag* drag);

    std::vector<int> answerArr;
    int correctAnswerNum = 0;
    bool _subscribed = false;
    std::map<const Drag*, engine::Vector3> fallbackPosDic;
    std::map<const Drag*, engine::Vector3> fallbackRotDic;
    std::map<const Drag*, engine::Vector3> fallbackScaleDic;
    std::map<const Drag*, engine::Ref<engine::Transform>> fallbackParentDic;

    ENGINE_FIELDS(DragList, DropAreaList, AttachToPos, DragingLayer, CheckHovering)
};

}  // namespace TB::QL::Lesson
