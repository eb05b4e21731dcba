/*
 * Handles a touch in two stages: Shoot aims, fires and judges the egg at once, and Land plays the
 * outcome when the bullet arrives. The hit number and the verdict travel with the bullet, so
 * several can be in the air and each still plays its own crack. The right egg's third hit closes
 * the activity to new shots at the touch, while DoFinish waits until the surprise has been shown.
 * The outcome is reported through OnRight and OnWrong at the landing.
 */
#include "app/minigames/ShootEgg/ShootingActivity.h"

#include <cmath>

#include <fmt/format.h>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/Input/TBInput.h"
#include "app/activities/SVGAnimator.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/ShootEgg/EggChoice.h"
#include "engine/core/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Physics2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("ShootingActivity", text); }
}  // namespace

void ShootingActivity::Start() {
    // The flag keeps the handler from being added twice and tells OnDestroy whether there is one
    // to remove.
    if (_listening) return;
    _listening = true;
    TBCommon::TBInput::OnTouchDown.Add(engine::Bind(this, &ShootingActivity::OnTouchDown));
}

void ShootingActivity::OnDestroy() {
    if (_listening) TBCommon::TBInput::OnTouchDown.Remove(engine::Bind(this, &ShootingActivity::OnTouchDown));
    _listening = false;
}

EggChoice* ShootingActivity::GetCorrectChoice() const {
    if (CorrectIndex < 0 || CorrectIndex >= static_cast<int>(eggList.size())) return nullptr;
    return eggList[static_cast<size_t>(CorrectIndex)].get();
}

std::vector<EggChoice*> ShootingActivity::GetWrongChoice() const {
    std::vector<EggChoice*> wrong;
    for (size_t i = 0; i < eggList.size(); ++i)
        if (static_cast<int>(i) != CorrectIndex) wrong.push_back(eggList[i].get());
    return wrong;
}

TBCommon::SoundPlayer* ShootingActivity::TheSoundPlayer() {
    // The flag remembers a failed lookup too, so an object without a SoundPlayer is not searched
    // again at each hit.
    if (!_soundLooked) {
        _soundLooked = true;
        _theSoundPlayer = gameObject()->GetComponent<TBCommon::SoundPlayer>();
    }
    return _theSoundPlayer.get();
}

void ShootingActivity::PlayHitSound() {
    if (auto* player = TheSoundPlayer())
        player->Play("QL_SFX_EggHitOnce");
    else
        Common::GeneralSoundPlayer::PlaySound("QL_SFX_EggHitOnce");
}

void ShootingActivity::OnTouchDown(TBCommon::TBTouch* touch) {
    if (touch) Shoot(touch->touchPosition);
}

EggChoice* ShootingActivity::EggAt(engine::Vector3 point) const {
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({point.x, point.y}, hits);
    for (auto* collider : hits) {
        auto* egg = collider ? collider->gameObject()->GetComponent<EggChoice>() : nullptr;
        // An opened egg is passed over, so a closed one overlapping it at the same point can still
        // be hit.
        if (egg && egg->canShot) return egg;
    }
    return nullptr;
}

engine::GameObject* ShootingActivity::Fire() {
    if (!bulletTemplate) return nullptr;
    engine::GameObject* bullet = engine::Instantiate(bulletTemplate->gameObject(), bulletRoot.get(), false);
    bullet->SetActive(true);
    if (auto* skin = bullet->GetComponent<GameSkin>()) skin->RandomRefreshView();
    bullet->transform()->SetLocalPosition(engine::Vector3::zero());
    bullet->transform()->SetLocalScale(engine::Vector3::one());
    return bullet;
}

void ShootingActivity::Shoot(engine::Vector2 screenPoint) {
    if (!isEnable) return;
    auto* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 point = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    point.z = 0.0f;
    if (sling) {
        engine::Vector3 aim = point - sling->transform()->position();
        aim.z = 0.0f;
        // A touch exactly on the sling gives no direction, so the sling then keeps its rotation.
        if (aim.x != 0.0f || aim.y != 0.0f) sling->transform()->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), aim));
    }
    engine::GameObject* bullet = Fire();

    EggChoice* egg = EggAt(point);
    const bool correct = egg && egg == GetCorrectChoice();
    int hitCount = 0;
    bool maxHit = false;
    if (correct) {
        egg->AddHit();
        hitCount = egg->CurHit();
        maxHit = egg->IsMaxHit();
        // Set at the touch, not at the landing: after the third hit EggAt no longer finds this
        // egg, though the bullet is still flying.
        egg->canShot = !maxHit;
        Say(fmt::format("a shot hits the egg of {} ({} of {})", egg->Name(), hitCount, EggChoice::MAX_BREAK_COUNT));
        if (maxHit) {
            if (_markCorrect) _markCorrect(_examCharacterId);
            // Touches during the flight and the opening are ignored from here on; bullets already
            // fired still land.
            DoToggleEnable(false);
        }
    } else if (egg) {
        Say("a shot hits a wrong egg (" + egg->Name() + ")");
        if (_markWrong) _markWrong(_examCharacterId);
    } else {
        Say(fmt::format("a shot at ({:.1f}, {:.1f}) hits no egg", point.x, point.y));
    }

    // Without a bullet there is no flight to wait for, so the hit plays at once.
    if (!bullet) {
        Land(nullptr, egg, correct, hitCount, maxHit);
        return;
    }
    // The flight outlasts this call, so the lambda holds Refs and tests them; a raw pointer could
    // not tell that the activity or the egg is gone.
    engine::Ref<ShootingActivity> self(this);
    engine::Ref<engine::GameObject> shot(bullet);
    engine::Ref<EggChoice> target(egg);
    const bool hitSomething = egg != nullptr;
    tween::Move(bullet->transform(), point, SHOOTING_TIME).OnComplete([self, shot, target, hitSomething, correct, hitCount, maxHit] {
        if (!self) return;
        // An egg gone in the meantime (the game left) takes no hit.
        if (hitSomething && !target) return;
        self->Land(shot.get(), target.get(), correct, hitCount, maxHit);
    });
}

void ShootingActivity::Land(engine::GameObject* bullet, EggChoice* egg, bool correct, int hitCount, bool maxHit) {
    if (bullet) {
        if (auto* splash = bullet->GetComponentInChildren<Core::SVGAnimator>(true)) {
            splash->gameObject()->SetActive(true);
        }
        engine::Destroy(bullet, BulletLifeAfterLanding);
    }
    if (!egg) return;
    PlayHitSound();
    if (correct) {
        // The scene reacts as the third bullet lands, but DoFinish follows only after the opening,
        // about 0.3 + 0.5 + 3.0 = 3.8 seconds after the touch.
        if (maxHit && OnRight) OnRight();
        engine::Ref<ShootingActivity> self(this);
        egg->BreakEgg(hitCount, [self] {
            if (self) self->DoFinish();
        });
    } else {
        egg->PlayWrong();
        if (OnWrong) OnWrong();
    }
}

}  // namespace TB::QL::Minigame
