#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sdk/microphone/Microphone.h"

namespace engine {
class AudioClip;
}

namespace sdk::microphone {

namespace detail {
struct SignalMicrophoneState;
}

// Microphones without a sound card: what they hear is a sound file (played once from each
// Start, then silence) or a generated tone (440 Hz at amplitude 0.5 unless set). A recording
// clip is mono and fills in the frame's audio phase as the real-time clock advances (in tests,
// with the steps), so a clip holds exactly the time that passed. One device, "Simulated
// Microphone", that takes any frequency, unless a test or the runner sets others.
class SignalMicrophone : public Microphone {
public:
    static constexpr const char* DefaultDeviceName = "Simulated Microphone";

    struct Device {
        std::string name;
        int minFrequency = 0;
        int maxFrequency = 0;
    };

    SignalMicrophone();

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<SignalMicrophone> Current();

    std::vector<std::string> devices() override;
    void GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) override;
    std::shared_ptr<CaptureClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency) override;
    bool IsRecording(const std::string& device) override;
    int GetPosition(const std::string& device) override;
    void End(const std::string& device) override;

    // Scripting.
    void SetDevices(std::vector<Device> devices);
    // What the microphones hear from the next Start on. False, with the reason logged, for a
    // file that cannot be decoded (the sound stays as it was).
    bool HearFile(const std::filesystem::path& file);
    void HearClip(std::shared_ptr<const engine::AudioClip> clip);
    void HearTone(float frequencyHz, float amplitude);

private:
    // The frame's audio work holds it weakly: that work may outlive this backend.
    std::shared_ptr<detail::SignalMicrophoneState> _state;
};

}  // namespace sdk::microphone
