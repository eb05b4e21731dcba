#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Vector2.h"

namespace TB::QL::Core {
class Activity;
}

namespace TB::QL::Lesson {

class WriteCharacterLesson;

// Keeps what the child wrote for the learning report: when a writing step that saves its
// pictures finishes, the finger's trail over each writing is drawn into a square picture of the
// glyph's box, written as PNG into the data folder and entered into the character cache (slot 0
// for the character's first picture, slot 1 for a later one). The save file takes the path with
// the app's next save. The lesson scene installs it. Main thread only.
class LessonWriteImageSaver : public engine::Behaviour {
public:
    static constexpr int PictureSize = 256;
    static constexpr const char* Folder = "WriteImages";
    static constexpr const char* LogTag = "LessonWriteImageSaver";

    // Dark round-capped lines along the pieces on a transparent square; points from (0, 0) at the
    // bottom left to (1, 1) at the top right.
    static engine::Texture2D DrawTrail(const std::vector<std::vector<engine::Vector2>>& pieces, int size = PictureSize);
    // Saves a picture for every writing of the step that the child traced; the paths written.
    std::vector<std::string> SaveWriteImages(const WriteCharacterLesson& step);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleActivityFinish(Core::Activity* activity);
};

}  // namespace TB::QL::Lesson
