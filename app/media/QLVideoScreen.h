#pragma once

#include <string>

#include "TBFramework/videoplayer/TBFluxVideoController.h"
#include "TBFramework/videoplayer/UI/TBVideoUIControllers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace TB::QL::Media {

// A full-screen video with its own controls, over whatever scene shows: the streamed-video
// controller and its controls (play and pause, the times, the seek bar, the quality list, the
// loading message and the error image) and a close button. The picture fills the screen; a tap
// on it shows the controls. One at a time. Main thread only.
class QLVideoScreen : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "QLVideoScreen";

    // Opens the screen and plays `address`: an HLS master playlist ("….m3u8", its qualities
    // offered) or any other file or http(s) address.
    static QLVideoScreen* Open(const std::string& address);
    static QLVideoScreen* Current();
    void Close();

    // The console's "Video.Play ADDRESS" and "Video.Close"; an address that starts with "/" is
    // on the maker's backend (the development backend serves its videos under /video/).
    static constexpr const char* PlayCommand = "Video.Play";
    static constexpr const char* CloseCommand = "Video.Close";
    static void RegisterConsoleCommands();
    static std::string ResolveAddress(const std::string& address);

    TBVideoPlayer::TBFluxVideoController* Controller() const { return _controller.get(); }
    TBVideoPlayer::TBFluxUIVideoController* Controls() const { return _controls.get(); }

protected:
    void OnDestroy() override;

private:
    void RestoreMusic();

    bool _musicSilenced = false;
    engine::Ref<TBVideoPlayer::TBFluxVideoController> _controller;
    engine::Ref<TBVideoPlayer::TBFluxUIVideoController> _controls;
    engine::Ref<engine::ui::Button> _closeButton;
};

}  // namespace TB::QL::Media
