/*
 * Animates the claw's two halves and the answer buttons of the claw game. The claw records its
 * open and closed poses from the scene and later turns between them. A button hooks its tap
 * results once in DoInit, fades its character in on DoStart and hides it again on DoReload. Ring
 * and text tweens are kept in the button so that OnDestroy can stop them.
 */
#include "app/minigames/PrizeClaw/PrizeClawChoice.h"

#include "TBFramework/common/SoundPlayer.h"
#include "app/minigames/TapObject.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

namespace {
// Both colours differ from their opaque partners only in alpha, so a tween between them is a pure
// fade without a tint.
const engine::Color ClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
const engine::Color ClearBlack{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

// Takes the pose the halves have at this moment as the open one, so they must be placed before the
// call. A missing half keeps its old angles.
void Claw::recordLoose() {
    if (LeftClaw) LeftLooseRotate = LeftClaw->localEulerAngles();
    if (RightClaw) RightLooseRotate = RightClaw->localEulerAngles();
}

void Claw::recordTight() {
    if (LeftClaw) LeftTightRotate = LeftClaw->localEulerAngles();
    if (RightClaw) RightTightRotate = RightClaw->localEulerAngles();
}

// Starts both turns and returns at once; a caller that needs the pose reached must wait for
// `duration` itself.
void Claw::TurnTo(const engine::Vector3& left, const engine::Vector3& right, float duration) {
    if (LeftClaw) tween::LocalRotate(LeftClaw.get(), left, duration);
    if (RightClaw) tween::LocalRotate(RightClaw.get(), right, duration);
}

void Claw::PlayCatch(float duration) { TurnTo(LeftTightRotate, RightTightRotate, duration); }
void Claw::PlayLoose(float duration) { TurnTo(LeftLooseRotate, RightLooseRotate, duration); }

engine::vector::VectorRenderer* PrizeClawChoice::Ring() const {
    return whiteCircleSVG ? whiteCircleSVG->GetComponent<engine::vector::VectorRenderer>() : nullptr;
}

void PrizeClawChoice::ShowText(bool shown) const {
    if (svgCharacterTextMesh) svgCharacterTextMesh->gameObject()->SetActive(shown);
}

void PrizeClawChoice::Play(const char* sound) const {
    if (TheSoundPlayer) TheSoundPlayer->Play(sound);
}

void PrizeClawChoice::DoInit() {
    ChoiceRenderer::DoInit();
    ShowText(false);
    if (FX_Succ) FX_Succ->SetActive(false);
    // Hooks once however often DoInit runs, after dropping earlier handlers so that one tap gives
    // one reaction. Without a TapObject the flag stays false and the next DoInit tries again.
    if (!_hooked) {
        if (auto* tap = gameObject()->GetComponent<TapObject>()) {
            _hooked = true;
            tap->OnCorrectEvent.Clear();
            tap->OnWrongEvent.Clear();
            tap->OnCorrectEvent.Add(engine::Event<>::Handler([this] { PlayCorrect(); }));
            tap->OnWrongEvent.Add(engine::Event<>::Handler([this] { PlayWrong(); }));
        }
    }
    // Only alpha changes, so the ring keeps its own colour until the first flash.
    if (auto* ring = Ring()) ring->SetColor({ring->color().r, ring->color().g, ring->color().b, 0.0f});
}

void PrizeClawChoice::DoStart() {
    // A blank button stops here: no text, no click and no ring flash.
    if (!choiceData.Character || !svgCharacterTextMesh) return;
    // Made clear before the text is shown, otherwise the character would appear at full strength
    // for a moment.
    svgCharacterTextMesh->SetColor(ClearBlack);
    svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
    ShowText(true);
    Play(ClickSound);
    if (_characterTweener.IsActive()) _characterTweener.Kill();
    engine::TextMesh* text = svgCharacterTextMesh.get();
    // The closures hold the bare text pointer, which is why OnDestroy has to kill this tween.
    _characterTweener = tween::To([text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); },
                                  engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.4f);
    showBtnLight();
}

void PrizeClawChoice::showBtnLight() {
    auto* ring = Ring();
    if (!ring) return;
    const auto get = [ring] { return ring->color(); };
    const auto set = [ring](engine::Color c) { ring->SetColor(c); };
    // The second half of the flash is started from a completion callback, so the button is tested
    // there before its list is touched. White comes up in 0.3 seconds and fades in 1, so a flash
    // takes 1.3 seconds.
    const engine::Ref<PrizeClawChoice> self(this);
    _tweeners.push_back(tween::To(get, set, engine::Color::white(), 0.3f).OnComplete([self, get, set] {
        if (self) self->_tweeners.push_back(tween::To(get, set, ClearWhite, 1.0f));
    }));
}

void PrizeClawChoice::Dip() {
    const float y = transform()->localPosition().y;
    // Two yoyo loops go down and back up, 0.4 seconds in all: from y 1.0 to 0.9 and back to 1.0.
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::LocalMoveY(transform(), y - 0.1f, 0.2f).SetLoops(2, tween::LoopType::Yoyo));
}

void PrizeClawChoice::DoReload() {
    ShowText(false);
    if (svgCharacterTextMesh) svgCharacterTextMesh->SetColor(ClearBlack);
    if (FX_Succ) FX_Succ->SetActive(false);
}

void PrizeClawChoice::PlayCorrect() {
    Play(RightSound);
    Dip();
    showBtnLight();
    if (FX_Succ) FX_Succ->SetActive(true);
}

void PrizeClawChoice::PlayWrong() {
    Play(WrongSound);
    if (!choiceData.Character) return;
    Dip();
    showBtnLight();
}

void PrizeClawChoice::OnDestroy() {
    if (_characterTweener.IsActive()) _characterTweener.Kill();
    // Handles of ended tweens stay in the list, so activity is checked before each kill.
    for (auto& tweener : _tweeners)
        if (tweener.IsActive()) tweener.Kill();
    _tweeners.clear();
}

}  // namespace TB::QL::Minigame
