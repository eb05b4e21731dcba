/*
 * Runs one round from dealing to clearing away. Initialize picks the round's character, deals it
 * and some distractors to the decorations, and hooks each cake's full callback; DoStart then
 * slides everything in from outside and shows the bubble. From there the drops drive the round: a
 * decoration fills a cake, the cake calls OnCakeFull, and once no cake is left unfilled a
 * coroutine removes the distractors and finishes. Initialize must come before DoStart, because it
 * records the home positions the decorations slide back to. The _finishing flag lets the ending
 * start only once.
 */
#include "app/lesson/practice/DecoratingActivity.h"

#include <algorithm>

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/JamLoader.h"
#include "app/lesson/practice/PracticeEffects.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"
#include "app/data/CharacterDictionary.h"

namespace TB::QL::Lesson::Practise {

void DecoratingActivity::Awake() {
    if (auto* checker = targetCharTapChecker.get()) checker->OnTap.Add(engine::Bind(this, &DecoratingActivity::PlayTargetCharSound));
}

void DecoratingActivity::OnDestroy() {
    // The removal binds the same object and method as Awake did, so that it matches the handler
    // added there.
    if (auto* checker = targetCharTapChecker.get()) checker->OnTap.Remove(engine::Bind(this, &DecoratingActivity::PlayTargetCharSound));
    DestroyAll(fxTrash);
}

std::vector<DecoratedCake*> DecoratingActivity::DecoratedCakes() const { return Present(decoratedCakes); }

// Returns the first decoration with the cake's character, or null when none was dealt it.
Decoration* DecoratingActivity::GetCorrectDecoration(const DecoratedCake& cake) const {
    for (const auto& decoration : decorations)
        if (decoration && decoration->charID == cake.charID) return decoration.get();
    return nullptr;
}

std::vector<Decoration*> DecoratingActivity::GetWrongDecoration(const DecoratedCake& cake) const {
    std::vector<Decoration*> list;
    for (const auto& decoration : decorations)
        if (decoration && decoration->charID != cake.charID) list.push_back(decoration.get());
    return list;
}

// Rounds count from 1 and the group from 0, so round 3 reads entry 2. A round of 0 or one past the
// group's end gives null, which callers must check.
const Character* DecoratingActivity::RoundCharacter() const {
    const int index = currentRound - 1;
    if (index < 0 || index >= static_cast<int>(characterGroup.size())) return nullptr;
    return &characterGroup[static_cast<std::size_t>(index)];
}

// Taps stay silent while the activity is disabled or the round has no character.
void DecoratingActivity::PlayTargetCharSound(const Core::TapInfo& /*tap*/) {
    if (const Character* round = isEnabled ? RoundCharacter() : nullptr) round->PlaySound();
}

void DecoratingActivity::Initialize() {
    CharacterActivity::Initialize();
    const Character* round = RoundCharacter();
    // Nothing is dealt or hooked up in this case; DoStart meets the same missing character and
    // ends the round.
    if (!round) {
        LessonActivityLog::Log(Header(), "round " + std::to_string(currentRound) + " has no character in a group of " +
                                           std::to_string(characterGroup.size()));
        return;
    }
    std::vector<Character> others;
    for (const auto& member : characterGroup)
        if (member.ID != round->ID) others.push_back(member);
    Shuffle(others);
    // The round's character goes in first, so it is part of the deal however few decorations there
    // are. With 3 decorations and a group of 5, two of the four shuffled others join it, and the
    // second shuffle hides which decoration is right.
    std::vector<Character> dealt = {*round};
    // Comparing i + 1 with the size, instead of i with size - 1, keeps an empty list from wrapping
    // the unsigned value.
    for (std::size_t i = 0; i + 1 < decorations.size() && i < others.size(); ++i) dealt.push_back(others[i]);
    Shuffle(dealt);
    for (std::size_t i = 0; i < decorations.size() && i < dealt.size(); ++i) {
        Decoration* decoration = decorations[i].get();
        if (!decoration) continue;
        decoration->SetCharacter(dealt[i].ID);
        // The right decoration's shape follows the round number, while distractors draw theirs at
        // random, so a distractor may share its shape. Matching goes by character, not by shape.
        decoration->Init(dealt[i].ID == round->ID ? currentRound - 1 : engine::Random::Range(0, DecorationTypes()));
    }
    for (const auto& cake : decoratedCakes) {
        if (!cake) continue;
        cake->Initialize(round->ID, -1);
        // The callback holds a plain pointer to this activity, so the activity must outlive any
        // call the cake makes. Assigning replaces a callback set earlier.
        cake->OnDecorateFull = [this] { OnCakeFull(); };
    }
}

void DecoratingActivity::DoStart() {
    CharacterActivity::DoStart();
    const Character* round = RoundCharacter();
    const bool playable = round && !decorations.empty() && !decoratedCakes.empty();
    if (!playable) {
        // No round character, no decoration or no cake: nothing can ever be decorated.
        LessonActivityLog::Log(Header(), "nothing can be decorated; the round ends");
        // Set before finishing, so that a cake filling up later cannot start the ending a second
        // time.
        _finishing = true;
        DoFinish();
        return;
    }
    for (std::size_t i = 0; i < decoratedCakes.size(); ++i) {
        DecoratedCake* cake = decoratedCakes[i].get();
        if (!cake) continue;
        engine::Transform* at = cake->transform();
        // The home place has to be read before the cake is moved outside, since the slide ends
        // there. Cakes start 0.2 s apart: the third sets off at 0.4 s and arrives at 0.9 s.
        const engine::Vector3 home = at->position();
        if (cakeOutsidePoint) at->SetPosition(cakeOutsidePoint->position());
        if (LoadsJam())
            for (auto* loader : cake->GetComponentsInChildren<JamLoader>(true)) loader->LoadJam();
        tween::Move(at, home, 0.5f).SetDelay(0.2f * static_cast<float>(i));
    }
    Core::ActivitySoundManager::PlaySound("QL_SFX_SlideItem");
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        Decoration* decoration = decorations[i].get();
        if (!decoration || i >= decorationOutsidePoints.size() || !decorationOutsidePoints[i]) continue;
        engine::Transform* at = decoration->tBDrag ? decoration->tBDrag->transform() : decoration->transform();
        // The way back uses the position saved by Decoration::Init, not the current one. Each
        // slide lasts as long as the stagger, so one decoration sets off as the one before
        // arrives. One without an outside point simply stays in place.
        at->SetPosition(decorationOutsidePoints[i]->position());
        tween::Move(at, decoration->Info().orgPos, 0.2f).SetDelay(0.2f * static_cast<float>(i));
    }
    if (auto* text = targetChar.get()) text->SetText(round->PinyinWithTone());
    if (auto* bubble = targetBubble.get()) {
        // An earlier tween on the bubble would go on writing its scale, so it is killed before the
        // reset to zero.
        tween::Kill(bubble->transform());
        bubble->transform()->SetLocalScale(engine::Vector3::zero());
        // The handler keeps the ID and looks the character up again when the bubble is fully open,
        // so it holds no pointer into the group.
        const int id = round->ID;
        tween::Scale(bubble->transform(), 1.0f, 0.5f).OnComplete([id] {
            const Character* c = nullptr;
            if (CharacterDictionary::GetCharacter(id, c) && c) c->PlaySound();
        });
    }
    if (auto* utils = LessonUtils::Instance(); utils && utils->TobrikHolder()) utils->TobrikHolder()->PlayAnimalAnimation("Talk_Short");
    LessonActivityLog::Log(Header(), "round " + std::to_string(currentRound) + ": decorate the " + TargetNoun() + " of " + round->CharacterName);
}

void DecoratingActivity::OnCakeFull() {
    if (_finishing) return;
    // Null entries do not hold the round open; a single present cake that is not full does.
    if (std::any_of(decoratedCakes.begin(), decoratedCakes.end(), [](const auto& cake) { return cake && !cake->isFull; })) return;
    _finishing = true;
    StartCoroutine(MoveOutAllDecorations());
}

engine::Routine DecoratingActivity::MoveOutAllDecorations() {
    // The cake's callback arrives from inside Decoration::OnDragEnd, so this wait lets that
    // handler finish its marking first. It also outlasts the 0.3 s hop of the placed copies.
    co_await engine::WaitForSeconds(0.5f);
    const Character* round = RoundCharacter();
    for (const auto& decoration : decorations) {
        if (!decoration || (round && decoration->charID == round->ID)) continue;
        // A distractor may still be under the child's finger, so its drag is ended before the
        // object is hidden.
        decoration->StopDragging();
        engine::Transform* at = decoration->tBDrag ? decoration->tBDrag->transform() : decoration->transform();
        PuffAt(fxWrong.get(), at->position(), 0.3f, fxTrash);
        decoration->gameObject()->SetActive(false);
    }
    LessonActivityLog::Log(Header(), std::string("the ") + TargetNoun() + " is decorated; the other decorations go");
    co_await engine::WaitForSeconds(1.0f);
    DoFinish();
}

void DecoratingActivity::DoToggleEnable(bool enable) {
    isEnabled = enable;
    for (const auto& object : currentRoundEnableObjs)
        if (object) object->SetActive(enable);
}

void DecoratingActivity::DoFinish() { CharacterActivity::DoFinish(); }

}  // namespace TB::QL::Lesson::Practise
