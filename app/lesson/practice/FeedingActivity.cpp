/*
 * Runs one feeding round: Initialize deals the same characters to cakes and guests in two separate
 * orders, DoStart brings the cakes in and then allows interaction, and each guest that becomes
 * full reports back through OnGuestFull. Waiting decides whether anyone can still be fed; once
 * nobody can, EndRound pauses and finishes. _finishing keeps the round from ending twice.
 */
#include "app/lesson/practice/FeedingActivity.h"

#include <algorithm>

#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/DecorationLoader.h"
#include "app/lesson/practice/JamLoader.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

std::vector<Guest*> FeedingActivity::Guests() const { return Present(guests); }

// Returns the first cake with the guest's character, or null if there is none, which Waiting uses
// to leave out guests that can't be fed.
FeedingCake* FeedingActivity::GetCorrectCake(const Guest& guest) const {
    for (const auto& cake : cakes)
        if (cake && cake->charID == guest.charID) return cake.get();
    return nullptr;
}

std::vector<FeedingCake*> FeedingActivity::GetWrongCakes(const Guest& guest) const {
    std::vector<FeedingCake*> list;
    for (const auto& cake : cakes)
        if (cake && cake->charID != guest.charID) list.push_back(cake.get());
    return list;
}

void FeedingActivity::Initialize() {
    CharacterActivity::Initialize();
    // The start is clamped before the conversion because a negative int would become a huge
    // size_t; the check below still rejects it.
    const std::size_t from = static_cast<std::size_t>(std::max(CharGroupIndexFrom, 0));
    // Every cake needs a group entry. From 4 with 4 cakes fits a group of 8 exactly, using entries
    // 4 to 7, but a group of 7 is refused and nothing is dealt.
    if (CharGroupIndexFrom < 0 || from + cakes.size() > characterGroup.size()) {
        engine::Debug::LogError("CharGroupIndexFrom is wrong!");
        return;
    }
    std::vector<Character> dealt(characterGroup.begin() + static_cast<std::ptrdiff_t>(from),
                                 characterGroup.begin() + static_cast<std::ptrdiff_t>(from + cakes.size()));
    Shuffle(dealt);
    for (std::size_t i = 0; i < cakes.size(); ++i)
        if (cakes[i]) cakes[i]->SetCharacter(dealt[i].ID);
    // The second shuffle only reorders the characters already given to the cakes, so a guest's
    // character matches a cake, unless that cake entry is empty, but not by position. Guests
    // beyond the number of cakes get none.
    Shuffle(dealt);
    for (std::size_t i = 0; i < guests.size() && i < dealt.size(); ++i) {
        Guest* guest = guests[i].get();
        if (!guest) continue;
        guest->Initialize(dealt[i].ID, -1);
        guest->SetTargetChar(dealt[i]);
        guest->OnFillFull = [this] { OnGuestFull(); };
    }
}

// A guest still hungry whose cake is there: one left without a character, or without its cake,
// would keep the round waiting for ever.
bool FeedingActivity::Waiting() const {
    return std::any_of(guests.begin(), guests.end(), [this](const auto& g) { return g && !g->isFull && g->charID > 0 && GetCorrectCake(*g); });
}

void FeedingActivity::DoStart() {
    CharacterActivity::DoStart();
    if (!Waiting()) {
        LessonActivityLog::Log(Header(), "no guest can be fed; the round ends");
        // Set before finishing, so a late report from a guest can't start EndRound as well.
        _finishing = true;
        DoFinish();
        return;
    }
    if (auto* holder = utilsHolder.get()) holder->ChangeBackground("TransitionOut", Common::CameraTransitionType::None);
    StartCoroutine(BringInCakes());
}

engine::Routine FeedingActivity::BringInCakes() {
    for (std::size_t i = 0; i < cakes.size(); ++i) {
        FeedingCake* cake = cakes[i].get();
        if (!cake) continue;
        engine::Transform* at = cake->transform();
        // The resting place must be read before the cake jumps to the outside point, as it is the
        // target of the move.
        const engine::Vector3 home = at->position();
        if (pipingOutsidePoint) at->SetPosition(pipingOutsidePoint->position());
        if (LoadsJam())
            for (auto* loader : cake->GetComponentsInChildren<JamLoader>(true)) loader->LoadJam();
        for (auto* loader : cake->GetComponentsInChildren<DecorationLoader>(true)) loader->LoadDecoration();
        tween::Move(at, home, 0.5f).SetDelay(BringInStep() * static_cast<float>(i));
    }
    // Interaction opens only after the cakes have arrived. With four cakes and the default step,
    // the last starts at 0.6 seconds and lands at 1.1, while the wait is 1.8.
    co_await engine::WaitForSeconds(static_cast<float>(cakes.size()) * 0.2f + 1.0f);
    _canInteract = true;
    LessonActivityLog::Log(Header(), PiecesOnTable());
}

void FeedingActivity::OnGuestFull() {
    // The guest that reports must already have isFull set, or Waiting would still count it and the
    // round would go on.
    if (_finishing || Waiting()) return;
    _finishing = true;
    LessonActivityLog::Log(Header(), "every guest is fed");
    StartCoroutine(EndRound());
}

engine::Routine FeedingActivity::EndRound() {
    if (isLastRound) {
        co_await engine::WaitForSeconds(0.5f);
    } else {
        // Between rounds the transition starts after one second and the round finishes half a
        // second later; the last round has no transition.
        co_await engine::WaitForSeconds(1.0f);
        if (auto* holder = utilsHolder.get()) holder->ChangeBackground("TransitionIn", Common::CameraTransitionType::ZoomIn);
        co_await engine::WaitForSeconds(0.5f);
    }
    DoFinish();
}

void FeedingActivity::DoToggleEnable(bool enable) {
    for (const auto& cake : cakes)
        if (cake) cake->gameObject()->SetActive(enable);
    if (!enable && isLastRound) return;  // on the last round the guests stay to wave
    for (const auto& guest : guests)
        if (guest) guest->gameObject()->SetActive(enable);
}

void FeedingActivity::DoFinish() { CharacterActivity::DoFinish(); }

}  // namespace TB::QL::Lesson::Practise
