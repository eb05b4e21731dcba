#pragma once

#include <string>

#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"

namespace TB::QL {

// The runner's --lesson: once the scene loader has brought the lesson scene in, places the first
// sector of the lesson's plan (LessonFlowDataCreator) in it and runs the sector's activities through its manager,
// logging each activity's start and finish and the run's main and last finish. Listens from
// construction to destruction; runs once. Main thread only.
class LessonSectorTester : public Utils::IEventListener<Core::LoaderEventType> {
public:
    explicit LessonSectorTester(int lessonId);
    ~LessonSectorTester() override;
    LessonSectorTester(const LessonSectorTester&) = delete;
    LessonSectorTester& operator=(const LessonSectorTester&) = delete;

    void OnEvent(Core::LoaderEventType type) override;

    // The resource path of the first sector of the lesson's plan and its first character; false
    // with the reason when the lesson has no built-in one.
    static bool FirstSector(int lessonId, std::string& path, int& characterId, std::string& error);

private:
    void Start();

    int _lessonId;
    bool _started = false;
};

}  // namespace TB::QL
