/*
 * Records from the system's capture devices through SDL's audio queue. Open starts the audio
 * subsystem and lists the devices, Start opens one and pairs it with a clip, and Drain moves the
 * queued sound into the clips. Draining happens in each audio phase and also at the start of
 * IsRecording, GetPosition and End, so their answers include sound that has just come in. A
 * recording leaves the list when its clip is full or End is called.
 */
#include "sdk/microphone/SdlMicrophone.h"

#include <algorithm>

#include "engine/diagnostics/Debug.h"
#include "engine/render/SdlLibrary.h"
#include "sdk/microphone/CaptureClip.h"

namespace sdk::microphone {

namespace detail {

// Held by shared pointer so that the frame work can watch it weakly and do nothing once the
// microphone is gone.
struct SdlMicrophoneState {
    struct Recording {
        std::string device;
        std::shared_ptr<CaptureClip> clip;
        // 0 means no open device; SDL gives real ones ids above that.
        SDL_AudioDeviceID id = 0;
    };

    // Set only after the audio subsystem has started, so the destructor uses it to know whether
    // there is a subsystem to quit.
    const engine::render::SdlLibrary* sdl = nullptr;
    std::vector<std::string> devices;
    std::vector<Recording> recordings;
    std::weak_ptr<void> attached;
};

}  // namespace detail

namespace {

using State = detail::SdlMicrophoneState;
constexpr const char* LogPrefix = "Microphone: ";

void Close(State& state, State::Recording& recording) {
    if (recording.id != 0) state.sdl->CloseAudioDevice(recording.id);
    // Clearing the id keeps a second Close from closing the device twice.
    recording.id = 0;
}

// What each device captured since the last frame goes into its clip.
void Drain(State& state) {
    std::vector<float> frames(4096);
    for (auto it = state.recordings.begin(); it != state.recordings.end();) {
        auto& recording = *it;
        Uint32 got = 0;
        // Reads until the queue is empty, up to 4096 values at a time. Devices are opened with one
        // channel, so a float count is also a frame count. What no longer fits in a full clip is
        // dequeued and dropped.
        while ((got = state.sdl->DequeueAudio(recording.id, frames.data(), static_cast<Uint32>(frames.size() * sizeof(float)))) > 0)
            recording.clip->Write(frames.data(), static_cast<int>(got / sizeof(float)));
        if (recording.clip->full()) {
            Close(state, recording);
            // The list lets go of the clip here, but whoever received it from Start still holds it
            // with its sound.
            it = state.recordings.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

SdlMicrophone::SdlMicrophone() : _state(std::make_shared<detail::SdlMicrophoneState>()) {}

SdlMicrophone::~SdlMicrophone() {
    // Devices are closed before the subsystem they belong to is quit.
    for (auto& recording : _state->recordings) Close(*_state, recording);
    _state->recordings.clear();
    if (_state->sdl) _state->sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMicrophone> SdlMicrophone::Open(std::string& error) {
    const auto* sdl = engine::render::SdlLibrary::Get(error);
    if (!sdl) return nullptr;
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + sdl->GetError();
        return nullptr;
    }
    std::shared_ptr<SdlMicrophone> microphone(new SdlMicrophone());
    // Must come before the early return below, whose cleanup depends on it.
    microphone->_state->sdl = sdl;
    // The argument 1 asks SDL for capture devices rather than playback ones. A negative count,
    // SDL's answer when it cannot list them, skips the loop and ends as no device.
    const int count = sdl->GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = sdl->GetAudioDeviceName(i, 1)) microphone->_state->devices.emplace_back(name);
    if (microphone->_state->devices.empty()) {
        error = "the system has no capture device";
        return nullptr;  // its destructor quits the audio subsystem again
    }
    return microphone;
}

std::vector<std::string> SdlMicrophone::devices() { return _state->devices; }

void SdlMicrophone::GetDeviceCaps(const std::string& /*device*/, int& minFrequency, int& maxFrequency) {
    // SDL converts to whatever rate is asked.
    minFrequency = 0;
    maxFrequency = 0;
}

std::shared_ptr<CaptureClip> SdlMicrophone::Start(const std::string& device, bool loop, int lengthSeconds, int frequency) {
    auto& state = *_state;
    // The default device is the first one listed. Resolving the name up front lets an empty name
    // and that device's real name refer to the same recording.
    const std::string name = device.empty() && !state.devices.empty() ? state.devices.front() : device;
    if (std::find(state.devices.begin(), state.devices.end(), name) == state.devices.end()) {
        engine::Debug::LogError(std::string(LogPrefix) + "there is no microphone named \"" + device + "\"");
        return nullptr;
    }
    if (!CanRecord(lengthSeconds, frequency)) return nullptr;
    // A device has one recording at most. This follows the checks, so a request they refuse leaves
    // a running recording alone.
    End(name);
    // No callback is set, which puts SDL in queue mode, as DequeueAudio needs.
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    // The final 0 allows no changes to the format, so SDL converts to the requested one and the
    // clip can use the requested frequency.
    const SDL_AudioDeviceID id = state.sdl->OpenAudioDevice(name.c_str(), 1, &wanted, &got, 0);
    if (id == 0) {
        engine::Debug::LogError(std::string(LogPrefix) + "cannot open \"" + name + "\": " + state.sdl->GetError());
        return nullptr;
    }
    // The product fits an int because CanRecord capped it at 2^28.
    auto clip = std::make_shared<CaptureClip>(name, 1, frequency, lengthSeconds * frequency, loop);
    state.recordings.push_back({name, clip, id});
    // SDL opens devices paused; 0 sets this one running.
    state.sdl->PauseAudioDevice(id, 0);
    // One piece of work serves all recordings, so later Starts add nothing while it is still
    // attached.
    AttachToFrame(_state->attached, [weak = std::weak_ptr<State>(_state)] {
        if (const auto locked = weak.lock()) Drain(*locked);
    });
    return clip;
}

bool SdlMicrophone::IsRecording(const std::string& device) {
    Drain(*_state);
    const std::string name = device.empty() && !_state->devices.empty() ? _state->devices.front() : device;
    return std::any_of(_state->recordings.begin(), _state->recordings.end(),
                       [&name](const State::Recording& recording) { return recording.device == name; });
}

int SdlMicrophone::GetPosition(const std::string& device) {
    // Draining first may remove a recording that has just filled up, in which case the answer is 0
    // and not the clip's end.
    Drain(*_state);
    const std::string name = device.empty() && !_state->devices.empty() ? _state->devices.front() : device;
    for (const auto& recording : _state->recordings)
        if (recording.device == name) return recording.clip->position();
    return 0;
}

void SdlMicrophone::End(const std::string& device) {
    // Takes in what is still queued, since closing the device would discard it.
    Drain(*_state);
    const std::string name = device.empty() && !_state->devices.empty() ? _state->devices.front() : device;
    // Closing and erasing are separate steps, because erasing an entry does not close its device.
    for (auto& recording : _state->recordings)
        if (recording.device == name) Close(*_state, recording);
    std::erase_if(_state->recordings, [&name](const State::Recording& recording) { return recording.device == name; });
}

}  // namespace sdk::microphone
