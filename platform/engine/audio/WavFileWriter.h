#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

struct sf_private_tag;

namespace engine {

struct SndFileLibrary;

// Writes the mixer's signal to a 16-bit PCM WAV file as it comes, so a person can listen to a
// headless run. Values beyond ±1 are clipped. The file is complete (its header final) once
// Close runs, which the destructor does. Main thread only, like the mixer that feeds it.
class WavFileWriter : public AudioOutput {
public:
    // Empty, with the reason in `error`, when the file cannot be made.
    static std::shared_ptr<WavFileWriter> Open(const std::filesystem::path& path, int sampleRate, int channels,
                                               std::string* error = nullptr);
    ~WavFileWriter() override;

    void Write(const float* interleaved, int frames) override;
    // Finishes the file; false (logged) when the last writes failed.
    bool Close();

    const std::filesystem::path& path() const { return _path; }
    int64_t framesWritten() const { return _frames; }

private:
    WavFileWriter(std::filesystem::path path, const SndFileLibrary* sf, sf_private_tag* file);

    std::filesystem::path _path;
    const SndFileLibrary* _sf;
    sf_private_tag* _file;
    int64_t _frames = 0;
    bool _failed = false;
};

}  // namespace engine
