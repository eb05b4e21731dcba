// The recording comparison's WAV header reader: any bytes give a format or "Invalid file format",
// and a format is read only from bytes that begin as a RIFF/WAVE file and reach the data chunk's
// id. The reader stops there: the data size after it is the sound reader's to check.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "app/media/WaveSound.h"

using quillora::fuzz::Require;
using SoundComparer::WaveUtils::WaveSound;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    std::string error;
    const auto format = WaveSound::ReadHeader(in, &error);
    if (!format) {
        Require(error == "Invalid file format", "a refused header says why");
        return 0;
    }
    Require(bytes.size() >= 40 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 8, "WAVEfmt ") == 0,
            "only a RIFF/WAVE file has a format");
    return 0;
}
