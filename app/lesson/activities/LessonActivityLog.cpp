/*
 * Keeps one event for the whole process; the first access also registers the reset that clears its
 * subscribers, so they do not outlive a reset of static state.
 */
#include "app/lesson/activities/LessonActivityLog.h"

#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson {

engine::Event<std::string>& LessonActivityLog::OnLogLine() {
    static engine::Event<std::string> event;
    static const engine::StaticStateReset reset("TB::QL::Lesson::LessonActivityLog", [] { OnLogLine().Clear(); });
    return event;
}

void LessonActivityLog::Log(std::string_view header, std::string_view text) {
    QLLogger::Log(header, text);
    OnLogLine().Invoke(std::string(header) + ": " + std::string(text));
}

}  // namespace TB::QL::Lesson
