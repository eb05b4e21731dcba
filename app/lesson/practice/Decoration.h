#pragma once

#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/practice/DecorationShape.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"
#include "tween/Tween.h"

namespace TB::QL::Lesson::Practise {

class DecoratedCake;

// A decoration labelled with its character, dragged onto a decorated cake: on a cake of its own
// character that is not yet full it decorates the cake, otherwise it counts wrong for the cake
// (once) and flies back. Main thread only.
class Decoration : public engine::Behaviour {
public:
    enum class eDecorationType { Buleberry = 0, Cherry = 1, Kiwi = 2, Roll = 3, Sprinkles = 4, Strawberry = 5 };
    struct eDecorateInfo {
        int type = 0;
        engine::Vector3 orgPos;
    };
    static constexpr const char* PickUpSound = "QL_SFX_PickUpDecoration";
    static constexpr const char* PutDownSound = "QL_SFX_PutDownDecoration";

    std::vector<engine::Ref<DecorationShape>> decorationShapes;
    engine::Ref<TBCommon::TBDrag2D> tBDrag;
    engine::Ref<engine::Renderer> targetCharRender;
    engine::Ref<SVGCharacter::SVGCharacterCreator> targetCharacter;
    eDecorationType decorationType = eDecorationType::Buleberry;
    int charID = 1;

    void Init(int type);
    void SetCharacter(int characterId);
    void StopDragging();
    const eDecorateInfo& Info() const { return _info; }
    // Where a drop at that world point lands: the decorated cake under it, or none.
    static DecoratedCake* CakeAt(const engine::Vector3& world);

protected:
    void OnDestroy() override;
    // The target a drop at that world point lands on.
    virtual DecoratedCake* TargetAt(const engine::Vector3& world) const { return CakeAt(world); }
    // The log's names of the piece and of its target.
    virtual const char* LogName() const { return "Decoration"; }
    virtual const char* TargetNoun() const { return "cake"; }

private:
    void OnDragStart(TBCommon::TBDrag* drag);
    void OnDragEnd(TBCommon::TBDrag* drag);
    void MoveBack();

    eDecorateInfo _info;
    tween::Tween tweenMoveBack;
    bool _subscribed = false;

    ENGINE_FIELDS(decorationShapes, tBDrag, targetCharRender, targetCharacter, charID)
};

ENGINE_ENUM_NAMES(Decoration::eDecorationType, Buleberry, Cherry, Kiwi, Roll, Sprinkles, Strawberry)

}  // namespace TB::QL::Lesson::Practise
