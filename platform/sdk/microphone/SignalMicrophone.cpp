/*
 * Simulates microphone capture by computing what each recording should have heard by now, from a
 * sound clip or a sine tone. Start adds a recording to a shared state and hooks the frame's audio
 * phase, where Advance writes the frames that fell due since the last call. The queries and End
 * call Advance first too, so their answers follow the clock and not the frame. The sound source is
 * common to the recordings, while each counts its own time from its Start.
 */
#include "sdk/microphone/SignalMicrophone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "sdk/Backends.h"

namespace sdk::microphone {

namespace detail {

// Held by shared_ptr so that the frame callback can watch it through a weak_ptr. The clips are
// shared with the caller of Start and stay valid after their entry in recordings is gone.
struct SignalMicrophoneState {
    struct Recording {
        std::string device;
        std::shared_ptr<CaptureClip> clip;
        double startedAt = 0.0;
        long long written = 0;  // frames since Start
    };

    std::vector<SignalMicrophone::Device> devices{{SignalMicrophone::DefaultDeviceName, 0, 0}};
    std::shared_ptr<const engine::AudioClip> heardClip;  // none: the tone
    float toneFrequency = 440.0f;
    float toneAmplitude = 0.5f;
    std::vector<Recording> recordings;
    std::weak_ptr<void> attached;  // expires with the Runtime whose audio phase advances us
};

}  // namespace detail

namespace {

using State = detail::SignalMicrophoneState;
using Device = SignalMicrophone::Device;

constexpr const char* LogPrefix = "Microphone: ";

// One mono sample, as heard this many frames after Start. The frame is turned into seconds and
// then into the clip's own rate, taking the source frame at or just before that time without
// interpolation: frame 8000 of a 16000 Hz recording is 0.5 s, which is frame 22050 of a 44100 Hz
// clip.
float Heard(const State& state, long long frame, int frequency) {
    const double seconds = static_cast<double>(frame) / frequency;
    if (const auto& clip = state.heardClip) {
        const auto source = static_cast<long long>(seconds * clip->frequency());
        if (source >= clip->samples()) return 0.0f;
        const int channels = clip->channels();
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += clip->data()[static_cast<size_t>(source * channels + c)];
        return sum / static_cast<float>(channels);
    }
    // The phase comes from the frame count since Start, so one batch joins the next without a
    // jump.
    return state.toneAmplitude *
           static_cast<float>(std::sin(2.0 * std::numbers::pi * state.toneFrequency * seconds));
}

// Every recording gets the frames of the time that passed since its Start.
void Advance(State& state) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    std::vector<float> frames;
    for (auto it = state.recordings.begin(); it != state.recordings.end();) {
        auto& recording = *it;
        const int frequency = recording.clip->frequency();
        // Counted from startedAt instead of adding up steps, so the fraction cut by floor is made
        // up on a later call. For a looping one-second clip at 16000 Hz first advanced after 3 s,
        // due is 48000, written jumps to 32000 and 16000 frames are computed.
        const auto due = static_cast<long long>(std::floor((now - recording.startedAt) * frequency));
        // After a long pause only the last clip's worth can still be in the buffer.
        recording.written = std::max(recording.written, due - recording.clip->samples());
        frames.resize(static_cast<size_t>(std::max(due - recording.written, 0LL)));
        for (size_t i = 0; i < frames.size(); ++i) frames[i] = Heard(state, recording.written + static_cast<long long>(i), frequency);
        recording.written += static_cast<long long>(frames.size());
        recording.clip->Write(frames.data(), static_cast<int>(frames.size()));
        // A clip that does not loop ends its recording once it is full.
        it = recording.clip->full() ? state.recordings.erase(it) : it + 1;
    }
}

}  // namespace

SignalMicrophone::SignalMicrophone() : _state(std::make_shared<detail::SignalMicrophoneState>()) {}

std::shared_ptr<SignalMicrophone> SignalMicrophone::Current() {
    return std::dynamic_pointer_cast<SignalMicrophone>(Backends::Microphone());
}

std::vector<std::string> SignalMicrophone::devices() {
    std::vector<std::string> names;
    for (const auto& device : _state->devices) names.push_back(device.name);
    return names;
}

void SignalMicrophone::GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) {
    minFrequency = 0;
    maxFrequency = 0;
    for (const auto& known : _state->devices) {
        if (known.name != device) continue;
        minFrequency = known.minFrequency;
        maxFrequency = known.maxFrequency;
        return;
    }
}

std::shared_ptr<CaptureClip> SignalMicrophone::Start(const std::string& device, bool loop, int lengthSeconds,
                                                     int frequency) {
    auto& state = *_state;
    if (state.devices.empty()) {
        engine::Debug::LogError(std::string(LogPrefix) + "there is no microphone");
        return nullptr;
    }
    const auto found = device.empty() ? state.devices.begin()
                                      : std::find_if(state.devices.begin(), state.devices.end(),
                                                     [&device](const Device& known) { return known.name == device; });
    if (found == state.devices.end()) {
        engine::Debug::LogError(std::string(LogPrefix) + "there is no microphone named \"" + device + "\"");
        return nullptr;
    }
    // Checked before End, so a refused request leaves a recording already running on this device
    // alone.
    if (!CanRecord(lengthSeconds, frequency)) return nullptr;
    End(found->name);
    auto clip = std::make_shared<CaptureClip>(found->name, 1, frequency, lengthSeconds * frequency, loop);
    state.recordings.push_back({found->name, clip, engine::Time::realtimeSinceStartupAsDouble(), 0});
    // The lambda keeps the state alive for the length of one Advance and does nothing once the
    // state is gone.
    AttachToFrame(_state->attached, [weak = std::weak_ptr<State>(_state)] {
        if (const auto locked = weak.lock()) Advance(*locked);
    });
    return clip;
}

bool SignalMicrophone::IsRecording(const std::string& device) {
    // A clip that does not loop and has just filled is dropped here, so it no longer counts as
    // recording.
    Advance(*_state);
    const std::string& name = device.empty() && !_state->devices.empty() ? _state->devices.front().name : device;
    return std::any_of(_state->recordings.begin(), _state->recordings.end(),
                       [&name](const State::Recording& recording) { return recording.device == name; });
}

int SignalMicrophone::GetPosition(const std::string& device) {
    Advance(*_state);
    const std::string& name = device.empty() && !_state->devices.empty() ? _state->devices.front().name : device;
    for (const auto& recording : _state->recordings)
        if (recording.device == name) return recording.clip->position();
    // Also the answer once a clip that does not loop has filled, because Advance has removed its
    // entry.
    return 0;
}

void SignalMicrophone::End(const std::string& device) {
    // Brings the clip up to this moment before its entry goes; afterwards nothing here writes to
    // it.
    Advance(*_state);
    const std::string& name = device.empty() && !_state->devices.empty() ? _state->devices.front().name : device;
    std::erase_if(_state->recordings, [&name](const State::Recording& recording) { return recording.device == name; });
}

void SignalMicrophone::SetDevices(std::vector<Device> devices) { _state->devices = std::move(devices); }

bool SignalMicrophone::HearFile(const std::filesystem::path& file) {
    std::string error;
    auto clip = engine::AudioClip::Decode(file, &error);
    if (!clip) {
        engine::Debug::LogError(std::string(LogPrefix) + "cannot hear " + file.string() + ": " + error);
        return false;
    }
    HearClip(std::move(clip));
    return true;
}

// Null brings back the tone with its last frequency and amplitude.
void SignalMicrophone::HearClip(std::shared_ptr<const engine::AudioClip> clip) { _state->heardClip = std::move(clip); }

void SignalMicrophone::HearTone(float frequencyHz, float amplitude) {
    // Heard prefers a clip over the tone, so the clip has to go for the tone to sound.
    _state->heardClip.reset();
    _state->toneFrequency = frequencyHz;
    _state->toneAmplitude = amplitude;
}

}  // namespace sdk::microphone
