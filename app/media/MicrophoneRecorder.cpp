#include "app/media/MicrophoneRecorder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/utils/DelayInvoker.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "sdk/Backends.h"
#include "sdk/microphone/CaptureClip.h"
#include "sdk/microphone/Microphone.h"

namespace TB::QL::Utils {
namespace {

struct Recorder {
    std::shared_ptr<sdk::microphone::CaptureClip> audioClip;
    std::string deviceName;
    bool deviceChosen = false;
    engine::Ref<MicrophoneVolumeDetector> detector;
    int startPosition = 0;
    int endPosition = 0;
    int frequency = MicrophoneRecorder::DefaultFrequency;
};

Recorder& State() {
    static Recorder recorder;
    static const engine::StaticStateReset reset("TB::QL::Utils::MicrophoneRecorder", [] { recorder = Recorder{}; });
    return recorder;
}

std::string Format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

void Mark(int Recorder::*field, int reads) {
    auto& state = State();
    const auto microphone = sdk::Backends::Microphone();
    state.*field = microphone ? microphone->GetPosition(state.deviceName) : 0;
    if (state.*field > 0) return;
    // After three reads, one more wait before the failure is told.
    DelayInvoker::Invoke(nullptr, 0.03f, [field, reads] {
        if (reads < 3) {
            Mark(field, reads + 1);
            return;
        }
        if (State().*field == 0) engine::Debug::LogError("Get microphone position fail!");
    });
}

}  // namespace

void MicrophoneVolumeDetector::Initialize(std::shared_ptr<sdk::microphone::CaptureClip> clip, std::string deviceName) {
    _clip = std::move(clip);
    _deviceName = std::move(deviceName);
    // Before the first frame there is no frame time to size the window by: a 60 Hz frame's.
    const float frame = engine::Time::unscaledDeltaTime() > 0.0f ? engine::Time::unscaledDeltaTime() : 1.0f / 60.0f;
    _sampleCount = static_cast<int>(std::ceil(frame * static_cast<float>(_clip->frequency())));
    _sampleData.assign(static_cast<std::size_t>(std::max(0, _sampleCount) * _clip->channels()), 0.0f);
}

int MicrophoneVolumeDetector::Add(Handler handler) {
    const int id = _nextId++;
    _onVolumeUpdate.emplace_back(id, std::move(handler));
    return id;
}

void MicrophoneVolumeDetector::Remove(int id) {
    std::erase_if(_onVolumeUpdate, [id](const auto& entry) { return entry.first == id; });
}

void MicrophoneVolumeDetector::Update() {
    const auto microphone = sdk::Backends::Microphone();
    if (!_clip || !microphone || _sampleCount <= 0) return;
    _position = microphone->GetPosition(_deviceName);
    if (_position <= _sampleCount) return;
    _clip->GetData(_sampleData.data(), _sampleCount, _position - _sampleCount - 1);
    _sumValue = 0.0f;
    _maxValue = -1.0f;
    for (const float value : _sampleData) {
        _sumValue += value;
        _maxValue = std::max(_maxValue, value);
    }
    const auto handlers = _onVolumeUpdate;
    for (const auto& [id, handler] : handlers)
        if (handler) handler(_sumValue / static_cast<float>(_sampleData.size()), _maxValue);
}

bool MicrophoneRecorder::StartRecord(int maxSeconds) {
    auto& state = State();
    const auto microphone = sdk::Backends::Microphone();
    if (!microphone) return false;
    state.frequency = DefaultFrequency;
    if (!state.deviceChosen) {
        state.deviceChosen = true;
        const auto devices = microphone->devices();
        int bestMin = 0;
        int bestMax = 0;
        bool chosen = false;
        for (const auto& device : devices) {
            int minimum = 0;
            int maximum = 0;
            microphone->GetDeviceCaps(device, minimum, maximum);
            if (minimum == 0 && maximum == 0) {
                state.deviceName = device;
                bestMin = 0;
                bestMax = INT_MAX;
                chosen = true;
                break;
            }
            if (maximum > bestMax) {
                state.deviceName = device;
                bestMin = minimum;
                bestMax = maximum;
                chosen = true;
            }
        }
        if (chosen) {
            state.frequency = std::clamp(DefaultFrequency, bestMin, bestMax);
            engine::Debug::Log(Format("%s support frequency is %d - %d, in %d microphone.", state.deviceName.c_str(), bestMin,
                                      bestMax, static_cast<int>(devices.size())));
        } else {
            engine::Debug::Log("Can't find usable microphone, try to use default device.");
        }
    }
    if (microphone->IsRecording(state.deviceName)) {
        microphone->End(state.deviceName);
        engine::Debug::LogError("Microphone hasn't closed since last record, close it at first.");
    }
    state.startPosition = 0;
    state.endPosition = 0;
    state.audioClip = microphone->Start(state.deviceName, true, maxSeconds, state.frequency);
    if (!state.audioClip) {
        engine::Debug::LogError("Start microphone failed!");
        return false;
    }
    engine::Debug::Log(Format("Start microphone success, max seconds is %d, device name is %s.", maxSeconds,
                              state.deviceName.empty() ? "DefaultDevice" : state.deviceName.c_str()));
    return true;
}

void MicrophoneRecorder::MarkStartPosition() { Mark(&Recorder::startPosition, 1); }
void MicrophoneRecorder::MarkEndPosition() { Mark(&Recorder::endPosition, 1); }

int MicrophoneRecorder::AddRecordDetector(MicrophoneVolumeDetector::Handler callback) {
    auto& state = State();
    if (!state.audioClip) {
        engine::Debug::LogError("Record hasn't started");
        return 0;
    }
    if (!state.detector) {
        auto* object = engine::GameObject::Create("MicrophoneVolumeDetector");
        engine::DontDestroyOnLoad(object);
        state.detector = object->AddComponent<MicrophoneVolumeDetector>();
        state.detector->Initialize(state.audioClip, state.deviceName);
    }
    return state.detector->Add(std::move(callback));
}

void MicrophoneRecorder::RemoveRecordDetector(int id) {
    if (auto& detector = State().detector) detector->Remove(id);
}

std::shared_ptr<engine::AudioClip> MicrophoneRecorder::EndRecord(float volume) {
    auto& state = State();
    if (state.detector) {
        engine::Destroy(state.detector->gameObject());
        state.detector.reset();
    }
    const auto microphone = sdk::Backends::Microphone();
    if (!microphone || !microphone->IsRecording(state.deviceName)) return nullptr;
    if (state.endPosition == 0) {
        for (int read = 0; read < 3 && state.endPosition < 1; ++read) state.endPosition = microphone->GetPosition(state.deviceName);
        if (state.endPosition == 0) engine::Debug::LogError("Get microphone position fail!");
    }
    microphone->End(state.deviceName);
    engine::Debug::Log(Format("Stop microphone, start position is %d, end position is %d.", state.startPosition, state.endPosition));
    if (!state.audioClip) return nullptr;
    if (state.startPosition >= state.endPosition) {
        engine::Debug::LogError("Start position is larger than end position, record result will be null!");
        return nullptr;
    }
    const auto& capture = *state.audioClip;
    const int channels = capture.channels();
    const int frames = state.endPosition - state.startPosition + 1;
    std::vector<float> values(static_cast<std::size_t>(frames * channels));
    capture.GetData(values.data(), frames, state.startPosition);
    if (std::fabs(volume - 1.0f) > std::numeric_limits<float>::epsilon())
        for (float& value : values) value *= volume;
    auto clip = engine::AudioClip::Create(capture.name(), channels, capture.frequency(), std::move(values));
    state.audioClip.reset();
    if (clip) engine::Debug::Log(Format("The result clip sample length is %d, time length is %g.", clip->samples(),
                                        static_cast<double>(clip->length())));
    return clip;
}

const std::string& MicrophoneRecorder::DeviceName() { return State().deviceName; }
int MicrophoneRecorder::StartPosition() { return State().startPosition; }
int MicrophoneRecorder::EndPosition() { return State().endPosition; }
int MicrophoneRecorder::Frequency() { return State().frequency; }

}  // namespace TB::QL::Utils
