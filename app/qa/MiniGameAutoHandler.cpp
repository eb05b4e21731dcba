/*
 * Plays the mini-games without a person by sending taps, shots and drags to their objects. An
 * activity is sorted by class into a form, and that form decides both the name reported and the
 * coroutine that plays it. Each coroutine loops over turns: wait until the game takes input, give
 * the wrong answers where there are some, then the right one, and look at the game again. The game
 * can finish or its objects can go while a coroutine is suspended, so game state is tested again
 * after waits, and objects are held in Ref rather than as raw pointers.
 */
#include "app/qa/MiniGameAutoHandler.h"

#include <algorithm>
#include <vector>

#include "app/activities/Activity.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/minigames/ChooseBySound/ChooseBySound.h"
#include "app/minigames/EatBun/EatBaozi.h"
#include "app/minigames/Fishing/FishingSceneCtrl.h"
#include "app/minigames/HoneyBee/HoneyBee.h"
#include "app/minigames/MemoryChallenge/MemoChgRenderer.h"
#include "app/minigames/MemoryChallenge/MemoryChallenge.h"
#include "app/minigames/MemoryChallenge/MemoryChallengeGame.h"
#include "app/minigames/ReloadableDancing.h"
#include "app/minigames/ReloadableDrawing.h"
#include "app/minigames/ReloadableShooting.h"
#include "app/minigames/ReloadableTap.h"
#include "app/minigames/ReloadableTapAll.h"
#include "app/minigames/ShootEgg/EggChoice.h"
#include "app/minigames/TapActivity.h"
#include "app/minigames/TapObject.h"
#include "app/qa/AutoHandlerGestures.h"
#include "app/qa/LessonActivityAutoHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace TB::QL::ContentTester {

namespace {

using Core::Activity;
using engine::Ref;
using namespace Gestures;
namespace Game = Minigame;

// How many times the correct egg is shot in a turn: it opens at its third hit.
constexpr int ShotsAtTheCorrectEgg = Game::EggChoice::MAX_BREAK_COUNT;
// Game seconds a turn's end may take (the answer's animation, the next question's arrival)
// before the next turn tries again.
constexpr float TurnEndSeconds = 30;

// A form is a way of playing, not a class: several classes may share one. A new value needs a case
// in both HandlerName and Dispatch, or it falls through to their empty results.
enum class Form { None, ChooseBySound, Attach, Shooting, Tap, Pairs };

// By class, first match wins: the four forms, then the other games of the same kinds.
Form FormOf(Activity* activity) {
    if (dynamic_cast<Game::ChooseBySound*>(activity)) return Form::ChooseBySound;
    if (dynamic_cast<Game::EatBaozi*>(activity)) return Form::Attach;
    if (dynamic_cast<Game::ReloadableShooting*>(activity)) return Form::Shooting;
    if (dynamic_cast<Game::ReloadableTap*>(activity)) return Form::Tap;
    if (dynamic_cast<Game::ReloadableTapAll*>(activity) || dynamic_cast<Game::ReloadableDancing*>(activity) ||
        dynamic_cast<Game::ReloadableDrawing*>(activity))
        return Form::Tap;
    if (dynamic_cast<Game::HoneyBee*>(activity)) return Form::Attach;
    if (dynamic_cast<Game::MemoryChallenge*>(activity)) return Form::Pairs;
    // A null activity ends here too, since dynamic_cast of a null pointer gives null in every test
    // above.
    return Form::None;
}

// True for an empty reference as well as a finished game, so a false result also means that game
// may be dereferenced until the next co_await.
bool Over(const Ref<Game::MiniGameActivity>& game) { return !game || game->IsFinish(); }

// A click and the frames it takes; nothing on a hidden or empty target.
engine::Routine Tap(Ref<Core::TapChecker> checker, int attempt = 0) {
    // Returning here asks for no frame, so a loop around Tap needs a wait of its own or it could
    // spin on a target that can't be tapped.
    if (!Tappable(checker.get())) co_return;
    ClickInside(checker.get(), attempt);
    co_await GestureDone();
}

// Every checker that counts as a tap on the object: the children's, then its own (once).
std::vector<Ref<Core::TapChecker>> CheckersOf(Game::TapObject* object) {
    // With children a and b, an own checker b gives {a, b} and an own checker c gives {a, b, c}. A
    // null object gives an empty list, so callers just tap nothing.
    std::vector<Ref<Core::TapChecker>> checkers;
    if (!object) return checkers;
    for (const auto& child : object->ChildTapChecker())
        if (child) checkers.push_back(child);
    Core::TapChecker* own = object->OwnTapChecker();
    if (own && std::none_of(checkers.begin(), checkers.end(), [own](const auto& c) { return c.get() == own; }))
        checkers.push_back(own);
    return checkers;
}

// The question a turn plays, to tell a retry of the same question from the next one.
int QuestionOf(const Game::MiniGameActivity& game) { return game.CurRoundIndex * 1000 + game.CurOperateIndex; }

// --- Choose by sound ------------------------------------------------------------------------

engine::Routine WaitChoices(Ref<Game::ChooseBySound> game) {
    while (!Over(game) && !game->Interactable()) co_await engine::NextFrame();
}

engine::Routine ChooseBySoundTurns(Ref<Game::ChooseBySound> game) {
    for (int attempt = 0, question = -1; !Over(game);) {
        co_await WaitChoices(game);
        if (Over(game)) co_return;
        // Counts the tries at one question: the first pass at question 0 gives attempt 0, a second
        // pass still at 0 gives 1, and moving on to question 1 gives 0 again. The count goes to
        // the click on the right answer only.
        attempt = QuestionOf(*game) == question ? attempt + 1 : 0;
        question = QuestionOf(*game);
        const auto wrongButtons = game->GetWrongButtons();
        // Copied into references before the first tap, because the loop below suspends between
        // taps and the game goes on running meanwhile.
        const std::vector<Ref<Core::TapChecker>> wrong(wrongButtons.begin(), wrongButtons.end());
        // The wrong buttons come before the right one, as the right answer may bring the next
        // question and these buttons would then belong to the old one.
        for (const auto& button : wrong) {
            co_await WaitChoices(game);
            if (Over(game)) co_return;
            co_await Tap(button);
        }
        co_await engine::WaitForSeconds(Seconds::Half);
        // The last wrong tap may have turned input off, so the right button is looked up and
        // tapped only once choices are taken again.
        co_await WaitChoices(game);
        if (Over(game)) co_return;
        co_await Tap(game->GetCorrectButton(), attempt);
        co_await engine::NextFrame();
    }
}

// --- Drag and attach: the steamed buns, the bees --------------------------------------------

engine::Routine AttachTurns(Ref<Game::ReloadableMiniGame> game) {
    while (!Over(game)) {
        // Read anew each turn, since the game may have put another activity in place for the next
        // question. One of another class ends the routine.
        Ref<Lesson::GeneralAttachActivity> attach(dynamic_cast<Lesson::GeneralAttachActivity*>(game->GameActivity()));
        if (!attach) co_return;
        while (!Over(game) && attach && !InProgress(attach)) co_await engine::NextFrame();
        if (Over(game) || !attach) co_return;
        co_await LessonActivityAutoHandler::AutoFinishGeneralDrag(attach.get(), false);
        // Waits for the drag activity to leave its progress state, adding up frame times: at 0.02
        // s a frame, 30 s is about 1500 frames. If it is still in progress after that, the next
        // turn finds it so at once and drags again.
        for (float waited = 0; waited < TurnEndSeconds && !Over(game) && InProgress(attach); waited += engine::Time::deltaTime())
            co_await engine::NextFrame();
    }
}

// --- Shooting -------------------------------------------------------------------------------

bool Shootable(const Ref<Game::EggChoice>& egg) { return egg && egg->canShot && egg->Col() && egg->Col()->isActiveAndEnabled(); }

// Also returns when the game is over or the shooting activity is gone, so callers must test both
// before they go on.
engine::Routine WaitReloaded(Ref<Game::MiniGameActivity> game, Ref<Game::ShootingActivity> shooting) {
    while (!Over(game) && shooting && shooting->IsReloading()) co_await engine::NextFrame();
}

engine::Routine ShootingTurns(Ref<Game::ReloadableShooting> game) {
    while (!Over(game)) {
        Ref<Game::ShootingActivity> shooting = game->TheShootingActivity();
        if (!shooting) co_return;
        // Touches before the parrot has asked hit nothing: wait for the shooting to be on.
        while (!Over(game) && shooting && (!InProgress(shooting) || !shooting->isEnable || shooting->IsReloading()))
            co_await engine::NextFrame();
        if (Over(game) || !shooting) co_return;
        const auto wrongEggs = shooting->GetWrongChoice();
        // Held as references because every shot suspends this routine, and an egg may be gone by
        // the time its turn comes; Shootable then skips it.
        const std::vector<Ref<Game::EggChoice>> wrong(wrongEggs.begin(), wrongEggs.end());
        for (const auto& egg : wrong) {
            if (!Shootable(egg)) continue;
            Touch().TriggerClick(egg->Col(), AutoTouchEventType::TBInput, 0);
            co_await GestureDone();
            co_await WaitReloaded(game, shooting);
            if (Over(game) || !shooting) co_return;
        }
        Ref<Game::EggChoice> correct = shooting->GetCorrectChoice();
        // Shoots up to the number of hits that opens the egg, with a wait for reloading before
        // each shot. The loop stops early once the egg can't be shot any more.
        for (int shot = 0; shot < ShotsAtTheCorrectEgg && Shootable(correct); ++shot) {
            co_await WaitReloaded(game, shooting);
            if (Over(game) || !shooting || !correct) co_return;
            Touch().TriggerClick(correct->Col(), AutoTouchEventType::TBInput, 0);
            co_await engine::WaitForSeconds(Seconds::Half);
        }
        // When no egg can be shot, nothing else in the pass waits, and without this frame the loop
        // would spin and block the main thread.
        co_await engine::NextFrame();
    }
}

// --- Tap ------------------------------------------------------------------------------------

engine::Routine WaitInteractable(Ref<Game::MiniGameActivity> game, Ref<Game::TapActivity> tap) {
    while (!Over(game) && tap && !tap->Interactable()) co_await engine::NextFrame();
}

// A tap a game asks for after the right answer (the fishing rod that reels the catch in).
Core::TapChecker* FollowUpTap(Game::ReloadableMiniGame* game) {
    // Games with another scene controller fail the cast and get null. The game itself is not
    // tested here: the caller must have done so.
    auto* fishing = dynamic_cast<Game::FishingSceneCtrl*>(game->sceneCtrl.get());
    auto* rod = fishing ? fishing->fishingrodTap.get() : nullptr;
    return rod && rod->gameObject()->activeInHierarchy() ? rod : nullptr;
}

// From the right answer until the next question takes taps or the game ends.
engine::Routine AfterTheAnswer(Ref<Game::ReloadableMiniGame> game, Ref<Game::TapActivity> tap) {
    // Taps being taken again is the sign that the next question is ready. If the answer did not
    // register, they may still be on, and the turn is simply played again.
    for (float waited = 0; waited < TurnEndSeconds && !Over(game) && tap && !tap->Interactable();) {
        if (Ref<Core::TapChecker> followUp = FollowUpTap(game.get())) {
            co_await engine::WaitForSeconds(Seconds::Half);
            co_await Tap(followUp);
            co_await engine::WaitForSeconds(Seconds::One);
            // The pauses are added by hand, since deltaTime covers a single frame. Without this, a
            // follow-up that stays active would keep the loop from ever reaching its limit.
            waited += Seconds::Half + Seconds::One;
            continue;
        }
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
}

engine::Routine TapTurns(Ref<Game::ReloadableMiniGame> game) {
    for (int attempt = 0, question = -1; !Over(game);) {
        Ref<Game::TapActivity> tap(dynamic_cast<Game::TapActivity*>(game->GameActivity()));
        if (!tap) co_return;
        co_await WaitInteractable(game, tap);
        if (Over(game) || !tap) co_return;
        attempt = QuestionOf(*game) == question ? attempt + 1 : 0;
        question = QuestionOf(*game);
        const auto wrongObjects = tap->GetWrongObjects();
        const std::vector<Ref<Game::TapObject>> wrong(wrongObjects.begin(), wrongObjects.end());
        // Kept from the start of the turn, so that the loop below can notice when CorrectTap has
        // moved on to another object.
        const Ref<Game::TapObject> correct = tap->CorrectTap;
        for (const auto& object : wrong) {
            // Each checker of a wrong object is tapped separately, and input is awaited before
            // each, as the tap before may have switched it off.
            for (const auto& checker : CheckersOf(object.get())) {
                co_await WaitInteractable(game, tap);
                if (Over(game) || !tap) co_return;
                co_await Tap(checker);
            }
        }
        co_await WaitInteractable(game, tap);
        if (Over(game) || !tap) co_return;
        for (const auto& checker : CheckersOf(correct.get())) {
            // Once answered, the object may stand for a wrong answer of the next question.
            if (Over(game) || !tap || !tap->Interactable() || tap->CorrectTap.get() != correct.get()) break;
            co_await Tap(checker, attempt);
            co_await engine::WaitForSeconds(Seconds::Half);
        }
        co_await AfterTheAnswer(game, tap);
        // If the right object has no checker and taps stay on, no step above asks for a frame, so
        // this one keeps the loop from spinning.
        co_await engine::NextFrame();
    }
}

// --- Pairs: the memory cards ---------------------------------------------------------------

Core::TapChecker* CheckerOf(const Game::MemoChgRenderer* card) {
    // The checker sits on the game object of the card's button. A missing card, button or checker
    // gives null, which Tap passes over.
    return card && card->Btn ? card->Btn->gameObject()->GetComponent<Core::TapChecker>() : nullptr;
}

bool PairSettled(Game::MemoryChallengeGame* memo, Game::MemoChgRenderer* first, Game::MemoChgRenderer* second, bool matching) {
    // Missing cards or a game no longer in progress count as settled, so that TurnTwo doesn't wait
    // out its limit for a change that can't come.
    if (!memo || !first || !second || !InProgress(memo)) return true;
    const bool open = memo->IsLocked(first), otherOpen = memo->IsLocked(second);
    // A locked card is an open one here. A right pair with both cards open but isInteractable
    // false is still unsettled; a wrong pair with one card closed and one open is too, until both
    // are closed.
    return matching ? memo->isInteractable && open && otherOpen : !open && !otherOpen;
}

// Two cards turned one after the other; then until a wrong pair has closed again, or a right
// one has been taken and the cards take taps again.
engine::Routine TurnTwo(Ref<Game::MemoryChallengeGame> memo, Ref<Game::MemoChgRenderer> first, Ref<Game::MemoChgRenderer> second,
                        bool matching) {
    co_await Tap(CheckerOf(first.get()));
    // Gives the first card time to turn before the second is tapped.
    co_await engine::WaitForSeconds(Seconds::Half);
    co_await Tap(CheckerOf(second.get()));
    for (float waited = 0; waited < TurnEndSeconds && !PairSettled(memo.get(), first.get(), second.get(), matching);
         waited += engine::Time::deltaTime())
        co_await engine::NextFrame();
}

engine::Routine PairTurns(Ref<Game::MemoryChallenge> game) {
    while (!Over(game)) {
        Ref<Game::MemoryChallengeGame> memo(dynamic_cast<Game::MemoryChallengeGame*>(game->GameActivity()));
        if (!memo) co_return;
        while (!Over(game) && memo && (!InProgress(memo) || !memo->isInteractable)) co_await engine::NextFrame();
        if (Over(game) || !memo) co_return;
        // The first closed card, a closed card that is not its pair, and its pair.
        Ref<Game::MemoChgRenderer> card, other, pair;
        // For closed cards A, B, A, B the first A becomes card, the first B other, the second A
        // pair, and the last B is ignored. With only A, A left, other stays empty. The list needs
        // no copy, as this loop never suspends.
        for (const auto& candidate : memo->RendererList) {
            if (!candidate || memo->IsLocked(candidate.get()) || !Tappable(CheckerOf(candidate.get()))) continue;
            if (!card) card = candidate;
            else if (!pair && candidate->IsMatched(card.get())) pair = candidate;
            else if (!other && !candidate->IsMatched(card.get())) other = candidate;
        }
        // Cards may be hidden or untappable for a while, so an incomplete find means a new scan
        // next frame, not the end of the game.
        if (!card || !pair) {
            co_await engine::NextFrame();
            continue;
        }
        // A wrong pair is turned on purpose before the right one, and must close again first,
        // since card is used in both. The last pair has no other card to go with, so this step is
        // skipped.
        if (other) co_await TurnTwo(memo, card, other, false);
        if (Over(game) || !memo) co_return;
        co_await TurnTwo(memo, card, pair, true);
        co_await engine::WaitForSeconds(Seconds::One);
    }
}

}  // namespace

// Uses the same FormOf as Dispatch, so the name always fits the routine that is started. An empty
// string means that no form here plays the activity.
std::string MiniGameAutoHandler::HandlerName(Activity* activity) {
    switch (FormOf(activity)) {
        case Form::ChooseBySound: return "MiniGameAutoHandler.AutoFinish (choose-by-sound)";
        case Form::Attach: return "MiniGameAutoHandler.AutoFinish (drag)";
        case Form::Shooting: return "MiniGameAutoHandler.AutoFinish (shooting)";
        case Form::Tap: return "MiniGameAutoHandler.AutoFinish (tap)";
        case Form::Pairs: return "MiniGameAutoHandler.AutoFinish (pairs)";
        case Form::None: break;
    }
    return {};
}

// Each activity is cast to the class its turns work on: the drag and tap games go in as
// ReloadableMiniGame, because their turns reach the inner activity through GameActivity. With no
// form, the routine returned is an empty one.
engine::Routine MiniGameAutoHandler::Dispatch(Activity* activity) {
    switch (FormOf(activity)) {
        case Form::ChooseBySound: return ChooseBySoundTurns(As<Game::ChooseBySound>(activity));
        case Form::Attach: return AttachTurns(As<Game::ReloadableMiniGame>(activity));
        case Form::Shooting: return ShootingTurns(As<Game::ReloadableShooting>(activity));
        case Form::Tap: return TapTurns(As<Game::ReloadableMiniGame>(activity));
        case Form::Pairs: return PairTurns(As<Game::MemoryChallenge>(activity));
        case Form::None: break;
    }
    return {};
}

// Tells whether an activity is the inner part of a mini-game whose own turns already play it, so
// that a caller can avoid playing it twice.
bool MiniGameAutoHandler::PlayedByItsGame(Activity* activity) {
    // A mini-game itself is the one that plays, not the part being played, so it gives false.
    if (!activity || dynamic_cast<Game::MiniGameActivity*>(activity)) return false;
    auto* game = activity->GetComponentInParent<Game::ReloadableMiniGame>(true);
    // Being below a game is not enough: the activity must be the one the game currently plays, and
    // the game must have a form.
    return game && game->GameActivity() == activity && FormOf(game) != Form::None;
}

}  // namespace TB::QL::ContentTester
