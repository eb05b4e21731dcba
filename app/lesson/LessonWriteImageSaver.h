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
// the app's next save. The lesson scene installs it.
//
// Threads: the trail is read and the path entered into the cache on the main thread, at once, so
// any save from then on holds it; the picture is drawn, encoded and written (atomically) on a
// worker, and the main thread logs the written file, or the failure (and takes a path whose file
// never came out of the cache again), when the worker replies. Quitting waits for the pictures
// still on their way and tells them. Main thread only.
class LessonWriteImageSaver : public engine::Behaviour {
public:
    static constexpr int PictureSize = 256;
    static constexpr const char* Folder = "WriteImages";
    static constexpr const char* LogTag = "LessonWriteImageSaver";

    // Dark round-capped lines along the pieces on a transparent square; points from (0, 0) at the
    // bottom left to (1, 1) at the top right.
    static engine::Texture2D DrawTrail(const std::vector<std::vector<engine::Vector2>>& pieces, int size = PictureSize);
    // Saves a picture for every writing of the step that the child traced; the paths it writes.
    std::vector<std::string> SaveWriteImages(const WriteCharacterLesson& step);
    // Waits until every picture on its way is in its file and tells it now, as its worker's reply
    // would (quitting does this: the replies would come with frames that never run).
    static void FinishPictures();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void HandleActivityFinish(Core::Activity* activity);
};

}  // namespace TB::QL::Lesson
