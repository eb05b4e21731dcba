/*
 * Plays a child's two skip taps from the console. Skip makes the first tap itself and leaves the
 * second to a routine on the button, since the notice must come out in between. With "force" and
 * no tappable button, it sends both taps straight to the controller.
 */
#include "app/lesson/LessonSkipConsoleCommands.h"

#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/lesson/UISkipButton.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {
namespace {

bool registered = false;
const engine::StaticStateReset reset("TB::QL::Lesson::LessonSkipConsoleCommands", [] { registered = false; });

void Say(const std::string& text) { engine::Debug::Log("quillora: Lesson.Skip: " + text); }

// The second tap waits for the notice to be out, when taps are on again.
engine::Routine ConfirmWhenOut(engine::Ref<UISkipButton> button, int characterId) {
    // The extra 0.1 s puts the second tap safely past the popup's own toggle time.
    co_await engine::WaitForSeconds(SkipButtonBase::PopupToggleTime + 0.1f);
    // The button may have been destroyed during the wait.
    if (!button) co_return;
    if (!button->Tap()) {
        Say("the notice went before the confirming tap; nothing skipped");
        co_return;
    }
    Say("confirming tap: character " + std::to_string(characterId) + " skipped");
}

void Skip(const std::vector<std::string>& args) {
    // HasInstance is asked first, so the command doesn't reach for a controller when none exists.
    auto* controller = SkipCharacterController::HasInstance() ? SkipCharacterController::Instance() : nullptr;
    if (!controller || controller->LessonId() <= 0) {
        Say("no lesson is running");
        return;
    }
    // Read before the tap, so the later messages name the character that was tapped.
    const int characterId = controller->CharacterId();
    const bool force = args.size() == 1 && args[0] == "force";
    auto* utils = LessonUtils::Instance();
    UISkipButton* button = utils ? utils->skipButton.get() : nullptr;
    // The button is tried first even with "force", which matters just when the button is missing
    // or refuses the tap.
    if (button && button->Tap()) {
        Say("first tap on character " + std::to_string(characterId) + ": notice \"" + button->NoticeText() + "\"");
        button->StartCoroutine(ConfirmWhenOut(button, characterId));
        return;
    }
    if (!force) {
        Say(std::string(button ? "the skip button is not shown now" : "the lesson has no skip button") + " (character " +
            std::to_string(characterId) + "); Lesson.Skip force skips anyway");
        return;
    }
    // The same order as on the button: first the plain tap, then the confirming one.
    controller->OnTapSkipCharacter(false);
    controller->OnTapSkipCharacter(true);
    Say("forced: character " + std::to_string(characterId) + " skipped");
}

}  // namespace

void LessonSkipConsoleCommands::Register() {
    if (registered) return;
    registered = true;
    Base::TBConsole::RegisterCommand(SkipCommand,
                                     "Taps the lesson's skip button twice (first, then confirm): Lesson.Skip [force].", &Skip);
}

}  // namespace TB::QL::Lesson
