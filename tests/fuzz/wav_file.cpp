// The WAV reader behind --microphone files and kept recordings, and the writer on what it reads.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/audio/WavFile.h"

// Decodes the input as a WAV file, checks the sound it gives, then encodes that sound and decodes
// it again. A refusal ends the run early, after a check that the caller's sound was not touched.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::WavFile::Sound sound;
    // A marker value: a reader that stored the file's frequency before refusing the file would
    // overwrite it and be noticed.
    sound.frequency = 1234;
    if (!engine::WavFile::Decode(bytes, sound)) {
        Require(sound.frequency == 1234 && sound.samples.empty(), "a refused file leaves the sound as it was");
        return 0;
    }
    Require(sound.channels >= 1 && sound.channels <= engine::WavFile::MaxChannels, "channels are in range");
    Require(sound.frequency >= engine::WavFile::MinFrequency && sound.frequency <= engine::WavFile::MaxFrequency,
            "the frequency is in range");
    // With two channels, for example, five samples would leave half a frame at the end.
    Require(sound.samples.size() % static_cast<std::size_t>(sound.channels) == 0, "whole frames only");
    for (const float sample : sound.samples) Require(sample >= -1.0f && sample <= 1.0f, "samples are within -1..1");
    Require(sound.Mono().size() == sound.frames(), "one mono sample a frame");
    engine::WavFile::Sound again;
    Require(engine::WavFile::Decode(engine::WavFile::Encode(sound), again), "what was encoded decodes");
    // Compares the number of samples, not their values, so a change in value through encoding
    // passes.
    Require(again.samples.size() == sound.samples.size() && again.channels == sound.channels, "the encoding keeps every frame");
    return 0;
}
