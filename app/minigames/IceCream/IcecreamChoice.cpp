/*
 * Shows one scoop's character and animates its label between rounds, with the width of RotateNode
 * telling whether the scoop is currently on show. SetData stores the character first; DoInit then
 * sets the starting look without animation, while DoReload picks an animation from the new data
 * and the present width. Taps arrive through the TapObject's events, which DoInit connects to
 * PlayCorrect and PlayWrong.
 */
#include "app/minigames/IceCream/IcecreamChoice.h"

#include <cmath>

#include "TBFramework/common/SoundPlayer.h"
#include "app/minigames/TapObject.h"
#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

void IcecreamBall::ShowDeco(int index) {
    // The array order gives the index its meaning and has to agree with the topping numbers used
    // by the scene controller. An index outside 0 to 3 hides all four.
    const engine::Ref<engine::GameObject>* decos[] = {&DecoKiwi, &DecoStrawberry, &DecoCherry, &DecoChocolaterRoll};
    for (int i = 0; i < 4; ++i)
        if (*decos[i]) (*decos[i])->SetActive(i == index);
}

void IcecreamChoice::SetData(const ChoiceData& data) {
    ChoiceRenderer::SetData(data);
    // An empty scoop cannot be tapped.
    if (auto* tap = gameObject()->GetComponent<TapObject>()) tap->SetEnabled(data.Character != nullptr);
}

void IcecreamChoice::DoInit() {
    // Handlers are added once only; a second DoInit would otherwise make one tap play its sound
    // twice. Without a TapObject the flag stays false, so the next call looks again.
    if (!_hooked) {
        if (auto* tap = gameObject()->GetComponent<TapObject>()) {
            _hooked = true;
            tap->OnCorrectEvent.Add(engine::Event<>::Handler([this] { PlayCorrect(); }));
            tap->OnWrongEvent.Add(engine::Event<>::Handler([this] { PlayWrong(); }));
        }
    }
    // An empty choice starts with zero width, which ReloadRoutine later recognises as flat.
    if (RotateNode) RotateNode->SetLocalScale(choiceData.Character ? engine::Vector3::one() : engine::Vector3{0.0f, 1.0f, 1.0f});
    Refresh();
    TurnLabel();
}

void IcecreamChoice::Refresh() {
    if (choiceData.Character && svgCharacterTextMesh) svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
    if (FX_Succ) FX_Succ->SetActive(false);
    if (IcecreamBall) IcecreamBall->gameObject()->SetActive(true);
    if (svgCharacterTextMesh) svgCharacterTextMesh->gameObject()->SetActive(true);
}

// Exactly one panel is lit after each call: from false the flag becomes true and panel 1 shows,
// from true it becomes false and panel 2 shows.
void IcecreamChoice::TurnLabel() {
    const bool before = panelFaceIndex;
    panelFaceIndex = !panelFaceIndex;
    if (characterPanel1) characterPanel1->SetActive(!before);
    if (characterPanel2) characterPanel2->SetActive(!panelFaceIndex);
}

void IcecreamChoice::DoReload() { StartCoroutine(ReloadRoutine()); }

engine::Routine IcecreamChoice::ReloadRoutine() {
    if (!RotateNode) {
        Refresh();
        co_return;
    }
    // Old state and new data select the case: shown and filled turns over, flat and filled pops
    // up, shown and empty shrinks away, flat and empty does nothing.
    const bool flat = std::fabs(RotateNode->localScale().x) < 0.01f;
    if (choiceData.Character && !flat) {
        _tweeners.push_back(tween::ScaleX(RotateNode.get(), 0.0f, 0.3f));
        co_await engine::WaitForSeconds(0.15f);
        TurnLabel();
        co_await engine::WaitForSeconds(0.15f);
        // The new text is set only after the full 0.3 s, when the label has no width and the
        // change cannot be seen.
        Refresh();
        _tweeners.push_back(tween::ScaleX(RotateNode.get(), 1.0f, 0.2f));
    } else if (choiceData.Character) {
        Refresh();
        _tweeners.push_back(tween::Scale(RotateNode.get(), engine::Vector3::one(), 0.6f).SetEase(tween::Ease::OutBack));
    } else if (!flat) {
        _tweeners.push_back(tween::Scale(RotateNode.get(), engine::Vector3{0.0f, 0.0f, 1.0f}, 0.6f).SetEase(tween::Ease::InBack));
    }
}

void IcecreamChoice::Play(const char* sound) const {
    if (TheSoundPlayer) TheSoundPlayer->Play(sound);
}

void IcecreamChoice::PlayCorrect() {
    if (FX_Succ) FX_Succ->SetActive(true);
    Play(RightSound);
}

void IcecreamChoice::PlayWrong() {
    // A quick second wrong tap ends the running shake first, so two shakes never turn the node at
    // the same time.
    if (_wrongTween.IsActive()) _wrongTween.Kill(true);
    if (RotateNode) _wrongTween = tween::ShakeRotation(RotateNode.get(), 0.4f, {0.0f, 0.0f, 18.0f});
    Play(WrongSound);
}

void IcecreamChoice::OnDestroy() {
    // Tweens still running are stopped here so that they do not go on driving a transform that is
    // being destroyed.
    for (auto& tweener : _tweeners)
        if (tweener.IsActive()) tweener.Kill();
    _tweeners.clear();
    if (_wrongTween.IsActive()) _wrongTween.Kill();
}

}  // namespace TB::QL::Minigame
