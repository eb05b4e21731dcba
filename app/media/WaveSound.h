#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/media/DigitalFilter/FIRFilters.h"

namespace SoundComparer::WaveUtils {

enum class WaveFormats { Pcm = 1, Float = 3 };

// The format chunk of a RIFF/WAVE file.
struct WaveFormat {
    int16_t wFormatTag = 1;
    int16_t nChannels = 1;
    int32_t nSamplesPerSec = 0;
    int32_t nAvgBytesPerSec = 0;
    int16_t nBlockAlign = 0;
    int16_t wBitsPerSample = 0;
    int16_t cbSize = 0;

    WaveFormat() = default;
    WaveFormat(int samplesPerSec, int bitsPerSample, int channels);
    int16_t FormatTag() const { return wFormatTag; }
    int16_t Channels() const { return nChannels; }
    int32_t SamplesPerSec() const { return nSamplesPerSec; }
    int32_t AvgBytesPerSec() const { return nAvgBytesPerSec; }
    int16_t BlockAlign() const { return nBlockAlign; }
    int16_t BitsPerSample() const { return wBitsPerSample; }
    int16_t Size() const { return cbSize; }
};

// An 8- or 16-bit PCM WAV file analysed frame by frame: every 5th sample, frames of 512 values,
// each band-passed and transformed (the recording comparison's spectrum), the decibels of each
// frame written to the side file "<file>.fft.dat" (little-endian int16 values, then -9999), and a
// 4096-entry overview of the waveform. Two analysed sounds compare as the percentage of frames
// whose spectra agree. One thread at a time per sound.
class WaveSound {
public:
    static constexpr int16_t Terminator = -9999;
    static constexpr int OverviewLength = 4096;
    static constexpr int MAX_PROGRESS = 500;
    static constexpr const char* SideFileSuffix = ".fft.dat";
    static constexpr const char* TextFileSuffix = ".fft.txt";

    WaveSound(WaveFormat format, std::vector<int16_t> samples);
    explicit WaveSound(std::filesystem::path fileName);

    // The header up to the data chunk's size field: RIFF, WAVE, a format chunk of at least 16
    // bytes, then chunks skipped by their sizes until "data". Nothing, with "Invalid file format"
    // in `error`, for anything else.
    static std::optional<WaveFormat> ReadHeader(std::istream& reader, std::string* error = nullptr);

    // The analysis on the calling thread; debugLineType 1 captures each frame as read, 2 after the
    // band-pass, 3 each spectrum. Nothing, with the reason in `error`, for a file that cannot be
    // read or is not 8- or 16-bit PCM.
    std::optional<std::vector<std::vector<float>>> LoadWav(int debugLineType = 0, std::string* error = nullptr);
    // The same on a worker thread; `progress` gets 0..450 as frames are done (on that thread).
    void ReadWavFile(std::function<void(int)> progress = {});
    // Waits for a ReadWavFile to end; false when it failed.
    bool WaitForAnalysis();

    // The share of frames (0..100) whose spectra agree with `other`'s in 70% of their values
    // (within 10 dB); both must be analysed. Each frame that does not is added to MissData.
    float Compare(WaveSound& other);
    void FilterCalculation(std::vector<float>& series, DigitalFilter::FFT::FilterType filterType);

    const WaveFormat& Format() const { return format; }
    int Count() const { return static_cast<int>(samples.size()); }
    int16_t Item(int index) const { return samples.at(static_cast<std::size_t>(index)); }
    void SetItem(int index, int16_t value) { samples.at(static_cast<std::size_t>(index)) = value; }
    const std::vector<int16_t>& Samples() const { return samples; }
    const std::vector<float>& Amplitude() const { return A; }
    const std::filesystem::path& Filename() const { return filename; }
    int NbFrame() const { return nbframe; }
    int Frame() const { return framelen; }
    void SetFrame(int length) { framelen = length; }
    static int FFTPoint() { return fftPoint; }
    int ComparedFrame() const { return comparedFrame; }
    const std::string& MissData() const { return missData; }

    // Frames for `remaining` decimated values: ceil(remaining / (5 x frame length)).
    static int FrameCount(long long remaining, int frameLength);

private:
    WaveFormat format;
    std::vector<int16_t> samples;
    static inline int fftPoint = 512;
    int framelen = 512;
    std::vector<float> A;
    std::filesystem::path filename;
    int nbframe = 0;
    DigitalFilter::FIRFilters firFilter;
    int comparedFrame = 0;
    std::string missData;
    std::vector<std::vector<float>> resList;
    std::shared_ptr<struct WaveSoundAnalysis> _analysis;
};

}  // namespace SoundComparer::WaveUtils
