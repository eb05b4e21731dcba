#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace TB::QL {

// The run's microphone. --microphone FILE.wav: it hears that file (from the start of each
// recording, then silence); the file is read before the run starts, so one that is not a
// readable WAV stops the run with the reason. Otherwise a window run records from the system's
// capture device through SDL2 where there is one, and a headless run (a test) hears the
// stand-in's tone.
class MicrophoneOption {
public:
    static std::shared_ptr<engine::AudioClip> Load(const std::filesystem::path& file, std::string& error);
    // Installs the backend as above and prints what the microphone is.
    static void Apply(const std::shared_ptr<engine::AudioClip>& clip, const std::filesystem::path& file, bool window);
    // --recordings-mp3: every speech recording is also kept as an MP3 in the data folder's
    // "SpeechRecordings/mp3" (logged "LocalSoundPath:" and the path), where no step deletes it.
    static void KeepRecordingsAsMp3();
};

}  // namespace TB::QL
