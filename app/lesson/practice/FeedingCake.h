#pragma once

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/TapChecker.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "engine/vector/SvgPicture.h"
#include "tween/Tween.h"

namespace TB::QL::Lesson::Practise {

class Guest;

// A finished cake of the feeding game, labelled with its character's pinyin, that the child drags
// to a guest: the guest of its character eats it, any other guest counts one wrong for itself and
// the cake flies back. Main thread only.
class FeedingCake : public engine::Behaviour {
public:
    static constexpr const char* GUEST_LAYER = "Guest";

    engine::Ref<engine::GameObject> draggableCake;
    engine::Ref<TBCommon::TBDrag2D> tBDrag2D;
    engine::Ref<engine::vector::SvgPicture> cakeFacadeRender;
    engine::Ref<engine::TextMesh> textChar;
    engine::Ref<Core::TapChecker> tapChecker;
    int charID = 1;

    Core::TapChecker* TapChecker() const { return tapChecker.get(); }
    bool IsDragging() const { return isDragging; }
    void SetCharacter(int characterId);
    void OnTapVo(const Core::TapInfo& tap);
    void SetCakeColor(const engine::AssetRef& picture);
    void StopDragging();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // A guest of its character has taken it: the cake shrinks away.
    virtual void OnEaten();
    // The log's names of the piece.
    virtual const char* LogName() const { return "FeedingCake"; }
    virtual const char* Noun() const { return "cake"; }
    void MoveBack();
    void SetDrawOrder(int order);

    engine::Vector3 orgPos;
    int orgSortingOrder = 0;
    bool isDragging = false;
    tween::Tween tweenMoveBack;

private:
    void OnDragStart(TBCommon::TBDrag* drag);
    void OnDragEnd(TBCommon::TBDrag* drag);
    engine::Transform* Moved() const;

    engine::Ref<Guest> _over;  // the guest it is dragged over
    bool _subscribed = false;

    ENGINE_FIELDS(draggableCake, tBDrag2D, cakeFacadeRender, textChar, tapChecker, charID)
};

}  // namespace TB::QL::Lesson::Practise
