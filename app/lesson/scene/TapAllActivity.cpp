/*
 * Objects report their taps to the activity, which hands out the labels in counting order and ends
 * once as many taps have arrived as there are labels. Setup first takes each object's label and
 * hides it, so the labels must be collected before any tap is answered. An object reports only
 * after its bounce has ended, so the count follows the ends of the bounces. Derived objects run
 * the base reaction first and add their own effects beside it.
 */
#include "app/lesson/scene/TapAllActivity.h"

#include "app/utils/DelayInvoker.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vector/VectorGraphicCache.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

Core::VectorAsset TapAllActivityObject::Initialize() {
    Core::VectorAsset label;
    if (idRender) {
        label = idRender->vectorGraphics();
        // Hidden until SetID puts a label back, which may be a different one from the label taken
        // here.
        idRender->SetEnabled(false);
    }
    if (tapChecker) {
        tapChecker->Setup();
        if (!_listening) {
            _listening = true;
            tapChecker->OnTap.Add(engine::Bind(this, &TapAllActivityObject::HandleTap));
        }
    }
    if (characterRender) characterRender->SetEnabled(false);
    return label;
}

void TapAllActivityObject::SetID(const Core::VectorAsset& label) {
    if (!idRender) return;
    idRender->SetVectorGraphics(label);
    idRender->SetEnabled(true);
}

void TapAllActivityObject::ToggleEnable(bool on) {
    // A tapped object stays off even when the whole activity is enabled again.
    if (tapChecker) tapChecker->ToggleEnable(on && !_tapped);
}

void TapAllActivityObject::HandleTap(const Core::TapInfo& /*info*/) {
    // Each object counts once, whatever the colliders let through.
    if (_tapped) return;
    _tapped = true;
    if (tapChecker) tapChecker->ToggleEnable(false);
    DoOnTapReaction();
}

void TapAllActivityObject::DoOnTapReaction() {
    if (mainRender && !svgAfterTap.empty()) {
        // The picture is changed only if the cache finds one, otherwise the object keeps its
        // current look.
        if (auto picture = engine::vector::VectorGraphicCache::Find(svgAfterTap.path)) mainRender->SetVectorGraphics(picture);
    }
    engine::Ref<TapAllActivityObject> self(this);
    Utils::InteractTweener::Bounce(transform(), [self] {
        if (!self) return;
        // The label is set through the callback before the character appears, both after the
        // bounce.
        if (self->callback) self->callback(self.get());
        if (self->characterRender) self->characterRender->SetEnabled(true);
    });
}

void TapAllActivityObject::OnDestroy() {
    if (tapChecker && _listening) tapChecker->OnTap.Remove(engine::Bind(this, &TapAllActivityObject::HandleTap));
}

void ScarecrowTapObject::DoOnTapReaction() {
    // The base call only starts the bounce, so the hair and hat below move during it and the label
    // comes later.
    TapAllActivityObject::DoOnTapReaction();
    if (newHairAnimator) {
        if (auto* renderer = newHairAnimator->GetComponent<engine::vector::VectorRenderer>()) renderer->SetEnabled(true);
        newHairAnimator->Play(true);
    }
    const engine::Vector3 tilt(0, 0, -30);
    if (hat) {
        // The target is fixed at the tap, from where the hat is then: a hat at (1, 2) flies to (4,
        // 6). The tilt takes 0.3 and the flight 0.7, so the hat finishes the way already tilted.
        Utils::TweenerDestroyHelper::Record(hat->gameObject(), tween::Move(hat.get(), hat->position() + engine::Vector3(3, 4, 0), 0.7f));
        Utils::TweenerDestroyHelper::Record(hat->gameObject(), tween::LocalRotate(hat.get(), tilt, 0.3f));
    }
    if (originalHair) {
        engine::Transform* hair = originalHair.get();
        Utils::TweenerDestroyHelper::Record(hair->gameObject(), tween::Move(hair, hair->position() + engine::Vector3(3.3f, 3.7f, 0), 0.7f));
        Utils::TweenerDestroyHelper::Record(hair->gameObject(), tween::LocalRotate(hair, tilt, 0.3f));
    }
}

void ScarecrowTapObject::OnDestroy() {
    // The hat and hair tweens are recorded on their own objects, so they are stopped here
    // separately before the base cleanup.
    if (hat) Utils::TweenerDestroyHelper::KillTween(hat->gameObject(), false);
    if (originalHair) Utils::TweenerDestroyHelper::KillTween(originalHair->gameObject(), false);
    TapAllActivityObject::OnDestroy();
}

void PlayAnimationTapObject::DoOnTapReaction() {
    TapAllActivityObject::DoOnTapReaction();
    if (animator) animator->PlayClickAnimation();
}

void TapAllActivity::Initialize() {
    // A list filled in beforehand is kept, and its order sets the label order. Only an empty one
    // is filled from the children.
    if (tapObjects.empty()) {
        for (auto* object : GetComponentsInChildren<TapAllActivityObject>(false)) tapObjects.emplace_back(object);
    }
    idList.clear();
    // Empty slots add no label, so the list's size is also the number of taps needed to finish.
    for (const auto& object : tapObjects)
        if (object) idList.push_back(object->Initialize());
}

void TapAllActivity::DoStart() {
    for (const auto& object : tapObjects) {
        if (!object) continue;
        object->SetupTap([this](TapAllActivityObject* tapped) { OnObjectTapped(tapped); });
        Utils::InteractTweener::Breathing(object->transform(), false, 1.05f, 1.0f);
    }
}

void TapAllActivity::DoToggleEnable(bool enable) {
    for (const auto& object : tapObjects)
        if (object) object->ToggleEnable(enable);
}

void TapAllActivity::OnObjectTapped(TapAllActivityObject* object) {
    // The label depends on when an object is tapped, not on which one it is: if the third object
    // reports first, it gets the first object's label.
    if (currentIndex < static_cast<int>(idList.size())) object->SetID(idList[static_cast<size_t>(currentIndex)]);
    ++currentIndex;
    // An exact match starts the ending on the last expected report alone, and the delay leaves its
    // label and character on view for a while.
    if (currentIndex != static_cast<int>(idList.size())) return;
    engine::Ref<TapAllActivity> self(this);
    DelayInvoker::Invoke(this, FinishDelay, [self] {
        if (self) self->DoFinish();
    });
}

}  // namespace TB::QL::Lesson
