/*
 * Takes one egg from hidden to whole, cracked and open by switching between the whole-egg animator
 * and the two shell halves. Reset restores the whole state, DoStart makes the egg appear, and
 * BreakEgg or PlayWrong answers a landed shot. The caller counts hits through AddHit and passes
 * the number back into BreakEgg, so the crack shown depends on that argument and not on
 * breakCount. canShot tells the caller whether the egg may still be targeted.
 */
#include "app/minigames/ShootEgg/EggChoice.h"

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("EggChoice", text); }
void Show(const engine::Ref<Core::SVGAnimator>& animator, bool on) {
    if (animator) animator->gameObject()->SetActive(on);
}
}  // namespace

std::string EggChoice::Name() const { return choiceData.Character ? choiceData.Character->CharacterName : std::string("empty"); }

// Hides the egg and undoes what a break left behind, for DoInit and DoReload alike. The shell text
// is taken from choiceData as it stands at this moment.
void EggChoice::Reset() {
    gameObject()->SetActive(false);
    if (col) col->SetEnabled(true);
    canShot = true;
    breakCount = 0;
    _shown = {};
    if (svgCharacterTextMesh) {
        svgCharacterTextMesh->gameObject()->SetActive(true);
        if (choiceData.Character) svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
    }
    if (eggHit) {
        Show(eggHit, true);
        // The whole egg: the first crack clip at its start, held.
        eggHit->Play(true);
        eggHit->Stop();
        eggHit->ResetToDefaultAnimation();
    }
    Show(eggBreakFront, false);
    for (const auto& surprise : hidenObjectList)
        if (surprise) surprise->gameObject()->SetActive(false);
    Show(eggBreakBehind, false);
}

void EggChoice::DoInit() {
    Reset();
    for (const auto& surprise : hidenObjectList)
        if (surprise) surprise->DoInitialize();
}

void EggChoice::DoStart() {
    for (const auto& surprise : hidenObjectList) {
        if (!surprise) continue;
        surprise->ResetListener();
        surprise->DoInitialize();
    }
    gameObject()->SetActive(true);
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::Scale(transform(), engine::Vector3::one(), 0.5f));
}

// An index outside facadeColors leaves the former colour in place.
void EggChoice::SetColor(int index) {
    if (index < 0 || index >= static_cast<int>(facadeColors.size())) return;
    facadeColor = facadeColors[static_cast<size_t>(index)];
    for (Core::SVGAnimator* animator : {eggHit.get(), eggBreakFront.get(), eggBreakBehind.get()})
        if (animator) animator->Render()->SetColor(facadeColor);
}

// Does not wait for the opening: true means that the shell is going to open, not that it has.
// onBreakEnd comes 0.5 + 3.0 = 3.5 seconds after the third hit and is dropped for the first two.
bool EggChoice::BreakEgg(int hitCount, std::function<void()> onBreakEnd) {
    StartCoroutine(BreakRoutine(hitCount, std::move(onBreakEnd)));
    if (hitCount < MAX_BREAK_COUNT) return false;
    PlayCorrect();
    return true;
}

void EggChoice::OpenShell() {
    Show(eggHit, false);
    for (const auto& half : {eggBreakFront, eggBreakBehind}) {
        if (!half) continue;
        Show(half, true);
        half->Play(true);
    }
}

engine::Routine EggChoice::BreakRoutine(int hitCount, std::function<void()> onBreakEnd) {
    if (eggHit) eggHit->Play("Hit" + std::to_string(hitCount), true);
    if (hitCount != MAX_BREAK_COUNT) {
        Say("the egg of " + Name() + " cracks (hit " + std::to_string(hitCount) + ")");
        co_return;
    }
    co_await engine::WaitForSeconds(OpenDelay);
    OpenShell();
    if (fx) fx->Play();
    // Null entries are left out first, so the draw picks among real objects; one pass then
    // switches the chosen one on and the others off.
    std::vector<Core::DelayBehaviour*> surprises;
    for (const auto& surprise : hidenObjectList)
        if (surprise) surprises.push_back(surprise.get());
    if (!surprises.empty()) {
        auto* chosen = surprises[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(surprises.size())))];
        for (auto* surprise : surprises) surprise->gameObject()->SetActive(surprise == chosen);
        _shown = chosen;
        chosen->StartInteract({});
        Say("the egg of " + Name() + " opens: surprise " + chosen->gameObject()->name());
    } else {
        Say("the egg of " + Name() + " opens");
    }
    co_await engine::WaitForSeconds(SurpriseTime);
    if (onBreakEnd) onBreakEnd();
}

void EggChoice::PlayWrong() {
    // canShot is cleared at the landing, so a second bullet already flying to the same egg does
    // not open the shell again.
    if (!canShot) return;
    OpenShell();
    canShot = false;
    Say("the wrong egg of " + Name() + " breaks open empty");
}

}  // namespace TB::QL::Minigame
