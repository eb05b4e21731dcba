#pragma once

namespace engine {

// Where the mixer's signal goes after each block: a sound device, a file, a test's capture.
// Called on the main thread, in the frame's audio phase.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // `interleaved` holds frames × the mixer's channel count values, at the mixer's rate.
    virtual void Write(const float* interleaved, int frames) = 0;
};

}  // namespace engine
