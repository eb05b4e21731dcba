/*
 * Runs the jam game from dealing the characters to the finish. Initialize gives cakes the group in
 * order and pipings a shuffled copy, so partners are matched by charID and not by index. DoStart
 * either ends a game with nothing to fill or flies the pipings in and then allows interaction.
 * Each cake reports through OnFillFull, and the finish is scheduled once no fillable cake is left.
 * _finishing keeps that from happening twice.
 */
#include "app/lesson/practice/JamActivity.h"

#include <algorithm>

#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/JamArea.h"
#include "app/lesson/practice/Piping.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

// Static, so it outlives a single activity: Initialize enters the group, and DoFinish and the
// static state reset clear it.
WrongMarkTable JamActivity::dicCharMarkWrong;

namespace {
constexpr const char* Header = "JamActivity";
constexpr float FlyInSeconds = 0.2f;
constexpr float FlyInStep = 0.2f;
constexpr float ReadyAfter = 1.5f;
constexpr float FinishDelay = 1.0f;
const engine::StaticStateReset reset("JamActivity", [] { JamActivity::dicCharMarkWrong.Clear(); });
}  // namespace

std::vector<Cake*> JamActivity::Cakes() const { return Present(cakes); }

Piping* JamActivity::GetPiping(const Cake& cake) const {
    for (const auto& piping : pipings)
        if (piping && piping->charID == cake.charID) return piping.get();
    return nullptr;
}

void JamActivity::SaveJams() {
    for (const auto& cake : cakes)
        if (auto* area = cake ? cake->GetComponent<JamArea>() : nullptr) area->SaveJams();
}

void JamActivity::Initialize() {
    CharacterActivity::Initialize();
    dicCharMarkWrong.Enter(characterGroup);
    // Shuffles a copy, because the cakes below still take their characters from characterGroup in
    // its own order.
    std::vector<Character> dealt = characterGroup;
    Shuffle(dealt);
    for (std::size_t i = 0; i < pipings.size(); ++i) {
        if (!pipings[i]) continue;
        if (i >= dealt.size()) {
            LessonActivityLog::Log(Header, "piping " + std::to_string(i + 1) + " has no character: the group has only " +
                                               std::to_string(dealt.size()));
            continue;
        }
        pipings[i]->SetCharacter(dealt[i].ID);
    }
    for (std::size_t i = 0; i < cakes.size(); ++i) {
        Cake* cake = cakes[i].get();
        if (!cake) continue;
        // The -1 asks for a random look.
        if (i < characterGroup.size()) cake->Initialize(characterGroup[i].ID, -1);
        else cake->charID = 0;  // no character: it can never fill
        cake->OnFillFull = [this] { OnCakeFull(); };
    }
}

// The id test comes first so that a cake set to 0 cannot match a piping that also carries 0.
bool JamActivity::CanFill(const Cake& cake) const { return cake.charID > 0 && GetPiping(cake) != nullptr; }

// Absent and unfillable cakes count as done, so an empty list gives true; DoStart relies on this
// to end such a game. With five cakes and four pipings, the cake left without a partner does not
// hold up the finish.
bool JamActivity::AllFillableFull() const {
    return std::all_of(cakes.begin(), cakes.end(), [this](const auto& cake) { return !cake || cake->isFull || !CanFill(*cake); });
}

void JamActivity::DoStart() {
    CharacterActivity::DoStart();
    for (std::size_t i = 0; i < cakes.size(); ++i)
        if (cakes[i] && !CanFill(*cakes[i]))
            LessonActivityLog::Log(Header, "cake " + std::to_string(i + 1) + " has no piping of its character; the game does not wait for it");
    // Nothing that can fill (no cakes, no pipings, no matching pair): the game is over at once.
    if (AllFillableFull()) {
        LessonActivityLog::Log(Header, "no cake can be filled; the game ends");
        _finishing = true;
        DoFinish();
        return;
    }
    StartCoroutine(StartRoutine());
}

// Each piping is lifted to the outside point's height, keeping its x and z, and returns to the
// place it had. Without that point the pipings stay put, but the wait still applies.
engine::Routine JamActivity::StartRoutine() {
    const float height = pipingOutsidePoint ? pipingOutsidePoint->position().y : 0.0f;
    for (std::size_t i = 0; i < pipings.size(); ++i) {
        Piping* piping = pipings[i].get();
        if (!piping || !pipingOutsidePoint) continue;
        engine::Transform* moved = piping->transform();
        const engine::Vector3 home = moved->position();
        moved->SetPosition({home.x, height, home.z});
        // Starts are staggered by index, empty slots included: the fifth piping waits 0.2 * 4 =
        // 0.8 s and lands at 1.0 s, before ReadyAfter.
        tween::Move(moved, home, FlyInSeconds).SetDelay(FlyInStep * static_cast<float>(i));
    }
    co_await engine::WaitForSeconds(ReadyAfter);
    _canInteract = true;
    LessonActivityLog::Log(Header, "the pipings are in place");
}

void JamActivity::OnCakeFull() {
    if (_finishing || !AllFillableFull()) return;
    // Set before the delay, so another report during that second cannot schedule a second finish.
    _finishing = true;
    LessonActivityLog::Log(Header, "every cake is full");
    DelayInvoker::Invoke(this, FinishDelay, [this] { DoFinish(); });
}

void JamActivity::DoToggleEnable(bool enable) {
    for (const auto& object : currentRoundEnableObjs)
        if (object) object->SetActive(enable);
}

void JamActivity::DoFinish() {
    CharacterActivity::DoFinish();
    dicCharMarkWrong.Clear();
}

}  // namespace TB::QL::Lesson::Practise
