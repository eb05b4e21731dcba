#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/microphone/Microphone.h"

namespace sdk::microphone {

namespace detail {
struct SdlMicrophoneState;
}

// The system's capture devices through SDL2's audio capture (mapped on first use): a recording
// is mono float at the asked frequency, fed into its clip as the frames' audio phase dequeues
// what the device captured. Make it with Open, which answers none when SDL2 cannot be mapped or
// the system has no capture device. Main thread only.
class SdlMicrophone : public Microphone {
public:
    // None, with the reason in `error`, when there is nothing to record from.
    static std::shared_ptr<SdlMicrophone> Open(std::string& error);
    ~SdlMicrophone() override;

    std::vector<std::string> devices() override;
    void GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) override;
    std::shared_ptr<CaptureClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency) override;
    bool IsRecording(const std::string& device) override;
    int GetPosition(const std::string& device) override;
    void End(const std::string& device) override;

private:
    SdlMicrophone();
    std::shared_ptr<detail::SdlMicrophoneState> _state;
};

}  // namespace sdk::microphone
