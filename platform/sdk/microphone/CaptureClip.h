#pragma once

#include <string>
#include <vector>

namespace sdk::microphone {

// The sound buffer a microphone records into: `samples` frames of `channels` interleaved float
// values in -1..1 at `frequency`, written by the device as time passes. A looping clip wraps its
// write position to 0 when it reaches the end; any other clip stops filling there. Read by the
// app, written by its microphone backend; main thread only.
class CaptureClip {
public:
    // Sizes below 1 become 1.
    CaptureClip(std::string name, int channels, int frequency, int samples, bool loop);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    int samples() const { return _samples; }
    bool loop() const { return _loop; }
    // Seconds at the clip's rate.
    float length() const { return static_cast<float>(_samples) / static_cast<float>(_frequency); }

    // Copies `count` frames from `offset` into `out` (count × channels values); frames beyond the
    // end read as silence. False when the offset is negative or past the end.
    bool GetData(float* out, int count, int offset) const;

    // The frame written next.
    int position() const { return _position; }
    // A clip that does not loop and has no room left.
    bool full() const { return _full; }
    // The device's side: `count` frames (count × channels values) at the write position. Answers
    // how many were kept (fewer once a clip that does not loop is full).
    int Write(const float* frames, int count);

private:
    std::string _name;
    int _channels;
    int _frequency;
    int _samples;
    bool _loop;
    std::vector<float> _data;
    int _position = 0;
    bool _full = false;
};

}  // namespace sdk::microphone
