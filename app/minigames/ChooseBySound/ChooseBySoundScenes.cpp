/*
 * Stages two listening scenes as timed routines: tweens are started without being awaited, and
 * fixed waits leave them time to play. The first scene parks its choices and sound button out of
 * sight in Initialize, raises them in QuestionIntro and lowers the choices again in
 * SuccessSequence. The second keeps its choices in place, flies the chosen one away in Feeding and
 * puts them all back in TurnContainer. Both scenes rely on the resting positions recorded by
 * Initialize, so it has to run before a question is staged. Each success routine ends in
 * NextQuestion, after its last movement.
 */
#include "app/minigames/ChooseBySound/ChooseBySoundScenes.h"

#include <array>
#include <cmath>
#include <exception>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {

// Records the tween under the moved object's game object. The null test here comes too late for
// the tween itself, which is built as an argument before the call, so callers test their object
// first.
void Keep(engine::Transform* moved, const tween::Tween& tween) {
    if (moved) Utils::TweenerDestroyHelper::Record(moved->gameObject(), tween);
}

// A curve from where the object is to `to`, bulging `height` up halfway.
tween::Tween Arc(engine::Transform* moved, const engine::Vector3& to, float height, float seconds) {
    // These are world positions. From (0, 0, 0) to (4, 2, 0) with height 2, the midpoint (2, 1, 0)
    // is lifted to (2, 3, 0), and the Catmull-Rom curve passes through it.
    const engine::Vector3 from = moved->position();
    const engine::Vector3 middle = (from + to) * 0.5f + engine::Vector3{0.0f, height, 0.0f};
    const std::array<engine::Vector3, 3> points = {from, middle, to};
    return tween::Path(moved, points, seconds, tween::PathType::CatmullRom);
}

// Takes the holder by value so that the routine's own frame keeps a reference across the wait,
// even when the caller has already returned. A standard exception from loading is logged and ends
// the routine normally, so a round can go on without its mascot.
engine::Routine LoadHolder(engine::Ref<Lesson::LessonAnimalHolder> holder, bool lite) {
    if (!holder) co_return;
    try {
        co_await holder->LoadAnimal(lite);
    } catch (const std::exception& error) {
        MiniGameLog::Log("ChooseBySound", std::string("the mascot did not load: ") + error.what());
    }
}

}  // namespace

// --- The dough scene -------------------------------------------------------------------------

engine::Routine ChooseBySound_A::Setup(MiniGameCtrl* gameCtrl, Lesson::LessonUtilsHolder* utils) {
    auto base = ChooseBySound::Setup(gameCtrl, utils);
    co_await base;
    // Awaited here, so Setup completes only once the mascot has loaded or its failure has been
    // logged.
    auto loading = LoadHolder(holder, true);
    co_await loading;
}

void ChooseBySound_A::Animal(const char* animation) {
    if (holder) holder->PlayAnimalAnimation(animation);
}

// Records how the scene looks at rest, then hides it. Each position and scale must be read before
// it is overwritten, because QuestionIntro animates back to the recorded values. A choice resting
// at (1, 2, 0) is parked at (1, -8, 0).
void ChooseBySound_A::Initialize() {
    ChooseBySound::Initialize();
    _restPositions.clear();
    for (const auto& choice : TheChooseList) {
        if (!choice) continue;
        engine::Transform* moved = choice->transform();
        _restPositions.push_back(moved->localPosition());
        moved->SetLocalPosition(moved->localPosition() - engine::Vector3{0.0f, 10.0f, 0.0f});
    }
    if (ThePlaySoundBtn) {
        _buttonScale = ThePlaySoundBtn->transform()->localScale();
        ThePlaySoundBtn->transform()->SetLocalScale(engine::Vector3::zero());
    }
    if (Dough && doughOriginPos) Dough->transform()->SetPosition(doughOriginPos->position());
    if (Plate) Plate->SetActive(false);
}

// Does not call the base DoStart; QuestionIntro prepares the question itself, once the dough has
// landed.
void ChooseBySound_A::DoStart() {
    if (TheSoundPlayer) TheSoundPlayer->Play("QL_VO_MiniGame_ListenAndSelect_A_Intro");
    StartCoroutine(QuestionIntro());
}

// Runs the same staging again, without the spoken introduction that DoStart adds.
void ChooseBySound_A::RestartGame() { StartCoroutine(QuestionIntro()); }

// Resets the stage, brings the dough in, then raises the choices one after another. With four
// choices the waits add up to 1.0 + 1.2 + 3 × 0.1 + 0.5 = 3.0 seconds before taps are enabled.
engine::Routine ChooseBySound_A::QuestionIntro() {
    if (_SuccesFX) _SuccesFX->SetActive(false);
    if (Plate) Plate->SetActive(false);
    if (Dough) {
        Dough->SetView(0);
        if (doughOriginPos) Dough->transform()->SetPosition(doughOriginPos->position());
    }
    Animal("Wave");
    co_await engine::WaitForSeconds(1.0f);
    // The hop takes 0.5 of the 1.2 seconds waited below, so the dough lies still for 0.7 seconds
    // before the sound is played.
    if (Dough && doughCookingPos) Keep(Dough->transform(), Arc(Dough->transform(), doughCookingPos->position(), 2.0f, 0.5f).SetEase(tween::Ease::InOutSine));
    co_await engine::WaitForSeconds(1.2f);
    if (ThePlaySoundBtn) Keep(ThePlaySoundBtn->transform(), tween::Scale(ThePlaySoundBtn->transform(), _buttonScale, 0.5f).SetEase(tween::Ease::OutBack));
    PlayPronunciation();
    Animal("Press");
    PrepareQuestion();
    for (size_t i = 0; i < TheChooseList.size() && i < _restPositions.size(); ++i) {
        if (TheChooseList[i]) Keep(TheChooseList[i]->transform(), tween::LocalMove(TheChooseList[i]->transform(), _restPositions[i], 0.5f));
        if (i + 1 < TheChooseList.size()) co_await engine::WaitForSeconds(0.1f);
    }
    // Covers the 0.5 second rise of the last choice, so interaction begins with all of them in
    // place.
    co_await engine::WaitForSeconds(0.5f);
    SetInteractable(true);
}

void ChooseBySound_A::OnSuccess(engine::GameObject* chosen, int slot) {
    ScoreAnswer(true);
    // Switched off before the sequence starts, since that runs for seconds while the choices are
    // moving.
    SetInteractable(false);
    if (_SuccesFX && chosen) {
        _SuccesFX->transform()->SetPosition(chosen->transform()->position());
        // Switching off first makes an effect that is still active go through a fresh activation.
        _SuccesFX->SetActive(false);
        _SuccesFX->SetActive(true);
    }
    StartCoroutine(SuccessSequence(engine::Ref<engine::GameObject>(chosen), slot));
}

// Clears the other choices, presses the chosen one onto the dough, then carries the dough to the
// plate and away. The chosen object is tested again after the waits, as it may be gone by then.
// With four choices and a valid slot the waits total 3.3 seconds.
engine::Routine ChooseBySound_A::SuccessSequence(engine::Ref<engine::GameObject> chosen, int slot) {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TapRight");
    if (ThePlaySoundBtn) Keep(ThePlaySoundBtn->transform(), tween::Scale(ThePlaySoundBtn->transform(), engine::Vector3::zero(), 0.5f).SetEase(tween::Ease::OutBack));
    const auto below = [this](size_t i) { return _restPositions[i] - engine::Vector3{0.0f, 10.0f, 0.0f}; };
    for (size_t i = 0; i < TheChooseList.size() && i < _restPositions.size(); ++i) {
        // The chosen slot is skipped without a wait, so four choices give three drops, 0.1 seconds
        // apart.
        if (static_cast<int>(i) == slot || !TheChooseList[i]) continue;
        Keep(TheChooseList[i]->transform(), tween::LocalMove(TheChooseList[i]->transform(), below(i), 0.5f));
        co_await engine::WaitForSeconds(0.1f);
    }
    Animal("Congratulate2");
    // The staging goes on without any of its pieces, so the question always ends.
    engine::Transform* moved = chosen ? chosen->transform() : nullptr;
    const engine::Vector3 spot = doughCookingPos ? doughCookingPos->position() : engine::Vector3::zero();
    if (moved) {
        Keep(moved, tween::Scale(moved, 1.4f, 0.6f).SetEase(tween::Ease::InQuart));
        Keep(moved, tween::LocalMove(moved, spot + engine::Vector3{0.0f, 2.0f, 0.0f}, 0.6f).SetEase(tween::Ease::InQuart));
    }
    co_await engine::WaitForSeconds(0.6f);
    moved = chosen ? chosen->transform() : nullptr;
    if (moved) {
        Keep(moved, tween::Scale(moved, 1.0f, 0.2f).SetEase(tween::Ease::InQuart));
        Keep(moved, tween::LocalMove(moved, spot, 0.2f).SetEase(tween::Ease::InQuart));
    }
    co_await engine::WaitForSeconds(0.2f);
    if (TheSoundPlayer) TheSoundPlayer->Play("QL_SFX_PickUpCake");
    co_await engine::WaitForSeconds(0.2f);
    if (Dough) {
        // View 0 is the look QuestionIntro resets to, so the slots use the views after it: slot 2
        // shows view 3.
        Dough->SetView(slot + 1);
        Keep(Dough->transform(), tween::PunchScale(Dough->transform(), engine::Vector3::one() * 0.2f, 1.0f, 10, 1.0f));
    }
    moved = chosen ? chosen->transform() : nullptr;
    // Sends the chosen choice down to join the others, which leaves it parked for the next
    // QuestionIntro. The range test matters because `below` indexes the vector unchecked.
    if (moved && slot >= 0 && slot < static_cast<int>(_restPositions.size())) Keep(moved, tween::LocalMove(moved, below(static_cast<size_t>(slot)), 0.5f));
    co_await engine::WaitForSeconds(0.5f);
    CarryDough(doughPlatePos.get());
    co_await engine::WaitForSeconds(0.5f);
    if (Plate) Plate->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    CarryDough(doughOutPos.get());
    co_await engine::WaitForSeconds(0.5f);
    NextQuestion();
}

// Only starts a half-second hop; the caller has to wait that long before moving the dough again. A
// missing dough or target skips the hop, and the sequence keeps its timing.
void ChooseBySound_A::CarryDough(engine::Transform* to) {
    if (Dough && to) Keep(Dough->transform(), Arc(Dough->transform(), to->position(), 2.0f, 0.5f));
}

void ChooseBySound_A::OnFailed(engine::GameObject* chosen) {
    ChooseBySound::OnFailed(chosen);
    Animal("WaveHead");
    if (TheSoundPlayer) TheSoundPlayer->Play("Tobrik_Nagetive");
}

void ChooseBySound_A::RefreshProgressBar() { RefreshSpreadProgressBar(5); }

// --- The feeding scene -----------------------------------------------------------------------

void ChooseBySound_B::Animal(const char* animation) {
    if (holder) holder->PlayAnimalAnimation(animation);
}

void ChooseBySound_B::Initialize() {
    ChooseBySound::Initialize();
    _restPositions.clear();
    for (const auto& choice : TheChooseList)
        if (choice) _restPositions.push_back(choice->transform()->localPosition());
    // Started rather than awaited, unlike the dough scene's load, so Initialize returns while the
    // animal may still be loading.
    StartCoroutine(LoadHolder(holder, false));
}

void ChooseBySound_B::DoStart() {
    ChooseBySound::DoStart();
    Animal("Smell");
}

void ChooseBySound_B::OnSuccess(engine::GameObject* chosen, int slot) {
    (void)slot;
    ScoreAnswer(false);
    SetInteractable(false);
    if (_SuccesFX && chosen) {
        _SuccesFX->transform()->SetPosition(chosen->transform()->position());
        _SuccesFX->SetActive(false);
        _SuccesFX->SetActive(true);
    }
    StartCoroutine(Feeding(engine::Ref<engine::GameObject>(chosen)));
}

// Flies the choice to the mouth, spins it away to nothing and moves on after 0.4 + 1.102 + 1.218 =
// 2.72 seconds. The choice is left turned and at zero scale; TurnContainer restores it.
engine::Routine ChooseBySound_B::Feeding(engine::Ref<engine::GameObject> chosen) {
    if (chosen) {
        engine::Transform* moved = chosen->transform();
        if (_mousePosition) Keep(moved, Arc(moved, _mousePosition->position(), 5.0f, 0.6f).SetEase(tween::Ease::InOutSine));
        Keep(moved, tween::Scale(moved, 0.5f, 0.6f));
    }
    // Shorter than the 0.6 second flight, so the spin starts 0.2 seconds before the choice
    // arrives.
    co_await engine::WaitForSeconds(0.4f);
    if (chosen) {
        engine::Transform* moved = chosen->transform();
        // Four full turns, 1440 degrees; the FastBeyond360 mode is what lets a rotation exceed a
        // single turn.
        Keep(moved, tween::LocalRotate(moved, {0.0f, 0.0f, 4.0f * 360.0f}, 1.102f, tween::RotateMode::FastBeyond360));
        Keep(moved, tween::Scale(moved, 0.0f, 1.102f));
    }
    Animal("Eat");
    co_await engine::WaitForSeconds(1.102f);
    co_await engine::WaitForSeconds(1.218f);
    Animal("Happy");
    NextQuestion();
}

void ChooseBySound_B::OnFailed(engine::GameObject* chosen) {
    ChooseBySound::OnFailed(chosen);
    Animal("Incorrect");
}

void ChooseBySound_B::RestartGame() { StartCoroutine(TurnContainer()); }

// Turns the container halfway, swaps the question there, then completes the turn. The swap happens
// 0.5 + 0.6 + 0.2 = 1.3 seconds in.
engine::Routine ChooseBySound_B::TurnContainer() {
    co_await engine::WaitForSeconds(0.5f);
    if (_container) Keep(_container.get(), tween::LocalRotate(_container.get(), {0.0f, 0.0f, -180.0f}, 0.6f, tween::RotateMode::FastBeyond360));
    co_await engine::WaitForSeconds(0.6f);
    co_await engine::WaitForSeconds(0.2f);
    if (_SuccesFX) _SuccesFX->SetActive(false);
    PrepareQuestion();
    for (size_t i = 0; i < TheChooseList.size() && i < _restPositions.size(); ++i) {
        if (!TheChooseList[i]) continue;
        engine::Transform* choice = TheChooseList[i]->transform();
        // A tween still running on the choice would overwrite the values set below, so it is ended
        // first.
        tween::Kill(choice);
        choice->SetLocalPosition(_restPositions[i]);
        choice->SetLocalScale(engine::Vector3::one());
        choice->SetLocalEulerAngles(engine::Vector3::zero());
    }
    if (_container) Keep(_container.get(), tween::LocalRotate(_container.get(), {0.0f, 0.0f, -360.0f}, 0.6f, tween::RotateMode::FastBeyond360));
    co_await engine::WaitForSeconds(0.6f);
    // -360 degrees looks the same as zero; storing zero lets the next turn to -180 start from a
    // plain angle and be a half turn again.
    if (_container) _container->SetLocalEulerAngles(engine::Vector3::zero());
    // Called last, so the question starts only when the container has stopped turning.
    DoStart();
}

}  // namespace TB::QL::Minigame
