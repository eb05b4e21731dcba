#pragma once

#include <string>

namespace engine {
class GameObject;
}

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
    static constexpr const char* GiftBoxPicture = "LearningTask/GiftBox";
    static constexpr const char* GlowPicture = "LearningTask/Glow";
    static constexpr const char* BoardPicture = "LearningTask/Board";
    // A content picture: the white disc under a task's index, in the colour of its state.
    static constexpr const char* BadgePicture = "Utils/LearningTask/Badge";
    // The celebration's camera, above the scenes and below the popup canvas.
    static constexpr float CameraDepth = 40.0f;
    // The celebration's layer: only its camera draws it, once, over the scene's screen. A scene's
    // world camera leaves it out.
    static constexpr int Layer = 30;
    // The sound lists of the celebration (its effects and task voices) and of the task star.
    static constexpr const char* CelebrationSounds = "Sounds/Lists/LessonTaskSounds";
    static constexpr const char* TaskStarSounds = "Sounds/Lists/TaskStarSounds";

    // The templates of the copies the board and the box make of their first row, star or cell.
    static constexpr const char* TaskRowTemplate = "Utils/LearningTask/TaskRow";
    static constexpr const char* HubStarTemplate = "Utils/LearningTask/HubStar";
    static constexpr const char* CharacterCellTemplate = "Utils/LearningTask/CharacterCell";
    static constexpr const char* GiftBoxStarTemplate = "Utils/LearningTask/GiftBoxStar";

    static void Register();
};

}  // namespace TB::QL::LearningTask::UI
