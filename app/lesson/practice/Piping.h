/*
 * Exposes what the game and the nozzles need from one draggable piece: the character it carries,
 * whether it is held, and where it returns to. The drag handlers write isDragging, and both nozzle
 * classes read it through IsDragging before they pour. SetOrgPos lets PipingActivity replace the
 * return point that Awake measured.
 */
#pragma once

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/utils/EffectPlayer.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"
#include "tween/Tween.h"

namespace TB::QL::Lesson::Practise {

// A piping bag a child drags over its targets, labelled with its character's glyph or pinyin.
// Let go, it flies back to where it stands. Main thread only.
class Piping : public engine::Behaviour {
public:
    enum class eTextType { Pinyin = 0, Character = 1 };

    engine::Ref<TBCommon::TBDrag2D> tBDrag2D;
    engine::Ref<Utils::EffectPlayer> effectPlayer;
    eTextType textType = eTextType::Character;
    engine::Ref<engine::TextMesh> textChar;
    engine::Ref<engine::Renderer> targetCharRender;
    engine::Ref<SVGCharacter::SVGCharacterCreator> targetCharacter;
    // PipingActivity::GetPiping matches this with a bakeware's charID; a piping left without a
    // character is given 0.
    int charID = 1;

    bool IsDragging() const { return isDragging; }
    const engine::Vector3& OrgPos() const { return orgPos; }
    engine::Renderer* TargetCharRender() const { return targetCharRender.get(); }
    void SetTargetCharRender(engine::Renderer* value) { targetCharRender = value; }
    SVGCharacter::SVGCharacterCreator* TargetCharacter() const { return targetCharacter.get(); }
    void SetTargetCharacter(SVGCharacter::SVGCharacterCreator* value) { targetCharacter = value; }

    void SetCharacter(int characterId);
    void SetOrgPos(const engine::Vector3& position) { orgPos = position; }
    void StopDragging();

    // Awake binds both handlers as pointers to virtual members, so the drag reaches an override.
    // An override has to keep isDragging up to date, or the nozzles misjudge whether they may
    // pour.
    virtual void OnDragStart(TBCommon::TBDrag* drag);
    virtual void OnDragEnd(TBCommon::TBDrag* drag);

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetDrawOrder(int order);
    int DrawOrder() const;

    bool isDragging = false;
    engine::Vector3 orgPos;
    // Kept so that a new drag, or the end of the object, can kill a flight still under way.
    tween::Tween tweenMoveBack;
    int orgSortingOrder = 0;

private:
    // Set once Awake has added the handlers, so OnDestroy removes only what was added.
    bool _subscribed = false;

    ENGINE_FIELDS(tBDrag2D, effectPlayer, textType, textChar, targetCharRender, targetCharacter, charID)
};

ENGINE_ENUM_NAMES(Piping::eTextType, Pinyin, Character)

}  // namespace TB::QL::Lesson::Practise
