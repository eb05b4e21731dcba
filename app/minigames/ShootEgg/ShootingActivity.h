#pragma once

#include <functional>
#include <vector>

#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/Activity.h"
#include "app/minigames/GameSkin.h"
#include "app/minigames/StoredExam.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Minigame {

class EggChoice;

// The egg game's shooting: every touch-down anywhere turns the sling towards the touched point
// and fires a bullet there. The egg under the point is judged at the touch; the bullet's landing
// plays the hit. The right egg takes three hits and opens, a wrong one breaks at its first.
class ShootingActivity : public Core::Activity, public StoredExam {
public:
    static constexpr float SHOOTING_TIME = 0.3f;
    // A landed bullet stays for its splash, then goes, so a long game does not pile them up.
    static constexpr float BulletLifeAfterLanding = 1.0f;

    // The round's eggs in choice order; the scene controller replaces it every round.
    std::vector<engine::Ref<EggChoice>> eggList;
    engine::Ref<GameSkin> bulletTemplate;
    engine::Ref<engine::Transform> bulletRoot;
    engine::Ref<engine::GameObject> sling;
    std::function<void()> OnWrong;
    std::function<void()> OnRight;
    bool isEnable = false;
    int WrongAnswerNum = 0;
    int CorrectIndex = 0;
    bool isReloading = false;

    bool IsReloading() const { return isReloading; }
    // The egg at CorrectIndex; none when the index is outside the list.
    EggChoice* GetCorrectChoice() const;
    // Every egg but the one at CorrectIndex, in list order.
    std::vector<EggChoice*> GetWrongChoice() const;
    // One touch-down at a screen point: aim, fire, judge.
    void Shoot(engine::Vector2 screenPoint);
    TBCommon::SoundPlayer* TheSoundPlayer();

protected:
    void Initialize() override {}
    void DoStart() override { DoToggleEnable(true); }
    void DoToggleEnable(bool enable) override { isEnable = enable; }
    void Start() override;
    void OnDestroy() override;

private:
    void OnTouchDown(TBCommon::TBTouch* touch);
    // The first shootable egg whose collider holds the world point.
    EggChoice* EggAt(engine::Vector3 point) const;
    engine::GameObject* Fire();
    void Land(engine::GameObject* bullet, EggChoice* egg, bool correct, int hitCount, bool maxHit);
    void PlayHitSound();

    engine::Ref<TBCommon::SoundPlayer> _theSoundPlayer;
    bool _soundLooked = false;
    bool _listening = false;

    ENGINE_FIELDS(bulletTemplate, bulletRoot, sling)
};

}  // namespace TB::QL::Minigame
