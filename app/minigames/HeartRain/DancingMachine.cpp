/*
 * Drops hearts labelled with the pinyin of target characters until no target is left. Init loads
 * the targets and clears the hearts of the previous run; the toggle bar then starts DanceRoutine,
 * which opens the screen, counts down and launches hearts. dicFlyingCharList and dicTweenList,
 * both keyed by target id, hold a heart and its fall. A heart that lands leaves its target in
 * play, while RemoveFlyingTarget also takes the target off the list and so brings the end nearer.
 */
#include "app/minigames/HeartRain/DancingMachine.h"

#include <algorithm>

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"
#include "tween/Shortcuts.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

void DancingMachine::Init(const std::vector<int>& targetIds, int heartNum, float heartSpeed) {
    Show(hintToggleBar, true);
    if (nuboAnimator) nuboAnimator->gameObject()->SetActive(true);
    for (const auto& sounder : hintSounders) Show(sounder, false);
    PlayAnimation("Wave");
    HEART_NUM = heartNum;
    HEART_SPEED = heartSpeed;
    // The falls are stopped before their hearts are destroyed, so no tween is left moving a heart
    // that is gone.
    for (const auto& [id, fall] : dicTweenList)
        if (fall.IsActive()) fall.Kill();
    dicTweenList.clear();
    for (const auto& [id, heart] : dicFlyingCharList)
        if (heart) engine::Destroy(heart.get());
    dicFlyingCharList.clear();
    targetCharList = targetIds;
}

void DancingMachine::OnToggleBar() {
    if (!IsToggled) StartDancing();
}

void DancingMachine::StartDancing() {
    // A direct call turns the lever as well; a repeated call leaves the lever alone and restarts
    // the routine.
    if (!IsToggled) {
        PushToggleBar();
        IsToggled = true;
    }
    // Two routines running at once would both launch hearts and share the same lists.
    if (danceRoutine) StopCoroutine(danceRoutine);
    danceRoutine = StartCoroutine(DanceRoutine());
}

void DancingMachine::PushToggleBar() {
    if (toggleBar) tween::LocalRotate(toggleBar->transform(), {0.0f, 0.0f, LeverAngle}, LeverTime);
}

void DancingMachine::PopWrongMask() {
    // A flash cut short leaves the mask half visible, so the old tween is killed and the alpha set
    // to 0 before the new one starts. The two yoyo loops go from 0 to 1 and back, taking twice
    // MaskFlashTime.
    if (tweenMask.IsActive()) tweenMask.Kill();
    if (!wrongMask) return;
    const engine::Ref<engine::vector::VectorRenderer> mask = wrongMask;
    engine::Color clear = mask->color();
    clear.a = 0.0f;
    mask->SetColor(clear);
    tweenMask = tween::ToAlpha([mask] { return mask ? mask->color() : engine::Color::clear(); },
                               [mask](engine::Color color) {
                                   if (mask) mask->SetColor(color);
                               },
                               1.0f, MaskFlashTime)
                    .SetLoops(2, tween::LoopType::Yoyo);
}

void DancingMachine::PlayNotice(eStateType state) {
    const char* clip = nullptr;
    switch (state) {
        case eStateType::CountDown: clip = "CountDown_Clip"; break;
        case eStateType::Correct: clip = "Correct"; break;
        case eStateType::Wrong: clip = "Wrong"; break;
        case eStateType::Win: clip = "Win"; break;
    }
    if (!clip || !stateAnimator) return;
    stateAnimator->Stop();
    stateAnimator->Play(std::string(clip), true);
}

void DancingMachine::PlayAnimation(const std::string& name) {
    if (nuboAnimator) nuboAnimator->Play(name);
}

HeartChar* DancingMachine::GetCurrentFlyingHeart() const {
    // Returns on the first entry in the dictionary's order; if that heart is gone the answer is
    // null, even with others in flight.
    for (const auto& [id, heart] : dicFlyingCharList)
        return heart ? heart->GetComponent<HeartChar>() : nullptr;
    return nullptr;
}

// Removes the first match only, so an id listed twice stays a target once more. An unknown id
// changes nothing.
void DancingMachine::RemoveTargetFromList(int id) {
    const auto it = std::find(targetCharList.begin(), targetCharList.end(), id);
    if (it != targetCharList.end()) targetCharList.erase(it);
}

void DancingMachine::RemoveFlyingTarget(int id) {
    auto* heart = dicFlyingCharList.Find(id);
    auto* fall = dicTweenList.Find(id);
    if (!heart || !fall) {
        engine::Debug::LogError(engine::Format("no keyid {0} in dicFlyingCharList or dicTweenList", id));
        return;
    }
    if (fall->IsActive()) fall->Kill();
    if (*heart)
        if (auto* hc = (*heart)->GetComponent<HeartChar>()) hc->DoAnimation(HeartChar::eType::Normal);
    // The heart pointer refers into this dictionary, so the entry is removed only after its last
    // use.
    dicFlyingCharList.Remove(id);
    RemoveTargetFromList(id);
}

engine::Routine DancingMachine::DanceRoutine() {
    engine::Debug::Log("Start Dancing!");
    Show(hintToggleBar, false);
    // Taps stay off until the countdown has run out.
    CanTapKey = false;
    if (screenShadow1) tween::LocalMoveY(screenShadow1->transform(), ShutterY, ShutterTime);
    if (screenShadow2) tween::LocalMoveY(screenShadow2->transform(), ShutterY, ShutterTime).SetDelay(ShutterDelay);
    co_await engine::WaitForSeconds(ShutterTime);
    if (screenBg) screenBg->Play(true);
    for (const auto& sounder : hintSounders) Show(sounder, true);
    for (const auto& light : sideLights)
        if (light) light->Play(true);
    for (const auto& element : tweenElements)
        if (element) element->DORestart();
    PlayNotice(eStateType::CountDown);
    co_await engine::WaitForSeconds(COUNTDOWN_TIME);
    PlayAnimation("Dance");
    CanTapKey = true;
    for (;;) {
        // Checked on each pass, so the routine ends once the last target is removed; hearts still
        // falling then land on their own.
        if (targetCharList.empty()) {
            engine::Debug::Log("Finished Dancing!");
            co_return;
        }
        const int flying = static_cast<int>(dicFlyingCharList.size());
        // At or above the count (Init may lower it while hearts fall): nothing to launch.
        if (flying >= HEART_NUM) {
            co_await engine::NextFrame();
            continue;
        }
        bool launched = false;
        // With HEART_NUM 3 and one heart flying, up to two are launched. The count is taken before
        // the waits, so hearts that land meanwhile are made up for in the next pass.
        for (int i = 0, count = HEART_NUM - flying; i < count; ++i) {
            const Launch launch = LaunchHeart();
            if (launch == Launch::BadCharacter) co_return;
            if (launch == Launch::NoFreeTarget) break;
            launched = true;
            co_await engine::WaitForSeconds(engine::Random::Range(LaunchGapMin, LaunchGapMax));
        }
        // No target free of a heart: wait for one to land or be caught instead of searching again
        // in the same frame.
        if (!launched) co_await engine::NextFrame();
    }
}

// Keeps giving the same index until IsTapCorrect is set or the index no longer fits the list. With
// targets 7, 8, 9 and a heart for 8 in flight, a new draw picks index 0 or 2.
int DancingMachine::NextTargetIndex() {
    const int count = static_cast<int>(targetCharList.size());
    if (count == 0) return -1;
    // A target removed since the last heart may leave the remembered index past the list's end.
    if (IsTapCorrect || lastTargetCharIndex < 0 || lastTargetCharIndex >= count) {
        // Uniform over the indices whose id has no heart in flight, as drawing until one comes up
        // would be, but it ends when there is none.
        std::vector<int> free;
        for (int i = 0; i < count; ++i)
            if (!HasFlyingTarget(targetCharList[static_cast<size_t>(i)])) free.push_back(i);
        // IsTapCorrect stays as it was, so a draw it asked for is made on a later call.
        if (free.empty()) return -1;
        lastTargetCharIndex = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
        IsTapCorrect = false;
    }
    return lastTargetCharIndex;
}

DancingMachine::Launch DancingMachine::LaunchHeart() {
    const int index = NextTargetIndex();
    if (index < 0) return Launch::NoFreeTarget;
    const int id = targetCharList[static_cast<size_t>(index)];
    const TB::QL::Character* character = nullptr;
    if (!TB::QL::CharacterDictionary::GetCharacter(id, character) || !character) {
        engine::Debug::LogError("character ID ERROR! : " + std::to_string(id));
        return Launch::BadCharacter;
    }
    // Missing scene objects count as no free target, so the routine tries again next frame instead
    // of ending.
    if (!heartTemplate || !heartFrom || !heartTo) return Launch::NoFreeTarget;
    // Added to both start and end, so hearts fall along parallel paths.
    const float x = engine::Random::Range(-1.0f, 1.0f);
    engine::GameObject* heart = engine::Instantiate(heartTemplate.get(), heartRoot.get());
    if (!heart) return Launch::NoFreeTarget;
    const engine::Ref<engine::GameObject> flying(heart);
    dicFlyingCharList[id] = flying;
    heart->SetActive(true);
    heart->transform()->SetPosition(heartFrom->position() + engine::Vector3(x, 0.0f, 0.0f));
    if (auto* hc = heart->GetComponent<HeartChar>()) {
        hc->SetChar(character->PinyinWithTone());
        hc->SetFacade(HeartChar::eType::Normal);
    }
    // A speed of 0 or less would never land; such a heart falls at the default pace.
    const float fallTime = 1.0f / (HEART_SPEED > 0.0f ? HEART_SPEED : 0.5f);
    const engine::Ref<DancingMachine> self(this);
    // The callback carries the heart as well as the id, since the id alone could by then stand for
    // a later heart.
    dicTweenList[id] = tween::Move(heart->transform(), heartTo->position() + engine::Vector3(x, 0.0f, 0.0f), fallTime).OnComplete([self, id, flying] {
        if (self) self->OnHeartLanded(id, flying);
    });
    return Launch::Launched;
}

void DancingMachine::OnHeartLanded(int id, const engine::Ref<engine::GameObject>& heart) {
    if (heart) engine::Destroy(heart.get());
    // Only this heart's own entry: a later heart of the same target may have taken the id.
    if (const auto* entry = dicFlyingCharList.Find(id); entry && entry->get() == heart.get()) dicFlyingCharList.Remove(id);
    engine::Debug::Log("dicFlyingCharList's count:" + std::to_string(dicFlyingCharList.size()));
}
