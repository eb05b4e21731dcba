/*
 * Deals characters to pipings and pots, brings the pipings in and decides when the game is over.
 * Initialize deals and hooks OnPotFull to each pot; DoStart either ends at once, when nothing can
 * be filled, or starts BringInPipings. From then on the pots drive the game: each full one calls
 * OnPotFull, which asks Waiting whether another is still to come. The pots write their wrong marks
 * into the static dicCharMarkWrong, entered at Initialize and cleared at the finish.
 */
#include "app/lesson/practice/CandyInjectActivity.h"

#include <algorithm>

#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/CandyArea.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/StaticState.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

WrongMarkTable CandyInjectActivity::dicCharMarkWrong;

namespace {
constexpr const char* Header = "CandyInjectActivity";
constexpr float FlyInSeconds = 0.2f;
constexpr float FlyInStep = 0.2f;
const engine::StaticStateReset reset("CandyInjectActivity", [] { CandyInjectActivity::dicCharMarkWrong.Clear(); });
}  // namespace

std::vector<CandyPot*> CandyInjectActivity::CandyPots() const { return Present(candyPots); }

Piping* CandyInjectActivity::GetPiping(const CandyPot& pot) const {
    for (const auto& piping : pipings)
        if (piping && piping->charID == pot.charID) return piping.get();
    return nullptr;
}

void CandyInjectActivity::SaveJams() {
    for (const auto& pot : candyPots)
        if (auto* area = pot ? pot->GetComponent<CandyArea>() : nullptr) area->SaveJams();
}

// Pairs share an index: piping i and pot i get the same character.
void CandyInjectActivity::Initialize() {
    CharacterActivity::Initialize();
    dicCharMarkWrong.Enter(characterGroup);
    // The shuffle works on a copy, so characterGroup keeps its order.
    std::vector<Character> dealt = characterGroup;
    Shuffle(dealt);
    // With three characters and four pipings, the fourth piping gets 0, which stands for no
    // character.
    for (std::size_t i = 0; i < pipings.size(); ++i)
        if (pipings[i]) pipings[i]->SetCharacter(i < dealt.size() ? dealt[i].ID : 0);
    for (std::size_t i = 0; i < candyPots.size(); ++i) {
        CandyPot* pot = candyPots[i].get();
        if (!pot) continue;
        if (i < dealt.size()) {
            pot->Initialize(dealt[i].ID, -1);
            pot->SetCharacterText(dealt[i].ID);
        } else {
            pot->charID = 0;  // more pots than characters: it can never fill
        }
        pot->OnFillFull = [this] { OnPotFull(); };
    }
}

// The test for charID above 0 matters: a spare pot and a spare piping both carry 0 and would
// otherwise count as a pair to wait for.
bool CandyInjectActivity::Waiting() const {
    return std::any_of(candyPots.begin(), candyPots.end(),
                       [this](const auto& pot) { return pot && !pot->isFull && pot->charID > 0 && GetPiping(*pot) != nullptr; });
}

void CandyInjectActivity::DoStart() {
    CharacterActivity::DoStart();
    for (std::size_t i = 0; i < candyPots.size(); ++i)
        if (candyPots[i] && !GetPiping(*candyPots[i]))
            LessonActivityLog::Log(Header, "candy pot " + std::to_string(i + 1) + " has no piping of its character; the game does not wait for it");
    if (!Waiting()) {
        LessonActivityLog::Log(Header, "no candy pot can be filled; the game ends");
        // Set before finishing, so that a pot filling later cannot finish the game a second time
        // through OnPotFull.
        _finishing = true;
        DoFinish();
        return;
    }
    StartCoroutine(BringInPipings());
}

engine::Routine CandyInjectActivity::BringInPipings() {
    for (std::size_t i = 0; i < pipings.size(); ++i) {
        Piping* piping = pipings[i].get();
        if (!piping) continue;
        // The drag object is what moves, when there is one; the piping itself moves only without
        // it.
        engine::Transform* moved = piping->tBDrag2D ? piping->tBDrag2D->transform() : piping->transform();
        // The home position must be read before the piping is lifted, as it is the target of the
        // tween.
        const engine::Vector3 home = moved->position();
        if (pipingOutsidePoint) moved->SetPosition({home.x, pipingOutsidePoint->position().y, home.z});
        tween::Move(moved, home, FlyInSeconds).SetDelay(FlyInStep * static_cast<float>(i));
    }
    // Piping i starts after i * 0.2 s and flies for 0.2 s. With three pipings the last lands at
    // 0.6 s and the wait lasts 1.6 s, so a full second passes between the last landing and the
    // shuffle.
    co_await engine::WaitForSeconds(static_cast<float>(pipings.size()) * FlyInStep + 1.0f);
    _canInteract = true;
    // The pots change places, which breaks up the pairs on screen.
    candyPotsPos.clear();
    for (const auto& pot : candyPots)
        if (pot) candyPotsPos.push_back(pot->transform()->position());
    Shuffle(candyPotsPos);
    // k counts only the pots that exist, just as the loop that collected the positions did. With
    // an empty slot between two pots, i runs to 2 while k uses 0 and 1, so the index stays within
    // candyPotsPos.
    for (std::size_t i = 0, k = 0; i < candyPots.size(); ++i)
        if (candyPots[i]) candyPots[i]->transform()->SetPosition(candyPotsPos[k++]);
    LessonActivityLog::Log(Header, "the pipings are in place");
}

void CandyInjectActivity::OnPotFull() {
    // The pot has set its isFull before calling, so Waiting no longer counts it. _finishing keeps
    // the delayed finish from being ordered twice.
    if (_finishing || Waiting()) return;
    _finishing = true;
    LessonActivityLog::Log(Header, "every candy pot is full");
    DelayInvoker::Invoke(this, 1.0f, [this] { DoFinish(); });
}

void CandyInjectActivity::DoToggleEnable(bool enable) {
    for (const auto& object : currentRoundEnableObjs)
        if (object) object->SetActive(enable);
}

void CandyInjectActivity::DoFinish() {
    CharacterActivity::DoFinish();
    // The table is static and outlives this activity; cleared, it carries no marks into the next
    // game.
    dicCharMarkWrong.Clear();
}

}  // namespace TB::QL::Lesson::Practise
