/*
 * Sets up a review card from a character and the grasp recorded for it, then reacts to taps on it.
 * Init stores what the later steps need and subscribes OnCardTap; the tick or cross is drawn later
 * by SetStatus, from the status held at that moment. A tap goes through OnCardTap to
 * GotoCharacterReview, which fills the character page and then has the board change to it.
 * Optional references that are not set are skipped.
 */
#include "app/lesson/challenge/ReviewTapObject.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/CharacterGridItem.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ReviewCharacterPage.h"
#include "app/lesson/challenge/ReviewTimeBoard.h"
#include "app/lesson/challenge/ReviewTimeMainPage.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Challenge {

namespace {

constexpr const char* FlipSound = "SFX_CL_Review_CardFlipping";

void Run(Core::FinishListener* behaviour) {
    if (behaviour) behaviour->StartInteract({});
}

// A show behaviour runs only when its next action brings the visual the asked way.
void Toggle(Core::ShowUIBehaviour* show, bool shown) {
    if (!show) return;
    // The action names what comes next, so Show means the visual is hidden now. Asking for shown =
    // true while Show is pending runs it; while Hide is pending the visual is already in and
    // nothing happens.
    const bool hidden = show->action == Core::ShowUIBehaviour::Action::Show;
    if (shown == hidden) show->StartInteract({});
}

bool Shown(const Core::ShowUIBehaviour* show) { return show && show->action == Core::ShowUIBehaviour::Action::Hide; }

}  // namespace

void ReviewTapObject::Init(const Character& value, ReviewCharacterPage* page, ReviewTimeBoard* owner, ReviewTimeMainPage* mainPage,
                           const engine::AssetRef& teachingPicture, Core::ChangeAlphaBehaviour* fadeIn,
                           Core::ChangeAlphaBehaviour* fadeOut, LessonUtilsHolder* utils, GraspStatus recorded) {
    // Init can run again on the same card: the tick and cross are initialized once, the flip and
    // click effect each time.
    if (!isInit) {
        isInit = true;
        if (showTick) showTick->DoInitialize();
        if (showCross) showCross->DoInitialize();
    }
    if (flipCard) flipCard->DoInitialize();
    if (playClickEffect) playClickEffect->DoInitialize();
    characterPage = page;
    _mainPage = mainPage;
    teachingAsset = teachingPicture;
    board = owner;
    character = value;
    _fadeIn = fadeIn;
    _fadeOut = fadeOut;
    _utils = utils;
    if (SVGCharacter)
        DelayInvoker::Instance()->StartCoroutine(Lesson::CharacterGridItem::ShowGlyph(SVGCharacter, character.VisualAsset));
    tapChecker = GetComponent<Core::TapChecker>();
    if (tapChecker) {
        const auto handler = engine::Bind(this, &ReviewTapObject::OnCardTap);
        // Removing the handler first keeps a single subscription when Init repeats, so one tap
        // opens the page once.
        tapChecker->OnTap.Remove(handler);
        tapChecker->OnTap.Add(handler);
    }
    // Only stored here; the tick and cross do not change until SetStatus.
    status = recorded;
}

void ReviewTapObject::SetStatus() {
    // NotReview matches neither test, so both marks are hidden for it.
    Toggle(showTick.get(), status == GraspStatus::Grasp);
    Toggle(showCross.get(), status == GraspStatus::NotGrasp);
}

void ReviewTapObject::HideSignal() {
    Toggle(showTick.get(), false);
    Toggle(showCross.get(), false);
}

bool ReviewTapObject::TickShown() const { return Shown(showTick.get()); }
bool ReviewTapObject::CrossShown() const { return Shown(showCross.get()); }

void ReviewTapObject::Flip() { Run(flipCard.get()); }

void ReviewTapObject::OnCardTap(const Core::TapInfo&) {
    if (_utils) {
        _utils->PlaySound(FlipSound, nullptr, true);
    } else {
        Core::ActivitySoundManager::PlaySound(FlipSound);
    }
    LessonActivityLog::Log("ReviewTapObject", "the card of " + character.CharacterName + " opens its page");
    GotoCharacterReview(character, board.get(), teachingAsset, _fadeIn.get(), _fadeOut.get(), _utils.get());
}

void ReviewTapObject::GotoCharacterReview(const Character& value, ReviewTimeBoard* owner, const engine::AssetRef& teachingPicture,
                                          Core::ChangeAlphaBehaviour* fadeIn, Core::ChangeAlphaBehaviour* fadeOut,
                                          LessonUtilsHolder* utils) {
    Run(playClickEffect.get());
    // The page also receives the click effect that was just started, and it is filled before the
    // board changes to it.
    if (characterPage) characterPage->Init(value, owner, teachingPicture, fadeIn, fadeOut, playClickEffect.get(), utils);
    if (owner) owner->ChangePage();
}

}  // namespace TB::QL::Lesson::Challenge
