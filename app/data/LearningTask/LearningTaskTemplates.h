#pragma once

namespace TB::QL::LearningTask::UI {

// The task celebration ("Utils/LearningTask/LessonTask"), the task star
// ("Utils/LearningTask/StarPrefab") and the task board popup ("QLPopup/LessonTaskHubUI"), built
// in code and registered as prefabs, with the pictures they draw made at registration.
class LearningTaskTemplates {
public:
    // Pictures registered in the texture cache.
    static constexpr const char* WhitePicture = "LearningTask/White";
    static constexpr const char* StarPicture = "LearningTask/Star";
    static constexpr const char* EmptyStarPicture = "LearningTask/StarEmpty";
    // The celebration's camera, above the scenes and below the popup canvas.
    static constexpr float CameraDepth = 40.0f;

    static void Register();
};

}  // namespace TB::QL::LearningTask::UI
