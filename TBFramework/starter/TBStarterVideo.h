#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
namespace ui {
class RawImage;
}
namespace video {
class VideoPlayer;
}
}  // namespace engine

namespace TB::Starter2::Core {

// The intro video: the language's clip plays once on the video camera's canvas with its sound;
// its end completes the intro, and an error or the app's pause interrupts it (the player then
// shows the logo). Main thread only.
class TBStarterVideo : public engine::Behaviour {
public:
    static constexpr float VideoSkipTargetTime = 7.0f;

    engine::Camera* videoCamera = nullptr;
    engine::video::VideoPlayer* videoPlayer = nullptr;
    // Where the picture shows; its texture is the player's.
    engine::ui::RawImage* videoImage = nullptr;
    // Resource paths of the clips ("TBStarter/IntroEnglish" for Resources/TBStarter/IntroEnglish.mp4).
    std::string VideoClipEnglish;
    std::string VideoClipChinese;
    bool CanSkip = true;

    engine::Event<> OnComplete;
    engine::Event<> OnInterrupted;

    void Initialize();
    void Play();
    void Skip();
    void Interrupt();
    void DisableVideo();

    bool CanBeInterrupted() const { return _canBeInterrupted; }
    int FrameDropCount() const { return _frameDropCount; }
    // The clip the language chose, as a file path.
    const std::string& ClipPath() const { return _clipPath; }

private:
    engine::Routine PlayRoutine();
    // Sizes the picture to the video's own proportions, as large as the screen holds.
    void FitVideo();
    engine::Routine CompleteRoutine();
    engine::Routine InterruptRoutine();
    void HandleOnEndReached();
    void HandleOnError(std::string message);
    void HandleOnFrameDropped();
    void HandleOnPrepared();

    std::string _clipPath;
    bool _canBeInterrupted = false;
    bool _playRequested = false;
    bool _failed = false;
    bool _finished = false;
    int _frameDropCount = 0;
};

}  // namespace TB::Starter2::Core
