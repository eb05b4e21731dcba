/*
 * Deals the group's characters to pipings and bakewares, brings the pipings in, and ends the game
 * when nothing fillable is left. Initialize deals and hooks each bakeware's OnFillFull; DoStart
 * either finishes at once or starts the entrance, which opens interaction at its end. From then on
 * the bakewares' reports drive the game through OnBakewareFull. Waiting decides in both places
 * whether to go on, and _finishing keeps the reports from ending the game twice.
 */
#include "app/lesson/practice/PipingActivity.h"

#include <algorithm>

#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/StaticState.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

WrongMarkTable PipingActivity::dicCharMarkWrong;

namespace {
constexpr const char* Header = "PipingActivity";
// The table is static and outlives any one activity, so it is cleared here as well as in DoFinish.
const engine::StaticStateReset reset("PipingActivity", [] { PipingActivity::dicCharMarkWrong.Clear(); });
}  // namespace

std::vector<Bakeware*> PipingActivity::Bakewares() const { return Present(bakewares); }

Piping* PipingActivity::GetPiping(const Bakeware& bakeware) const {
    for (const auto& piping : pipings)
        if (piping && piping->charID == bakeware.charID) return piping.get();
    return nullptr;
}

void PipingActivity::Initialize() {
    CharacterActivity::Initialize();
    dicCharMarkWrong.Enter(characterGroup);
    std::vector<Character> dealt = characterGroup;
    Shuffle(dealt);
    for (std::size_t i = 0; i < pipings.size(); ++i)
        if (pipings[i]) pipings[i]->SetCharacter(i < dealt.size() ? dealt[i].ID : 0);
    // Shuffled again so that a piping's place in its list does not give away its bakeware. With
    // three characters and four pipings, the fourth piping gets 0.
    Shuffle(dealt);
    for (std::size_t i = 0; i < bakewares.size(); ++i) {
        Bakeware* bakeware = bakewares[i].get();
        if (!bakeware) continue;
        if (i < dealt.size()) bakeware->Initialize(dealt[i].ID, -1);
        else bakeware->charID = 0;  // more bakeware than characters: it can never fill
        bakeware->OnFillFull = [this] { OnBakewareFull(); };
    }
}

// Bakeware still to fill that some piping can fill: one whose character no piping carries would
// keep the game waiting for ever.
bool PipingActivity::Waiting() const {
    // The charID > 0 test matters: spare bakeware and spare pipings both carry 0, so GetPiping
    // would pair them.
    return std::any_of(bakewares.begin(), bakewares.end(),
                       [this](const auto& b) { return b && !b->isFull && b->charID > 0 && GetPiping(*b) != nullptr; });
}

void PipingActivity::DoStart() {
    CharacterActivity::DoStart();
    for (std::size_t i = 0; i < bakewares.size(); ++i)
        if (bakewares[i] && !GetPiping(*bakewares[i]))
            LessonActivityLog::Log(Header, "bakeware " + std::to_string(i + 1) + " has no piping of its character; the game does not wait for it");
    // With nothing to fill, no OnFillFull report would come to end the game, so it ends here.
    if (!Waiting()) {
        LessonActivityLog::Log(Header, "no bakeware can be filled; the game ends");
        _finishing = true;
        DoFinish();
        return;
    }
    StartCoroutine(BringInPipings());
}

engine::Routine PipingActivity::BringInPipings() {
    for (std::size_t i = 0; i < pipings.size(); ++i) {
        Piping* piping = pipings[i].get();
        if (!piping) continue;
        engine::Transform* moved = piping->tBDrag2D ? piping->tBDrag2D->transform() : piping->transform();
        const engine::Vector3 home = moved->position();
        const float from = pipingOutsidePoint ? pipingOutsidePoint->position().y : home.y;
        const engine::Vector3 to(home.x, pipingTargetPoint ? pipingTargetPoint->position().y : home.y, home.z);
        moved->SetPosition({home.x, from, home.z});
        // The return point becomes the target before the move begins; otherwise a released piping
        // would fly to the position Awake measured.
        piping->SetOrgPos(to);
        tween::Move(moved, to, 0.2f).SetDelay(0.2f * static_cast<float>(i));
    }
    // Slot i starts after 0.2 * i seconds and moves for 0.2, so the seventh slot lands at 1.4 s,
    // just inside this wait.
    co_await engine::WaitForSeconds(1.5f);
    _canInteract = true;
    LessonActivityLog::Log(Header, "the pipings are in place");
}

void PipingActivity::OnBakewareFull() {
    if (_finishing || Waiting()) return;
    // Set before the delay, so another report during that second cannot schedule a second finish.
    _finishing = true;
    LessonActivityLog::Log(Header, "every bakeware is full");
    DelayInvoker::Invoke(this, 1.0f, [this] { DoFinish(); });
}

void PipingActivity::DoFinish() {
    CharacterActivity::DoFinish();
    dicCharMarkWrong.Clear();
}

}  // namespace TB::QL::Lesson::Practise
