/*
 * Compares two recordings by the shape of their spectra and returns the share of probes that
 * match, from 0 to 1. Clips are mixed to mono, quiet stretches at the ends are trimmed, and the
 * same number of frames is read at even steps across each recording, so recordings of different
 * length are compared at the same relative positions. Each frame is band-pass filtered,
 * transformed and expressed in decibels relative to its own range before the bins are compared.
 */
#include "app/media/WaveCompareUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/media/DigitalFilter/FIRFilters.h"
#include "engine/audio/AudioClip.h"

namespace TB::QL::Utils {
namespace {

using SoundComparer::DigitalFilter::FFT;
using SoundComparer::DigitalFilter::FIRFilters;

// The coefficients are calculated once per thread, on first use. Each thread has its own filter
// object, so concurrent comparisons do not share one.
FIRFilters& BandPass() {
    thread_local FIRFilters filter = [] {
        FIRFilters made;
        made.SetFreqFrom(500.0f);
        made.SetFreqTo(4000.0f);
        made.CalculateCoefficients(FFT::Algorithm::Blackman, FFT::FilterType::BandPass);
        return made;
    }();
    return filter;
}

// Mirrors the low nine bits, so 1 becomes 256 and 3 becomes 384. Nine bits address 512 points,
// which ties FramePoints to 512, as do the nine stages in FrameSpectrum.
int Reverse9(int index) {
    int reversed = 0;
    for (int bit = 0; bit < 9; ++bit) reversed |= ((index >> bit) & 1) << (8 - bit);
    return reversed;
}

// First probe position (in steps of 100 from either end) whose wrapped window has any sound.
struct Trim {
    int start = 0;
    int end = 0;
};

// The recording must not be empty, since its size is the divisor of the wrap; TrimOf returns
// before probing in that case.
bool Sounds(std::span<const float> mono, int from) {
    // A window of one frame, wrapping past the end as the probes' reads do.
    double sum = 0.0;
    for (int i = 0; i < WaveCompareUtils::FramePoints; ++i) sum += std::fabs(mono[static_cast<std::size_t>(from + i) % mono.size()]);
    return sum > 1.0;
}

Trim TrimOf(std::span<const float> mono) {
    const int count = static_cast<int>(mono.size());
    // These defaults remain when no window has sound, so a silent recording is probed over its
    // whole length.
    Trim trim{0, std::max(0, count - 1)};
    if (count == 0) return trim;
    for (int at = 0; at < count; at += 100)
        if (Sounds(mono, at)) {
            trim.start = at;
            break;
        }
    for (int at = count - 1; at >= 0; at -= 100)
        if (Sounds(mono, at)) {
            trim.end = at;
            break;
        }
    // The two scans step over different offsets, so a brief sound can leave the end before the
    // start. Falling back to the whole recording keeps the probe step from going negative.
    if (trim.end < trim.start) trim = {0, count - 1};
    return trim;
}

}  // namespace

// Works on the caller's buffer, which is resized and filtered in place, so pass a copy if the
// samples are still needed.
WaveCompareUtils::Spectrum WaveCompareUtils::FrameSpectrum(std::vector<float>& frame) {
    frame.resize(FramePoints, 0.0f);
    BandPass().BandPassFilter(frame);
    std::array<double, FramePoints> re{};
    std::array<double, FramePoints> im{};
    // Loading in bit-reversed order lets the stages below work in place and leave the bins in
    // natural order.
    for (int i = 0; i < FramePoints; ++i) re[static_cast<std::size_t>(Reverse9(i))] = frame[static_cast<std::size_t>(i)];
    // Stage s joins pairs of transforms of length half into transforms of length m, going from 2
    // up to 512.
    for (int s = 1; s <= 9; ++s) {
        const int m = 1 << s;
        const int half = m / 2;
        const double angle = 2.0 * std::numbers::pi / m;
        const double wr = std::cos(angle);
        const double wi = -std::sin(angle);
        double ur = 1.0;
        double ui = 0.0;
        for (int j = 0; j < half; ++j) {
            for (int k = j; k < FramePoints; k += m) {
                const auto a = static_cast<std::size_t>(k);
                const auto b = static_cast<std::size_t>(k + half);
                const double tr = ur * re[b] - ui * im[b];
                const double ti = ur * im[b] + ui * re[b];
                re[b] = re[a] - tr;
                im[b] = im[a] - ti;
                re[a] += tr;
                im[a] += ti;
            }
            // Held aside because the next line still needs the old ur to turn the factor by one
            // step.
            const double next = ur * wr - ui * wi;
            ui = ur * wi + ui * wr;
            ur = next;
        }
    }
    for (int j = 1; j < Bins; ++j) {
        std::swap(re[static_cast<std::size_t>(j)], re[static_cast<std::size_t>(FramePoints - j)]);
        std::swap(im[static_cast<std::size_t>(j)], im[static_cast<std::size_t>(FramePoints - j)]);
    }
    // Drops the constant offset. It also makes the lowest power 0, so the range below equals the
    // strongest bin's power.
    re[0] = 0.0;
    im[0] = 0.0;
    std::array<double, Bins> power{};
    for (int k = 0; k < Bins; ++k) {
        const auto i = static_cast<std::size_t>(k);
        power[i] = re[i] * re[i] + im[i] * im[i];
    }
    const auto [low, high] = std::minmax_element(power.begin(), power.end());
    const double range = *high - *low;
    Spectrum spectrum{};
    for (int k = 1; k < Bins; ++k) {
        // The strongest bin comes out at 0 dB and one with a hundredth of its power at -20 dB, so
        // overall loudness of the filtered frame cancels out.
        const double db = 10.0 * std::log10(power[static_cast<std::size_t>(k)] / range);
        // 0/0 of a silent frame and log of an empty bin are no number to compare.
        spectrum[static_cast<std::size_t>(k)] = std::isfinite(db) ? static_cast<float>(db) : 0.0f;
    }
    return spectrum;
}

float WaveCompareUtils::CompareSamples(std::span<const float> mono1, std::span<const float> mono2) {
    if (mono1.empty() || mono2.empty()) return 0.0f;
    const Trim trim1 = TrimOf(mono1);
    const Trim trim2 = TrimOf(mono2);
    // Whole-number division: a stretch shorter than Probes - 1 samples gives step 0, and every
    // probe then reads the same frame.
    const int step1 = (trim1.end - trim1.start) / (Probes - 1);
    const int step2 = (trim2.end - trim2.start) / (Probes - 1);
    const auto read = [](std::span<const float> mono, int from) {
        std::vector<float> frame(FramePoints);
        for (int i = 0; i < FramePoints; ++i)
            frame[static_cast<std::size_t>(i)] = mono[static_cast<std::size_t>(from + i) % mono.size()];
        return frame;
    };
    int matching = 0;
    for (int probe = 0; probe < Probes; ++probe) {
        auto frame1 = read(mono1, trim1.start + probe * step1);
        auto frame2 = read(mono2, trim2.start + probe * step2);
        const Spectrum a = FrameSpectrum(frame1);
        const Spectrum b = FrameSpectrum(frame2);
        int agree = 0;
        for (int k = 0; k < Bins; ++k)
            if (std::fabs(a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)]) <= 10.0f) ++agree;
        // A probe matches when at least 70% of its bins lie within 10 dB of each other. Bin 0 is 0
        // in both spectra and so counts as agreeing.
        if (static_cast<float>(agree) / Bins >= 0.7f) ++matching;
    }
    return static_cast<float>(matching) / Probes;
}

float WaveCompareUtils::CompareClip(const std::shared_ptr<const engine::AudioClip>& clip1,
                                    const std::shared_ptr<const engine::AudioClip>& clip2, bool /*loadAudioData*/) {
    if (!clip1 || !clip2) return 0.0f;
    // Clips here are decoded when read; the flag only matters for streamed engines.
    const auto mono = [](const engine::AudioClip& clip) {
        const int channels = std::max(1, clip.channels());
        std::vector<float> out(static_cast<std::size_t>(clip.samples()));
        const auto& data = clip.data();
        for (std::size_t i = 0; i < out.size(); ++i) {
            float sum = 0.0f;
            // Samples are interleaved by channel, so a stereo pair of 0.2 and 0.4 becomes 0.3.
            for (int c = 0; c < channels; ++c) sum += data[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            out[i] = sum / static_cast<float>(channels);
        }
        return out;
    };
    return CompareSamples(mono(*clip1), mono(*clip2));
}

}  // namespace TB::QL::Utils
