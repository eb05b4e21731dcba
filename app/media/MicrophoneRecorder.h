#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}
namespace sdk::microphone {
class CaptureClip;
}

namespace TB::QL::Utils {

// Reports the live volume of the running capture every frame: the mean and the peak of the
// values the device wrote in the last frame's time.
class MicrophoneVolumeDetector : public engine::Behaviour {
public:
    using Handler = std::function<void(float mean, float peak)>;

    void Initialize(std::shared_ptr<sdk::microphone::CaptureClip> clip, std::string deviceName);
    int Add(Handler handler);
    void Remove(int id);
    int SampleCount() const { return _sampleCount; }

protected:
    void Update() override;

private:
    std::vector<std::pair<int, Handler>> _onVolumeUpdate;
    int _nextId = 1;
    std::shared_ptr<sdk::microphone::CaptureClip> _clip;
    std::string _deviceName;
    int _position = 0;
    int _sampleCount = 0;
    std::vector<float> _sampleData;
    float _sumValue = 0.0f;
    float _maxValue = 0.0f;
};

// The app's own recording of the child's voice (the speech SDK records by itself): a looping
// capture from StartRecord to EndRecord, of which the stretch between the marked positions is
// kept, with the live volume on request. All through the microphone backend (sdk::Backends),
// logged to the engine log. Main thread only.
class MicrophoneRecorder {
public:
    static constexpr int DefaultFrequency = 44100;

    static bool StartRecord(int maxSeconds);
    // Read the capture position now, or up to three times 30 ms apart while it is still 0.
    static void MarkStartPosition();
    static void MarkEndPosition();
    // The callback gets the mean and peak every frame; answers an id for RemoveRecordDetector, or
    // 0 without a running recording.
    static int AddRecordDetector(MicrophoneVolumeDetector::Handler callback);
    static void RemoveRecordDetector(int id);
    // The kept stretch (end sample included), scaled by `volume`; null when nothing was recorded
    // or the marks are out of order.
    static std::shared_ptr<engine::AudioClip> EndRecord(float volume);

    // For tests: the chosen device, the marks and the frequency of the last start.
    static const std::string& DeviceName();
    static int StartPosition();
    static int EndPosition();
    static int Frequency();
};

}  // namespace TB::QL::Utils
