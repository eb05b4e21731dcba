#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TBFramework/common/Input/TBDrag.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace TB::QL::Lesson {

// Drag the items onto the areas: an item let go over a free area settles there (the first free
// one in area order when areas overlap), anything else flies home. The first attaches speak the
// attach voices in turn; when every area holds an item the big reward plays and the activity ends.
class AttachItemsActivity : public CharacterActivity {
public:
    static constexpr float MoveSpeed = 20.0f;
    static constexpr float ScaleDuration = 0.2f;

    // (area object, item object) once the item has settled on its area.
    engine::Event<engine::GameObject*, engine::GameObject*> OnAttach;

    std::vector<engine::Ref<TBCommon::TBDrag>> itemsToDrag;
    std::vector<engine::Ref<TBCommon::TBDrag>> wrongItems;
    std::vector<engine::Ref<engine::Collider2D>> attachAreas;
    engine::Ref<engine::GameObject> visual;
    bool applyScale = false;
    std::vector<std::string> attachVOs;

    bool IsAttached(size_t area) const { return area < attachDictionary.size() && attachDictionary[area]; }
    int VoIndex() const { return voIndex; }

protected:
    void Initialize() override;
    void DoToggleEnable(bool enable) override;
    void OnDestroy() override;

private:
    void HandleDragStart(TBCommon::TBDrag* drag);
    void HandleDragEnd(TBCommon::TBDrag* drag);
    void HandleWrongDragEnd(TBCommon::TBDrag* drag);
    void MoveHome(TBCommon::TBDrag* drag, engine::Vector2 home);
    void Attached(size_t area, TBCommon::TBDrag* drag);
    bool AllAttached() const;

    std::vector<bool> attachDictionary;
    std::map<const TBCommon::TBDrag*, engine::Vector2> originalPositionDictionary;
    std::map<const TBCommon::TBDrag*, engine::Vector2> wrongItemsOriginalPositionDictionary;
    std::set<const TBCommon::TBDrag*> settledItems;
    int voIndex = 0;
    bool _subscribed = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, itemsToDrag, wrongItems, attachAreas, visual, applyScale, attachVOs)
};

// An area that turns over like a photo when its item arrives: the item goes onto the attach point
// while the area flips to its other face.
class FlipPhoto : public engine::Behaviour {
public:
    static constexpr float FlipDuration = 0.3f;

    engine::Ref<engine::Transform> attachPoint;
    engine::Ref<engine::GameObject> normalVisual;
    engine::Ref<engine::GameObject> flipVisual;
    engine::Ref<AttachItemsActivity> attachItemsActivity;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleAttach(engine::GameObject* area, engine::GameObject* item);

    ENGINE_FIELDS(attachPoint, normalVisual, flipVisual, attachItemsActivity)
};

}  // namespace TB::QL::Lesson
