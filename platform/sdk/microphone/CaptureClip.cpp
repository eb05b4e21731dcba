/*
 * Holds recorded sound in a buffer of fixed size, counted in frames; each copy multiplies by the
 * channel count to get float positions.
 */
#include "sdk/microphone/CaptureClip.h"

#include <algorithm>
#include <cstring>

namespace sdk::microphone {

CaptureClip::CaptureClip(std::string name, int channels, int frequency, int samples, bool loop)
    : _name(std::move(name)),
      _channels(std::max(channels, 1)),
      _frequency(std::max(frequency, 1)),
      _samples(std::max(samples, 1)),
      _loop(loop),
      _data(static_cast<size_t>(_samples) * static_cast<size_t>(_channels), 0.0f) {}

bool CaptureClip::GetData(float* out, int count, int offset) const {
    if (offset < 0 || offset >= _samples || count < 0) return false;
    // With 10 frames, offset 8 and count 5, two frames are copied and the other three are filled
    // with zeros.
    const int available = std::min(count, _samples - offset);
    const auto width = static_cast<size_t>(_channels);
    std::memcpy(out, _data.data() + static_cast<size_t>(offset) * width, static_cast<size_t>(available) * width * sizeof(float));
    std::fill(out + static_cast<size_t>(available) * width, out + static_cast<size_t>(count) * width, 0.0f);
    return true;
}

int CaptureClip::Write(const float* frames, int count) {
    const auto width = static_cast<size_t>(_channels);
    int kept = 0;
    while (kept < count && !_full) {
        // Each pass copies up to the buffer's end at most. With 10 frames, position 8 and count 5,
        // a looping clip takes 2, wraps and takes 3, ending at position 3; one that does not loop
        // keeps 2 and becomes full.
        const int run = std::min(count - kept, _samples - _position);
        std::memcpy(_data.data() + static_cast<size_t>(_position) * width, frames + static_cast<size_t>(kept) * width,
                    static_cast<size_t>(run) * width * sizeof(float));
        kept += run;
        _position += run;
        if (_position < _samples) continue;
        if (_loop) {
            _position = 0;
        } else {
            _full = true;
        }
    }
    return kept;
}

}  // namespace sdk::microphone
