/*
 * Adds three developer commands to the console and writes their outcome to the log under one
 * common prefix. The handlers receive their arguments as strings and pass the work on to the jump
 * helper or the contents manager. A static flag keeps Register from adding the commands twice.
 */
#include "app/shell/DownloadContents/RemoteContentConsoleCommands.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/GameJumpHelper.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core::DownloadContents {
namespace {

bool registered = false;
// Clears the flag along with the other static state, so that Register can add the commands again
// after a reset.
const engine::StaticStateReset reset("TB::QL::Core::DownloadContents::RemoteContentConsoleCommands", [] { registered = false; });

const char* Flag(bool value) { return value ? "True" : "False"; }

void Say(const std::string& line) { engine::Debug::Log("quillora: remote content: " + line); }

void EnterLesson(const std::vector<std::string>& args) {
    int lessonId = 0;
    // Parsing has to end exactly at the argument's end: "8" is accepted, while "8a" stops after
    // one character and is refused.
    if (args.size() != 1 || std::from_chars(args[0].data(), args[0].data() + args[0].size(), lessonId).ptr !=
                                args[0].data() + args[0].size()) {
        engine::Debug::LogWarning("RemoteContent.EnterLesson needs a lesson id: RemoteContent.EnterLesson 8");
        return;
    }
    Say("entering lesson " + args[0]);
    Common::GameJumpHelper::JumpToLesson(lessonId, -1, [lessonId](bool checking) {
        if (!checking) Say("lesson " + std::to_string(lessonId) + "'s pack checked");
    }, {});
}

// The list is taken by value so that the coroutine's frame owns it across the await.
engine::Task<void> Prepare(std::vector<std::string> addresses) {
    auto preparing = RemoteContentsManager::PrepareContents(addresses, "Console");
    const AssetLoadingResult result = co_await preparing;
    Say(std::string("prepared: Succeedded ") + Flag(result.Succeedded) + ", DoneInBackground " + Flag(result.DoneInBackground));
}

}  // namespace

void RemoteContentConsoleCommands::Register() {
    if (registered) return;
    registered = true;
    Base::TBConsole::RegisterCommand("RemoteContent.EnterLesson", "Enters a lesson, preparing its pack first: RemoteContent.EnterLesson LESSON.",
                                     &EnterLesson);
    // The handler does not wait for the task; its outcome appears later, in the line that Prepare
    // logs.
    Base::TBConsole::RegisterCommand("RemoteContent.Prepare", "Prepares content addresses: RemoteContent.Prepare ADDRESS...",
                                     [](const std::vector<std::string>& args) { Prepare(args); });
    Base::TBConsole::RegisterCommand("RemoteContent.ClearCache", "Deletes every downloaded bundle.", [](const std::vector<std::string>&) {
        RemoteContentsManager::ClearCache();
        Say("cache cleared");
    });
}

}  // namespace TB::QL::Core::DownloadContents
