#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace TB::QL::Lesson {

// The lesson activities' log lines (hint states, answers, drops, scores, finishes): each goes to
// the app logger under its header and, as "HEADER: TEXT", to OnLogLine, which a run's log shows
// whatever the app logger prints. Main thread only.
class LessonActivityLog {
public:
    static void Log(std::string_view header, std::string_view text);
    static engine::Event<std::string>& OnLogLine();
};

}  // namespace TB::QL::Lesson
