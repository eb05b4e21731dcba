/*
 * Registers three developer-console commands, which show a task celebration, jump to a task and
 * play the gift box's animations, and logs what comes back. Each handler checks its arguments or
 * its precondition first, and on a mismatch logs a usage warning and returns. The gift box command
 * plays on the UI of a celebration that is already up, so the show command has to run before it.
 * Register also subscribes to two events for logging.
 */
#include "app/shell/LearningTask/LearningTaskConsoleCommands.h"

#include <charconv>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/data/LessonTaskTypes.h"
#include "app/shell/LearningTask/GiftBox.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/LearningTask/LessonTaskUI.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "app/shell/LearningTask/GiftCreator.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::LearningTask {
namespace {

// Set by the first Register and cleared with the static state, so that registration can run again
// after a reset.
bool registered = false;
const engine::StaticStateReset reset("TB::QL::LearningTask::LearningTaskConsoleCommands", [] { registered = false; });

constexpr LearningTaskType Types[] = {LearningTaskType::LessonReview, LearningTaskType::MainLesson,
                                      LearningTaskType::PracticeAfterLesson, LearningTaskType::FreeMiniGame,
                                      LearningTaskType::GradeRead, LearningTaskType::Challenge};

// Matches the whole name, case included; without a match `type` keeps the value the caller gave
// it.
bool TryParseType(const std::string& name, LearningTaskType& type) {
    for (const auto candidate : Types) {
        if (name != ToString(candidate)) continue;
        type = candidate;
        return true;
    }
    return false;
}

void Show(const std::vector<std::string>& args) {
    int lessonId = 0;
    LearningTaskType type = LearningTaskType::MainLesson;
    // from_chars stops at the first character that is not part of the number, so it must end where
    // the argument ends: "12" passes, "2x" stops at the x and is refused.
    const bool lessonRead = !args.empty() && std::from_chars(args[0].data(), args[0].data() + args[0].size(), lessonId).ptr ==
                                                 args[0].data() + args[0].size();
    // A lone lesson id leaves `type` at MainLesson; a second argument must name a type, and a
    // third is refused.
    if (!lessonRead || args.size() > 2 || (args.size() == 2 && !TryParseType(args[1], type))) {
        engine::Debug::LogWarning(std::string(LearningTaskConsoleCommands::ShowCommand) +
                                  " needs a lesson id and, after it, a task: LessonTask.Show 2 MainLesson");
        return;
    }
    engine::Debug::Log("quillora: LessonTask: celebrating " + std::string(ToString(type)) + " of lesson " + std::to_string(lessonId));
    LessonTask::Show(
        lessonId, type,
        [](LearningTaskResult result, LessonTaskType next) {
            engine::Debug::Log("quillora: LessonTask: answered " + std::string(ToString(result)) + ", next task " + ToString(next));
        },
        false, true);
}

void Jump(const std::vector<std::string>& args) {
    int lessonId = 0;
    LearningTaskType type = LearningTaskType::None;
    // The count is tested first, as args[0] and args[1] may be read only when both exist.
    const bool read = args.size() == 2 && TryParseType(args[0], type) &&
                      std::from_chars(args[1].data(), args[1].data() + args[1].size(), lessonId).ptr == args[1].data() + args[1].size();
    if (!read) {
        engine::Debug::LogWarning(std::string(LearningTaskConsoleCommands::JumpCommand) +
                                  " needs a task and a lesson id: LessonTask.Jump PracticeAfterLesson 9");
        return;
    }
    LessonTaskType kind;
    // `kind` has no value until the conversion has filled it, so the conversion stands before
    // IsTaskOpen. The outcome only words the log line; the jump below goes ahead either way.
    const bool open = LessonTask::ConvertLearningTypeToLessonType(type, kind) && LessonTask::IsTaskOpen(lessonId, kind);
    engine::Debug::Log("quillora: LessonTask: jumping to " + std::string(ToString(type)) + " of lesson " + std::to_string(lessonId) +
                       (open ? " (open)" : " (not open: the parental gate asks)"));
    LearningTaskManager::JumpToTask(type, lessonId, [type, lessonId](bool done) {
        if (!done)
            engine::Debug::Log("quillora: LessonTask: the jump to " + std::string(ToString(type)) + " of lesson " + std::to_string(lessonId) + " failed");
    });
}

// The gift box's own animations, which no flow plays: it slides in, then bursts open.
void PlayGiftBox(const std::vector<std::string>&) {
    UI::LessonTaskUI* ui = LessonTask::GetUI();
    UI::GiftBox* box = ui ? ui->giftBox.get() : nullptr;
    if (!box) {
        engine::Debug::LogWarning(std::string(LearningTaskConsoleCommands::GiftBoxCommand) +
                                  " needs a celebration on screen: LessonTask.Show 2 MainLesson first");
        return;
    }
    // The callbacks hold a Ref and test it each time, since the box may be gone before they run.
    engine::Ref<UI::GiftBox> ref(box);
    box->PlayShowAnimation([ref] {
        if (!ref) return;
        // Without a task star the show callback comes at once, when the clip "Start" has only
        // begun; waiting its 1.2 s lets it end before the box opens.
        DelayInvoker::Invoke(ref.get(), UI::GiftBox::ShowBoxDuration, [ref] {
            if (ref) ref->PlayOpenAnimation({});
        });
    });
}

}  // namespace

void LearningTaskConsoleCommands::Register() {
    // A second pass would add the event handlers again and log each step twice.
    if (registered) return;
    registered = true;
    Base::TBConsole::RegisterCommand(ShowCommand, "Celebrates a lesson's task over the scene: LessonTask.Show LESSON [TASK].", &Show);
    Base::TBConsole::RegisterCommand(JumpCommand, "Goes to a lesson's task as the task board would: LessonTask.Jump TASK LESSON.", &Jump);
    Base::TBConsole::RegisterCommand(GiftBoxCommand, "Plays the celebration's gift box sliding in and opening.", &PlayGiftBox);
    UI::GiftBox::OnAnimation().Add(engine::Delegate<void(std::string)>([](std::string step) {
        engine::Debug::Log(engine::Format("quillora: gift box animation: {0} at {1:F2} s", step, engine::Time::time()));
    }));
    LessonTask::OnTaskBoardShown.Add(
        engine::Delegate<void(UI::NextTaskBoard*)>([](UI::NextTaskBoard*) { engine::Debug::Log("quillora: LessonTask: next-task board shown"); }));
}

}  // namespace TB::QL::LearningTask
