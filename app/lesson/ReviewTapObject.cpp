/*
 * Binds a review card to its character and recorded status, starts drawing its glyph and toggles
 * the two marks. Init must run before SetStatus, since it looks up the marks.
 */
#include "app/lesson/ReviewTapObject.h"

#include "app/lesson/CharacterGridItem.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL {

void ReviewTapObject::Init(const Character& value, GraspStatus recorded) {
    character = value;
    status = recorded;
    if (engine::Transform* tick = transform()->Find("Tick")) _tick = tick->gameObject();
    if (engine::Transform* cross = transform()->Find("Cross")) _cross = cross->gameObject();
    tapChecker = GetComponent<QL::Core::TapChecker>();
    if (SVGCharacter)
        DelayInvoker::Instance()->StartCoroutine(Lesson::CharacterGridItem::ShowGlyph(SVGCharacter, character.VisualAsset));
    // Even a recorded Grasp stays hidden until SetStatus is called.
    HideSignal();
}

void ReviewTapObject::HideSignal() {
    if (_tick) _tick->SetActive(false);
    if (_cross) _cross->SetActive(false);
}

// NotReview matches neither comparison, so both marks go off.
void ReviewTapObject::SetStatus() {
    if (_tick) _tick->SetActive(status == GraspStatus::Grasp);
    if (_cross) _cross->SetActive(status == GraspStatus::NotGrasp);
}

}  // namespace TB::QL
