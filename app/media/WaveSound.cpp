/*
 * Turns a WAV file into per-frame decibel values on disk, then scores two sounds by reading those
 * values back. LoadWav has ReadHeader walk the stream to the data chunk, keeps one value in five,
 * cuts the result into frames and writes each frame's spectrum to the side file. ReadWavFile does
 * the same on a worker, whose outcome WaitForAnalysis collects. Compare takes frame counts from
 * the two objects but spectra from their side files, so both analyses must have ended and the
 * files must still be there.
 */
#include "app/media/WaveSound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>

#include "app/media/WaveCompareUtils.h"
#include "engine/diagnostics/Debug.h"

namespace SoundComparer::WaveUtils {

// The future comes from std::async, so destroying its last owner blocks until the worker has
// ended.
struct WaveSoundAnalysis {
    std::future<bool> done;
};

namespace {

// The byte skips in LoadWav's read loop are written out for a step of 5 and must change together
// with this.
constexpr int Decimation = 5;

bool ReadBytes(std::istream& in, void* out, std::size_t count) {
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(count));
    // A partial read counts as failure, though its bytes are already consumed.
    return static_cast<std::size_t>(in.gcount()) == count;
}

// On failure `value` keeps what it held.
template <class T>
bool ReadLittle(std::istream& in, T& value) {
    unsigned char bytes[sizeof(T)];
    if (!ReadBytes(in, bytes, sizeof(T))) return false;
    std::make_unsigned_t<T> v = 0;
    // Shifting makes the result independent of the host's byte order: F1 D8 becomes 0xD8F1, which
    // as int16 is -9999, the Terminator.
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i);
    value = static_cast<T>(v);
    return true;
}

// Consumes the four bytes even when they differ, so a caller cannot try another id at the same
// place.
bool Expect(std::istream& in, const char* id) {
    char read[4];
    return ReadBytes(in, read, 4) && std::memcmp(read, id, 4) == 0;
}

void WriteLittle(std::ostream& out, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

}  // namespace

WaveFormat::WaveFormat(int samplesPerSec, int bitsPerSample, int channels)
    : wFormatTag(1), nChannels(static_cast<int16_t>(channels)), nSamplesPerSec(samplesPerSec),
      nBlockAlign(static_cast<int16_t>(channels * (bitsPerSample / 8))), wBitsPerSample(static_cast<int16_t>(bitsPerSample)) {
    // Set in the body because nAvgBytesPerSec is declared before nBlockAlign and would be
    // initialised first. 8000 Hz, 16 bits, mono gives 2 bytes a block and 16000 a second.
    nAvgBytesPerSec = samplesPerSec * nBlockAlign;
}

WaveSound::WaveSound(WaveFormat format_, std::vector<int16_t> samples_) : format(format_), samples(std::move(samples_)) {}

// Opens nothing: the overview stays all zero and nbframe 0 until LoadWav runs.
WaveSound::WaveSound(std::filesystem::path fileName) : samples(OverviewLength, 0), filename(std::move(fileName)) {}

int WaveSound::FrameCount(long long remaining, int frameLength) {
    if (remaining <= 0 || frameLength <= 0) return 0;
    const long long perFrame = static_cast<long long>(Decimation) * frameLength;
    // Rounds up so that a partial frame counts: with 512-value frames, 2560 values make 1 frame
    // and 2561 make 2.
    return static_cast<int>((remaining + perFrame - 1) / perFrame);
}

std::optional<WaveFormat> WaveSound::ReadHeader(std::istream& reader, std::string* error) {
    const auto invalid = [&] {
        if (error) *error = "Invalid file format";
        return std::optional<WaveFormat>();
    };
    int32_t size = 0;
    if (!Expect(reader, "RIFF") || !ReadLittle(reader, size) || !Expect(reader, "WAVE") || !Expect(reader, "fmt ")) return invalid();
    int32_t formatSize = 0;
    if (!ReadLittle(reader, formatSize) || formatSize <= 15) return invalid();
    WaveFormat format;
    if (!ReadLittle(reader, format.wFormatTag) || !ReadLittle(reader, format.nChannels) || !ReadLittle(reader, format.nSamplesPerSec) ||
        !ReadLittle(reader, format.nAvgBytesPerSec) || !ReadLittle(reader, format.nBlockAlign) || !ReadLittle(reader, format.wBitsPerSample))
        return invalid();
    // The 16 bytes read above are the fixed part; a format chunk of 18 has 2 more to pass over.
    reader.ignore(formatSize - 16);
    // Chunks before the data ("LIST", "fact") are skipped by their sizes, padded to even.
    while (true) {
        char id[4];
        if (!ReadBytes(reader, id, 4)) return invalid();
        // Stops before the data size, which LoadWav reads next from the same stream.
        if (std::memcmp(id, "data", 4) == 0) return format;
        uint32_t chunk = 0;
        if (!ReadLittle(reader, chunk)) return invalid();
        // A chunk of 7 bytes takes up 8.
        reader.ignore(static_cast<std::streamsize>(chunk + (chunk & 1)));
        if (!reader) return invalid();
    }
}

std::optional<std::vector<std::vector<float>>> WaveSound::LoadWav(int debugLineType, std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return std::optional<std::vector<std::vector<float>>>();
    };
    std::ifstream in(filename, std::ios::binary);
    if (!in) return fail("cannot read " + filename.string());
    const auto read = ReadHeader(in, error);
    if (!read) return std::nullopt;
    format = *read;
    const int bits = format.wBitsPerSample;
    if (bits != 8 && bits != 16) {
        const std::string line = "The sound has " + std::to_string(bits) +
                                 " bits per sample. Please choose a sound with 8 or 16 bits per sample.";
        engine::Debug::Log(line);
        return fail(line);
    }
    // Opened only after the header and bit depth are accepted, so a file refused for those leaves
    // an earlier side file untouched.
    std::ofstream side(filename.string() + SideFileSuffix, std::ios::binary | std::ios::trunc);
    if (!side) return fail("cannot write " + filename.string() + SideFileSuffix);
    int32_t byteSize = 0;
    // The size is read as signed, so data of 2 GiB or more shows as negative and is refused.
    if (!ReadLittle(in, byteSize) || byteSize < 0) return fail("Invalid file format");
    // Near-silence at the start: a byte in 121..139 and the 4 after it, again and again.
    long long consumed = 0;
    unsigned char byte = 0;
    if (ReadBytes(in, &byte, 1)) {
        ++consumed;
        while (byte >= 121 && byte <= 139) {
            in.ignore(4);
            consumed += 4;
            if (!ReadBytes(in, &byte, 1)) break;
            ++consumed;
        }
    }
    const long long d = byteSize / (bits / 8) - consumed;
    nbframe = FrameCount(d, framelen);
    // h is the step between overview points within a frame, c the points per frame. For d =
    // 1,000,000, h = 49, c = 11 and nbframe = 391. The floor of 1 keeps the divisions by h valid
    // when d is 0.
    long long h = std::max<long long>(1, (d + static_cast<long long>(Decimation) * OverviewLength - 1) /
                                             (static_cast<long long>(Decimation) * OverviewLength));
    while (framelen / h == 0 && h > framelen) h -= framelen;
    const int c = static_cast<int>((framelen + h - 1) / h);
    A.assign(static_cast<std::size_t>(fftPoint / 2), 0.0f);
    // The loop below does not use firFilter; these settings stay on the member for
    // FilterCalculation.
    firFilter.SetFreqFrom(500.0f);
    firFilter.SetFreqTo(4000.0f);
    firFilter.CalculateCoefficients(DigitalFilter::FFT::Algorithm::Blackman, DigitalFilter::FFT::FilterType::BandPass);
    resList.clear();
    samples.assign(OverviewLength, 0);
    std::vector<float> frame(static_cast<std::size_t>(framelen), 0.0f);
    for (int i = 0; i < nbframe; ++i) {
        // The last frame holds what is left; the others a whole frame.
        const long long quota = i + 1 < nbframe ? static_cast<long long>(Decimation) * framelen
                                                : d - static_cast<long long>(i) * Decimation * framelen;
        int stored = 0;
        while (stored < framelen && static_cast<long long>(Decimation) * stored < quota) {
            if (bits == 8) {
                unsigned char b = 0;
                if (!ReadBytes(in, &b, 1)) break;
                // Unsigned 8-bit values are centred and scaled to the 16-bit range: 0 gives
                // -32768, 128 gives 0, 255 gives 32512.
                frame[static_cast<std::size_t>(stored++)] = static_cast<float>((static_cast<int>(b) - 128) * 256);
                in.ignore(4);
            } else {
                // Ten bytes, five samples, go by per stored value: one dropped, one kept, three
                // ignored.
                int16_t dropped = 0;
                int16_t value = 0;
                if (!ReadLittle(in, dropped) || !ReadLittle(in, value)) break;
                frame[static_cast<std::size_t>(stored++)] = static_cast<float>(value);
                in.ignore(6);
            }
        }
        for (int j = 0; j < c; ++j) {
            const long long at = static_cast<long long>(i) * c + j;
            const long long from = h * j;
            // Rounding up can ask for more points than there is room for: 391 frames of 11 make
            // 4301, and those past 4096 are dropped.
            if (at < OverviewLength && from < framelen)
                samples[static_cast<std::size_t>(at)] =
                    static_cast<int16_t>(std::clamp(frame[static_cast<std::size_t>(from)], -32768.0f, 32767.0f));
        }
        if (debugLineType == 1) resList.push_back(frame);
        // The spectrum step band-passes its copy of the frame (500..4000 Hz, Blackman).
        std::vector<float> filtered(frame.begin(), frame.end());
        const auto spectrum = TB::QL::Utils::WaveCompareUtils::FrameSpectrum(filtered);
        // Must follow FrameSpectrum, which does the band-pass in place.
        if (debugLineType == 2) resList.push_back(filtered);
        std::copy(spectrum.begin(), spectrum.end(), A.begin());
        if (debugLineType == 3) resList.emplace_back(A.begin(), A.end());
        const int half = stored / 2;
        // A full frame writes bins 1 to 255; a last frame of 320 values writes 1 to 159. A single
        // value gives n = 0, leaving just the terminator.
        const int n = stored >= 1 && half < fftPoint / 2 ? half : fftPoint / 2;
        for (int k = 1; k < n; ++k) WriteLittle(side, static_cast<int16_t>(A[static_cast<std::size_t>(k)]));
        WriteLittle(side, Terminator);
    }
    // Write errors from the whole loop surface here.
    if (!side.flush()) return fail("cannot write " + filename.string() + SideFileSuffix);
    // Without a capture this list is empty but still present, which is how ReadWavFile recognises
    // success.
    return resList;
}

void WaveSound::ReadWavFile(std::function<void(int)> progress) {
    auto analysis = std::make_shared<WaveSoundAnalysis>();
    // The worker fills this object's members without a lock, so they must not be read until
    // WaitForAnalysis returns.
    analysis->done = std::async(std::launch::async, [this, progress] {
        std::string error;
        const bool ok = LoadWav(0, &error).has_value();
        if (ok && progress) {
            // The whole file's progress, reported once the frames are done.
            int last = -1;
            for (int frame = 1; frame <= nbframe; ++frame) {
                // Three frames report 150, 300, 450; with many frames, repeated values are passed
                // over.
                const int value = static_cast<int>(static_cast<long long>(frame) * 450 / std::max(1, nbframe));
                if (value != last) progress(last = value);
            }
        }
        return ok;
    });
    _analysis = std::move(analysis);
}

// get() empties the future, so the result can be collected once; later calls, or a call with no
// ReadWavFile before it, return false.
bool WaveSound::WaitForAnalysis() { return _analysis && _analysis->done.valid() && _analysis->done.get(); }

void WaveSound::FilterCalculation(std::vector<float>& series, DigitalFilter::FFT::FilterType filterType) {
    switch (filterType) {
        case DigitalFilter::FFT::FilterType::HighPass: firFilter.HighPassFilter(series); break;
        case DigitalFilter::FFT::FilterType::LowPass: firFilter.LowPassFilter(series); break;
        case DigitalFilter::FFT::FilterType::BandPass: firFilter.BandPassFilter(series); break;
    }
}

float WaveSound::Compare(WaveSound& other) {
    const int compared = std::min(nbframe, other.nbframe);
    const int larger = std::max(nbframe, other.nbframe);
    std::ifstream mine(filename.string() + SideFileSuffix, std::ios::binary);
    std::ifstream theirs(other.filename.string() + SideFileSuffix, std::ios::binary);
    std::ofstream text(other.filename.string() + TextFileSuffix, std::ios::trunc);
    std::vector<float> scores;
    int matches = 0;
    int values = 0;
    int16_t a = 0;
    int16_t b = 0;
    // Reads both files in step; one that cannot be opened yields no scores, so every compared
    // frame then counts as a miss.
    while (ReadLittle(mine, a) && ReadLittle(theirs, b)) {
        text << a << "," << b << "\n";
        // With frames of 159 and 255 values, the score rests on the first 159 pairs.
        if (a == Terminator || b == Terminator) {
            // Against the values the frame held: a short last frame compared with itself matches.
            scores.push_back(values ? static_cast<float>(matches) / static_cast<float>(values) : 1.0f);
            engine::Debug::Log("end=" + std::to_string(matches));
            matches = 0;
            values = 0;
            // Frames of unequal length: the longer one's rest up to its terminator is skipped.
            while (a != Terminator && ReadLittle(mine, a)) {}
            while (b != Terminator && ReadLittle(theirs, b)) {}
            continue;
        }
        ++values;
        // -30 and -40 agree, -30 and -41 do not.
        if (std::abs(a - b) <= 10) ++matches;
    }
    int matching = 0;
    comparedFrame = 0;
    for (int i = 0; i < compared; ++i) {
        // Of 255 values, 179 must agree (0.702); 178 (0.698) is too few.
        if (i < static_cast<int>(scores.size()) && scores[static_cast<std::size_t>(i)] >= 0.7f) {
            ++matching;
            continue;
        }
        missData += std::to_string(i) + ";";
        // Counts the frames that fell short, not all those compared.
        ++comparedFrame;
    }
    // Dividing by the larger count makes surplus frames count against the match: 50 matching
    // frames against a sound of 100 give 50. The division is whole, so 2 of 3 gives 66.
    return larger ? static_cast<float>(matching * 100 / larger) : 0.0f;
}

}  // namespace SoundComparer::WaveUtils
