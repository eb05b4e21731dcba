/*
 * Drives one star slot: Setup places it and sets whether it is filled, and PlayEffect fills it
 * later. Unassigned references are skipped.
 */
#include "app/shell/LearningTask/GiftBoxStar.h"

#include "app/utils/DelayInvoker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::LearningTask::UI {

void GiftBoxStar::Setup(bool hasStar, float degree, float scale) {
    if (star) star->SetActive(hasStar);
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -degree));
    // Multiplies the present scale, so a second Setup would compound: 1.1 twice gives 1.21.
    transform()->SetLocalScale(transform()->localScale() * scale);
}

engine::Transform* GiftBoxStar::GetPositionReference() const { return star ? star->transform() : transform(); }

void GiftBoxStar::PlayEffect(std::function<void()> callback) {
    if (effect) effect->Play();
    if (star) star->SetActive(true);
    DelayInvoker::Invoke(this, FillDuration, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

bool GiftBoxStar::HasStar() const { return star && star->activeSelf(); }

}  // namespace TB::QL::LearningTask::UI
