/*
 * Turns a WAV file into a clip before the run, then installs a microphone backend that plays that
 * clip or records through SDL, and can hook the voice manager to keep MP3 copies.
 */
#include "app/runner/MicrophoneOption.h"

#include <cstdio>

#include "app/media/QLRecordSoundUtil.h"
#include "app/media/SonelVoiceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/io/AtomicFile.h"
#include "sdk/Backends.h"
#include "sdk/microphone/SdlMicrophone.h"
#include "sdk/microphone/SignalMicrophone.h"

namespace TB::QL {

std::shared_ptr<engine::AudioClip> MicrophoneOption::Load(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    if (!engine::AtomicFile::Read(file, bytes, &error)) return nullptr;
    engine::WavFile::Sound sound;
    if (!engine::WavFile::Decode(bytes, sound, &error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    // A file can decode without error and still hold zero frames, so that case needs its own
    // refusal and reason.
    if (sound.frames() == 0) {
        error = file.string() + ": holds no sound";
        return nullptr;
    }
    const int channels = sound.channels;
    const int frequency = sound.frequency;
    return engine::AudioClip::Create(file.stem().string(), channels, frequency, std::move(sound.samples));
}

void MicrophoneOption::Apply(const std::shared_ptr<engine::AudioClip>& clip, const std::filesystem::path& file, bool window) {
    if (!clip) {
        // With no clip and no window nothing is installed, so whichever backend is already in
        // place goes on serving the run. A window run whose capture device fails to open ends up
        // the same way, after printing why.
        if (!window) return;
        std::string error;
        if (auto capture = sdk::microphone::SdlMicrophone::Open(error)) {
            std::printf("quillora: the microphone records from %s\n", capture->devices().front().c_str());
            sdk::Backends::Install(std::move(capture));
        } else {
            std::printf("quillora: no microphone to record from (%s); it hears a tone\n", error.c_str());
        }
        std::fflush(stdout);
        return;
    }
    auto microphone = std::make_shared<sdk::microphone::SignalMicrophone>();
    microphone->HearClip(clip);
    sdk::Backends::Install(microphone);
    std::printf("quillora: the microphone hears %s (%.2f s)\n", file.string().c_str(), static_cast<double>(clip->length()));
    std::fflush(stdout);
}

void MicrophoneOption::KeepRecordingsAsMp3() {
    // The MP3 takes the recording's stem: a recording at "a/take1.wav" is kept as "take1.mp3", so
    // two recordings with equal stems ask for the same file name.
    SonelVoiceManager::Instance().AddVoiceRecorded([](const std::string& path) {
        Utils::QLRecordSoundUtil::Instance().SaveSoundToLocal(path, std::string(SonelVoiceManager::RecordingsFolder) + "/mp3",
                                                              std::filesystem::path(path).stem().string() + ".mp3");
    });
}

}  // namespace TB::QL
