/*
 * Turns what a lesson reports while it plays into log lines. The constructor hooks log writers
 * onto three static events of the lesson code and two activity events of the shared aggregator.
 * Enter is a separate step that hands the stored id to the runtime data, so building the object
 * first lets the listeners catch what the lesson logs from its start.
 */
#include "app/runner/LessonRun.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/Activity.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;

std::string Describe(Core::Activity* activity) {
    return activity->gameObject()->name() + " (" + Core::IActivity::ShortTypeName(*activity) + ")";
}

// " at 12.35 s": the run's clock, which a touch script's times follow.
std::string At() { return engine::Format(" at {0:F2} s", engine::Time::time()); }

// A text of several lines, each as a line of its own.
void LogLines(const std::string& prefix, const std::string& text) {
    // For "a\n\nb" the first pass logs "a" and moves start to 2, the second finds an empty line
    // and logs nothing, and the third finds no further newline, logs "b" and stops. A text ending
    // in a newline leaves start equal to the size, so no empty last line is logged.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty()) engine::Debug::Log(prefix + line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace

LessonRun::LessonRun(int lessonId) : _lessonId(lessonId) {
    Lesson::Lesson::OnLogLine().Add(
        engine::Delegate<void(std::string)>([](std::string text) { LogLines("quillora: Lesson: ", text); }));
    Lesson::LessonActivityLog::OnLogLine().Add(
        engine::Delegate<void(std::string)>([](std::string text) { engine::Debug::Log("quillora: " + text); }));
    // The id is captured by value, and none of the listeners added here captures this, so they do
    // not read the object when they run.
    Lesson::Lesson::OnLessonEnd().Add(engine::Delegate<void(std::string)>([lessonId](std::string reason) {
        engine::Debug::Log("quillora: lesson " + std::to_string(lessonId) + " ended (" + reason + "); to the hub");
    }));
    TBBaseEventAggregator::GetEvent<Core::ActivityStartEvent>().Subscribe(
        [](Core::Activity* activity) { engine::Debug::Log("quillora: activity " + Describe(activity) + " started" + At()); });
    TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>().Subscribe(
        [](Core::Activity* activity) { engine::Debug::Log("quillora: activity " + Describe(activity) + " finished" + At()); });
}

LessonRun::~LessonRun() {
    Lesson::Lesson::OnLogLine().Clear();
    Lesson::LessonActivityLog::OnLogLine().Clear();
    Lesson::Lesson::OnLessonEnd().Clear();
}

void LessonRun::Enter() const {
    engine::Debug::Log("quillora: --lesson: entering lesson " + std::to_string(_lessonId));
    DataManagement::RuntimeDataManager::SetCurrentLessonID(_lessonId);
}

}  // namespace TB::QL
