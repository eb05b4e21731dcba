/*
 * Streams float audio to disk through sndfile functions looked up at run time. Open builds the
 * writer only after the library and the file are both ready, Write appends blocks and counts
 * frames, and Close finalises the file. A failure in either step sets one sticky flag, which Close
 * reports.
 */
#include "engine/audio/WavFileWriter.h"

#include <cstring>

#include "engine/audio/SndFileLibrary.h"
#include "engine/diagnostics/Debug.h"

namespace engine {

std::shared_ptr<WavFileWriter> WavFileWriter::Open(const std::filesystem::path& path, int sampleRate, int channels,
                                                   std::string* error) {
    std::string reason;
    const SndFileLibrary* sf = SndFileLibrary::Get(reason);
    if (!sf) {
        if (error) *error = "cannot write '" + path.string() + "': " + reason;
        return nullptr;
    }
    SF_INFO info;
    // The library reads this struct when opening for writing, so fields not set below must be
    // zero, not stack garbage.
    std::memset(&info, 0, sizeof info);
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf->open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        // No handle exists after a failed open, so the library's global error is read by passing
        // null.
        if (error) *error = "cannot write '" + path.string() + "': " + sf->strerror(nullptr);
        return nullptr;
    }
    // Float samples past ±1 are clipped instead of wrapping round to the other end.
    sf->command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return std::shared_ptr<WavFileWriter>(new WavFileWriter(path, sf, file));
}

WavFileWriter::WavFileWriter(std::filesystem::path path, const SndFileLibrary* sf, sf_private_tag* file)
    : _path(std::move(path)), _sf(sf), _file(file) {}

WavFileWriter::~WavFileWriter() { Close(); }

void WavFileWriter::Write(const float* interleaved, int frames) {
    if (!_file || frames <= 0) return;
    const sf_count_t written = _sf->writef_float(_file, interleaved, frames);
    // A short write still counts: 300 of 512 frames adds 300.
    _frames += written;
    // Only the first failed write is logged.
    if (written != frames && !_failed) {
        _failed = true;
        Debug::LogError("WavFileWriter: writing '" + _path.string() + "' failed: " + _sf->strerror(_file));
    }
}

bool WavFileWriter::Close() {
    // A repeated call, such as the destructor's after an explicit Close, just returns the earlier
    // outcome.
    if (!_file) return !_failed;
    const int result = _sf->close(_file);
    _file = nullptr;
    if (result != 0) {
        _failed = true;
        Debug::LogError("WavFileWriter: finishing '" + _path.string() + "' failed: " + _sf->error_number(result));
    }
    return !_failed;
}

}  // namespace engine
