/*
 * Turns the pending file recovery events into a single popup for the grown-up. AnnouncePending
 * takes the events, Texts reduces them to one title and a text without repeats, and an empty title
 * ends the run before anything is logged or shown. The choice of words depends on each event's
 * outcome and on whether the file holds preferences or learning progress.
 */
#include "app/shell/DataRecoveryNotice.h"

#include <algorithm>
#include <functional>

#include "app/core/QLLogger.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"

namespace TB::QL {
namespace {

using Outcome = engine::FileRecovery::Outcome;

// Looks at the start of the file name alone, so the folder and whatever follows the prefix, such
// as an extension, make no difference.
bool IsPreferences(const engine::FileRecovery::Event& event) {
    return event.file.filename().string().starts_with("PlayerPrefs");
}

const char* Line(const engine::FileRecovery::Event& event) {
    const bool prefs = IsPreferences(event);
    switch (event.outcome) {
        case Outcome::Restored:
            return prefs ? "应用的设置已损坏，已用上一次完好的备份恢复。"
                         : "保存的学习进度已损坏，已用上一次完好的备份恢复，最近学的内容可能要再学一次。";
        case Outcome::SetAside:
            return prefs ? "应用的设置已损坏，也没有可用的备份，已恢复为默认设置。"
                         : "保存的学习进度已损坏，也没有可用的备份，只能从头开始学习。";
        case Outcome::ReadInPart:
            return prefs ? "应用的设置有一部分已损坏，其余的设置都已读取。"
                         : "保存的学习进度有一部分已损坏，其余的进度都已读取。";
    }
    // Reached only by an outcome without a case above; Texts finds an empty line in any text and
    // so adds nothing for it.
    return "";
}

}  // namespace

std::pair<std::string, std::string> DataRecoveryNotice::Texts(const std::vector<engine::FileRecovery::Event>& events) {
    if (events.empty()) return {};
    const auto has = [&](Outcome outcome) {
        return std::any_of(events.begin(), events.end(), [&](const auto& event) { return event.outcome == outcome; });
    };
    // The gravest outcome names the popup: one file set aside among several restored ones still
    // gives the set-aside title. Reading in part is the remaining case.
    const char* title = has(Outcome::SetAside)   ? "学习数据无法读取"
                        : has(Outcome::Restored) ? "学习数据已从备份恢复"
                                                 : "部分学习数据无法读取";
    std::string text;
    for (const auto& event : events) {
        const std::string line = Line(event);
        // Several files can lead to the same sentence. Two restored saves and restored preferences
        // make three events but only two sentences, in the order of the events.
        if (text.find(line) == std::string::npos) text += line;
    }
    text += "损坏的文件已另存一份，没有删除。";
    return {title, text};
}

void DataRecoveryNotice::AnnouncePending() {
    const auto events = engine::FileRecovery::TakePending();
    const auto [title, text] = Texts(events);
    // Texts gives an empty title only for an empty list, so this is the "nothing happened" exit.
    if (title.empty()) return;
    QLLogger::Log("DataRecoveryNotice",
                  "the grown-up is told that " + std::to_string(events.size()) +
                      " data files could not be read whole: " + title + ".",
                  QLLogger::Type::CachedLog);
    using Common::Popup::QLMessagePopupBase;
    // There is no cancel button and the callback ignores its argument, as closing the popup only
    // leaves a log entry.
    Common::Popup::QLPopupManager::ShowPopup<Common::Popup::OperationHintNegativePopup>(
        QLMessagePopupBase::MessagePopupProxyParam(title, text, ButtonText, "", QLMessagePopupBase::CancelButtonType::None),
        std::function<void(bool)>([](bool) {
            QLLogger::Log("DataRecoveryNotice", "the grown-up has read what became of the damaged data.",
                          QLLogger::Type::CachedLog);
        }));
}

}  // namespace TB::QL
