/*
 * Takes an answer button through its round by restarting tween animations on its object by id.
 * DoInit binds the tap results, DoStart raises the button, and DoEnd sinks it. hasMoveDown links
 * the steps: a wrong answer sinks the button early and sets it, DoEnd then leaves the button down,
 * and DoReload clears it for the next round.
 */
#include "app/minigames/Surfing/SurfingChoice.h"

#include <string>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/TapObject.h"
#include "app/utils/InteractTweener.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Minigame::Surfing {

void SurfingChoice::Refresh() {
    if (HasCharacter() && svgCharacterTextMesh) svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
    // A blank choice hides the whole button, so its old text need not be cleared.
    gameObject()->SetActive(HasCharacter());
}

void SurfingChoice::Restart(const char* animation) { tween::TweenAnimation::DORestartById(gameObject(), animation); }

void SurfingChoice::DoInit() {
    Refresh();
    if (auto* tap = gameObject()->GetComponent<TapObject>()) {
        // Earlier handlers are dropped first, or a repeated DoInit would make one tap play its
        // result twice.
        tap->OnCorrectEvent.Clear();
        tap->OnWrongEvent.Clear();
        tap->OnCorrectEvent.Add(engine::Event<>::Handler([this] { PlayCorrect(); }));
        tap->OnWrongEvent.Add(engine::Event<>::Handler([this] { PlayWrong(); }));
    }
}

void SurfingChoice::DoStart() {
    Refresh();
    Restart("MoveUp");
}

void SurfingChoice::PlayCorrect() {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TapRight");
    if (HasCharacter()) choiceData.Character->PlaySound();
    if (FX_Success) FX_Success->SetActive(true);
    MiniGameLog::Log("SurfingChoice", "the button of " + (HasCharacter() ? choiceData.Character->CharacterName : std::string("?")) + " sparkles");
}

void SurfingChoice::PlayWrong() {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TapWrong");
    MiniGameLog::Log("SurfingChoice", "the button of " + (HasCharacter() ? choiceData.Character->CharacterName : std::string("?")) + " shakes and sinks");
    // The shake ends later, when the button may be gone, hence the checked reference.
    const engine::Ref<SurfingChoice> self(this);
    Utils::InteractTweener::Shake(visual ? visual.get() : transform(), [self] {
        if (!self) return;
        self->hasMoveDown = true;
        self->Restart("MoveDown");
    });
}

void SurfingChoice::DoEnd() {
    if (!hasMoveDown) Restart("MoveDown");
}

void SurfingChoice::DoReload() {
    // The sparkle goes off here and not in DoEnd, so it stays on while the button sinks.
    if (FX_Success) FX_Success->SetActive(false);
    hasMoveDown = false;
}

}  // namespace TB::QL::Minigame::Surfing
