/*
 * Scores a reading by how closely its sound follows reference clips, without recognising words.
 * Evaluate brings both to one sample rate, and Features cuts the silence at the ends and turns
 * each remaining frame into spectral coefficients plus a tone value. Align then stretches the
 * recording onto the joined references, using Distance between frames, and the path's costs are
 * averaged per unit and mapped to 0..100 by ScoreOf. The length of the reading scales the scores
 * down when it is far off. Apart from the filter table, built once, nothing is kept between calls.
 */
#include "app/media/ReadingEvaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/media/WaveCompareUtils.h"
#include "engine/audio/AudioClip.h"

namespace TB::QL::Utils {
namespace {

// The lowest level in decibels a spectrum bin counts with; as power it is 10^(-60 / 10) =
// 0.000001.
constexpr float Floor = -60.0f;

float Rms(std::span<const float> samples) {
    // Nothing to average; without this the division below would be by zero.
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (const float v : samples) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

constexpr int MelFilters = 20;

double Mel(double hz) { return 2595.0 * std::log10(1.0 + hz / 700.0); }
// The inverse of Mel: 700 Hz is 2595 * log10(2), about 781 mel, and 781 mel leads back to about
// 700 Hz.
double Hz(double mel) { return 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0); }

// Triangular filters evenly spaced on the mel scale over 300..4000 Hz, as weights per bin.
const std::vector<std::array<float, WaveCompareUtils::Bins>>& Filterbank() {
    static const auto bank = [] {
        std::vector<std::array<float, WaveCompareUtils::Bins>> made(MelFilters);
        const double binHz = static_cast<double>(ReadingEvaluator::Rate) / WaveCompareUtils::FramePoints;
        const double low = Mel(300.0);
        const double high = Mel(4000.0);
        std::array<double, MelFilters + 2> centres{};
        // Twenty filters need 22 points: filter f rises from point f to f + 1 and falls to f + 2,
        // so neighbours overlap. 300 and 4000 Hz are about 402 and 2146 mel, which makes 21 steps
        // of about 83 mel, narrow in Hz at the low end and wide at the high end.
        for (int i = 0; i < MelFilters + 2; ++i) centres[static_cast<std::size_t>(i)] = Hz(low + (high - low) * i / (MelFilters + 1));
        for (int f = 0; f < MelFilters; ++f) {
            const double left = centres[static_cast<std::size_t>(f)];
            const double centre = centres[static_cast<std::size_t>(f + 1)];
            const double right = centres[static_cast<std::size_t>(f + 2)];
            for (int k = 1; k < WaveCompareUtils::Bins; ++k) {
                const double hz = k * binHz;
                double w = 0.0;
                // The weight climbs from 0 at the left point to 1 at the centre, then drops to 0
                // at the right point.
                if (hz > left && hz <= centre) w = (hz - left) / (centre - left);
                else if (hz > centre && hz < right) w = (right - hz) / (right - centre);
                made[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)] = static_cast<float>(w);
            }
        }
        return made;
    }();
    return bank;
}

// Cepstral coefficients 1..Bands of the frame's mel spectrum: its envelope, not its pitch.
std::array<float, ReadingEvaluator::Bands> Cepstrum(const WaveCompareUtils::Spectrum& spectrum) {
    const auto& bank = Filterbank();
    std::array<double, MelFilters> logs{};
    for (int f = 0; f < MelFilters; ++f) {
        // Starts just above zero, so a filter that collects nothing gives -100 dB and not the
        // logarithm of zero.
        double energy = 1e-10;
        for (int k = 1; k < WaveCompareUtils::Bins; ++k) {
            const float w = bank[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)];
            // Decibels are turned back into power before weighting, because energies add up and
            // their logarithms do not.
            if (w > 0.0f) energy += w * std::pow(10.0, std::max(Floor, spectrum[static_cast<std::size_t>(k)]) / 10.0);
        }
        logs[static_cast<std::size_t>(f)] = 10.0 * std::log10(energy);
    }
    std::array<float, ReadingEvaluator::Bands> cepstrum{};
    // Starts at 1 because coefficient 0 is just the sum of the logs, the loudness. For the others
    // the cosines sum to zero, so adding the same decibels to all filters changes nothing and a
    // loud reading compares evenly with a quiet one.
    for (int c = 1; c <= ReadingEvaluator::Bands; ++c) {
        double sum = 0.0;
        for (int f = 0; f < MelFilters; ++f)
            sum += logs[static_cast<std::size_t>(f)] * std::cos(std::numbers::pi * c * (f + 0.5) / MelFilters);
        cepstrum[static_cast<std::size_t>(c - 1)] = static_cast<float>(sum * std::sqrt(2.0 / MelFilters));
    }
    return cepstrum;
}

struct Path {
    float mean = 0.0f;
    // Per reference frame: the summed distance and the number of path cells on it.
    std::vector<float> sum;
    // At least 1 for each reference frame, since the path moves back by one frame at most and so
    // skips none.
    std::vector<int> cells;
};

// Dynamic time warping: rows are reference frames, columns heard frames, and each cell keeps the
// cost and length of the path chosen to reach it. Both sides must hold at least one frame, as the
// last cell is read and n - 1 and m - 1 are taken; Evaluate returns early otherwise. Memory and
// time grow with n * m.
Path Align(const std::vector<ReadingEvaluator::Frame>& reference, const std::vector<ReadingEvaluator::Frame>& heard) {
    const std::size_t n = reference.size();
    const std::size_t m = heard.size();
    constexpr float Inf = std::numeric_limits<float>::infinity();
    std::vector<float> cost(n * m);
    std::vector<float> total(n * m, Inf);
    std::vector<int> length(n * m, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j) cost[i * m + j] = ReadingEvaluator::Distance(reference[i], heard[j]);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            const std::size_t at = i * m + j;
            if (i == 0 && j == 0) {
                total[at] = cost[at];
                // Counting the first cell as one step keeps the divisions by length away from
                // zero.
                length[at] = 1;
                continue;
            }
            float best = Inf;
            int bestLength = 0;
            const auto consider = [&](std::size_t from) {
                // Compared per step, so a long detour does not win by being long.
                const float mean = total[from] / static_cast<float>(length[from]);
                // A path of total 6 over 3 cells, 2 a cell, beats one of 5 over 2 cells, 2.5 a
                // cell, although its sum is larger. On a tie the candidate considered first stays,
                // which is the diagonal where there is one.
                if (best == Inf || mean < best / static_cast<float>(bestLength)) {
                    best = total[from];
                    bestLength = length[from];
                }
            };
            // In the flat array at - m - 1 is the diagonal neighbour, at - m the previous
            // reference frame and at - 1 the previous heard frame. Going row by row has them
            // finished before they are needed.
            if (i > 0 && j > 0) consider(at - m - 1);
            if (i > 0) consider(at - m);
            if (j > 0) consider(at - 1);
            total[at] = best + cost[at];
            length[at] = bestLength + 1;
        }
    Path path;
    path.sum.assign(n, 0.0f);
    path.cells.assign(n, 0);
    path.mean = total.back() / static_cast<float>(length.back());
    // Back along the cheapest predecessors.
    std::size_t i = n - 1;
    std::size_t j = m - 1;
    while (true) {
        path.sum[i] += cost[i * m + j];
        ++path.cells[i];
        if (i == 0 && j == 0) break;
        std::size_t bi = i;
        std::size_t bj = j;
        float best = Inf;
        const auto consider = [&](std::size_t pi, std::size_t pj) {
            const std::size_t at = pi * m + pj;
            const float mean = total[at] / static_cast<float>(length[at]);
            if (mean < best) {
                best = mean;
                bi = pi;
                bj = pj;
            }
        };
        // The same order and the same strict comparison as in the forward pass, so ties fall the
        // same way and the walk retraces the path whose total was computed.
        if (i > 0 && j > 0) consider(i - 1, j - 1);
        if (i > 0) consider(i - 1, j);
        if (j > 0) consider(i, j - 1);
        i = bi;
        j = bj;
    }
    return path;
}

// A reading much longer or shorter than the reference cannot be the same reading.
float LengthFactor(float heard, float reference) {
    if (heard <= 0.0f || reference <= 0.0f) return 0.0f;
    const float ratio = heard > reference ? heard / reference : reference / heard;
    if (ratio <= 2.0f) return 1.0f;
    // Falls in a line from 1 at a ratio of 2 to 0 at 4: a reading three times as long, or a third
    // as long, keeps half its score.
    return std::max(0.0f, 1.0f - (ratio - 2.0f) / 2.0f);
}

}  // namespace

ReadingEvaluator::Unit ReadingEvaluator::UnitOf(std::string text, const engine::AudioClip* clip) {
    Unit unit;
    unit.text = std::move(text);
    // A missing or empty clip gives a unit with its text alone; it yields no frames in Evaluate
    // and counts as not matched.
    if (!clip || clip->samples() == 0) return unit;
    unit.frequency = clip->frequency();
    const auto channels = static_cast<std::size_t>(std::max(1, clip->channels()));
    const auto& data = clip->data();
    // Takes the first channel of the interleaved samples and drops an incomplete group at the end.
    // The channel count is at least 1 here, so the loop always advances.
    for (std::size_t i = 0; i + channels <= data.size(); i += channels) unit.mono.push_back(data[i]);
    return unit;
}

std::vector<float> ReadingEvaluator::Resample(std::span<const float> mono, int from, int to) {
    if (from <= 0 || to <= 0 || mono.empty()) return {};
    if (from == to) return {mono.begin(), mono.end()};
    std::vector<float> smoothed(mono.begin(), mono.end());
    // How many input samples fall on one output sample, rounded down: 48000 to 16000 gives 3.
    // Averaging that many first damps the high frequencies the lower rate cannot hold, which would
    // otherwise fold back as false tones. Raising the rate gives 0 and skips the averaging.
    const int width = from / to;
    if (width > 1) {
        double running = 0.0;
        for (std::size_t i = 0; i < mono.size(); ++i) {
            running += mono[i];
            if (i >= static_cast<std::size_t>(width)) running -= mono[i - static_cast<std::size_t>(width)];
            // The first samples are divided by the number summed so far: with a width of 3 by 1,
            // then 2, then 3. The sum is taken from `mono`, so values already smoothed do not
            // enter it again.
            smoothed[i] = static_cast<float>(running / std::min<double>(width, static_cast<double>(i + 1)));
        }
    }
    const double ratio = static_cast<double>(from) / to;
    const auto count = static_cast<std::size_t>(static_cast<double>(mono.size()) / ratio);
    std::vector<float> out(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Linear interpolation between neighbours: from 44100 to 16000, output 1 lies at 2.75625,
        // between samples 2 and 3 with weight 0.75625 on the latter. Past the last sample that
        // sample stands in for its neighbour.
        const double at = static_cast<double>(k) * ratio;
        const auto i = static_cast<std::size_t>(at);
        const double t = at - static_cast<double>(i);
        const float a = smoothed[i];
        const float b = i + 1 < smoothed.size() ? smoothed[i + 1] : a;
        out[k] = static_cast<float>(a + (b - a) * t);
    }
    return out;
}

std::vector<ReadingEvaluator::Frame> ReadingEvaluator::Features(std::span<const float> mono) {
    constexpr int Points = WaveCompareUtils::FramePoints;
    std::vector<float> levels;
    // Only whole windows are measured, so a sound shorter than one gives no levels and an empty
    // result.
    for (std::size_t at = 0; at + Points <= mono.size(); at += Hop) levels.push_back(Rms(mono.subspan(at, Points)));
    if (levels.empty()) return {};
    const float peak = *std::max_element(levels.begin(), levels.end());
    // Relative to the loudest frame, so noise under a loud voice does not count as speech: a peak
    // of 0.5 asks for 0.05. VoicedLevel is the lower limit, which keeps a nearly silent recording
    // from passing by its own small peak.
    const float voiced = std::max(VoicedLevel, peak * 0.1f);
    std::size_t first = levels.size();
    std::size_t last = 0;
    int count = 0;
    for (std::size_t f = 0; f < levels.size(); ++f)
        if (levels[f] >= voiced) {
            first = std::min(first, f);
            last = f;
            ++count;
        }
    if (count < MinVoicedFrames) return {};
    std::vector<Frame> frames;
    std::vector<float> pitches;
    // Runs over all frames from the first voiced one to the last, so pauses inside the reading are
    // kept and only the ends are trimmed.
    for (std::size_t f = first; f <= last; ++f) {
        const auto window = mono.subspan(f * Hop, Points);
        pitches.push_back(Pitch(window));
        std::vector<float> frame(window.begin(), window.end());
        const auto cepstrum = Cepstrum(WaveCompareUtils::FrameSpectrum(frame));
        Frame values{};
        std::copy(cepstrum.begin(), cepstrum.end(), values.begin());
        frames.push_back(values);
    }
    // The contour against the voice's own mean: a child's high voice and a low reference say the
    // same tone.
    double sum = 0.0;
    int pitched = 0;
    for (const float hz : pitches)
        if (hz > 0.0f) {
            // In semitones, where a doubling of frequency is 12 whatever the voice. Frames without
            // a pitch stay out of the mean.
            sum += 12.0 * std::log2(hz);
            ++pitched;
        }
    const double mean = pitched ? sum / pitched : 0.0;
    // Fills the slot after the coefficients. Voiced at 200 and 400 Hz, two frames get -6 and +6,
    // and so do 100 and 200 Hz. A frame without pitch gets 0, which Distance reads as no tone.
    for (std::size_t f = 0; f < frames.size(); ++f)
        frames[f][Bands] = pitches[f] > 0.0f ? static_cast<float>(12.0 * std::log2(pitches[f]) - mean) : 0.0f;
    return frames;
}

// Looks for the lag at which the frame best repeats itself; 0 means no clear pitch, as in silence
// or a noisy consonant.
float ReadingEvaluator::Pitch(std::span<const float> frame) {
    const auto n = frame.size();
    double energy = 0.0;
    for (const float v : frame) energy += static_cast<double>(v) * v;
    if (energy <= 1e-9) return 0.0f;
    // A lag is a period in samples, so the highest pitch sets the shortest lag. The longest is
    // held to half the frame, leaving at least half of it to compare.
    const auto minLag = static_cast<std::size_t>(static_cast<float>(Rate) / MaxPitch);
    const auto maxLag = std::min(n / 2, static_cast<std::size_t>(static_cast<float>(Rate) / MinPitch));
    std::size_t best = 0;
    double bestValue = 0.0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double r = 0.0;
        double e1 = 0.0;
        double e2 = 0.0;
        for (std::size_t i = 0; i + lag < n; ++i) {
            r += static_cast<double>(frame[i]) * frame[i + lag];
            e1 += static_cast<double>(frame[i]) * frame[i];
            e2 += static_cast<double>(frame[i + lag]) * frame[i + lag];
        }
        // Divided by the energy of both stretches, so the smaller overlap at long lags does not
        // lower the value; an exact repetition gives 1. The small minimum keeps silence from
        // dividing by zero.
        const double normalised = r / std::sqrt(std::max(e1 * e2, 1e-18));
        // Strictly greater, so of equal peaks the shortest lag stays and an exact multiple of the
        // period does not replace the period.
        if (normalised > bestValue) {
            bestValue = normalised;
            best = lag;
        }
    }
    if (best == 0 || bestValue < PitchClarity) return 0.0f;
    // At a rate of 16000 a lag of 80 samples is 200 Hz.
    return static_cast<float>(Rate) / static_cast<float>(best);
}

float ReadingEvaluator::Distance(const Frame& a, const Frame& b) {
    float sum = 0.0f;
    for (int k = 0; k < Bands; ++k) {
        const float d = a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)];
        sum += d * d;
    }
    // Tone counts only when both frames have one; a voiced frame against an unvoiced one is judged
    // by the spectrum alone.
    const float tone = (a[Bands] != 0.0f && b[Bands] != 0.0f) ? std::fabs(a[Bands] - b[Bands]) : 0.0f;
    return std::sqrt(sum / Bands) + ToneWeight * tone;
}

int ReadingEvaluator::ScoreOf(float distance) {
    // Linear between the two limits: PerfectDistance gives 100, the middle 50 and FailingDistance
    // 0. The clamp holds distances beyond either limit at 100 or 0.
    const float t = (FailingDistance - distance) / (FailingDistance - PerfectDistance);
    return static_cast<int>(std::lround(100.0f * std::clamp(t, 0.0f, 1.0f)));
}

ReadingEvaluator::Result ReadingEvaluator::Evaluate(std::span<const Unit> references, std::span<const float> recording,
                                                    int frequency) {
    Result result;
    // Zeros from the start, so the early return below leaves a score for each reference.
    result.units.assign(references.size(), 0);
    std::vector<Frame> joined;
    std::vector<std::size_t> unitEnds;
    for (const Unit& unit : references) {
        // Each reference is trimmed and its tone centred by itself before joining, so silence
        // around a clip and differences between clips do not enter the comparison.
        const auto frames = Features(Resample(unit.mono, unit.frequency, Rate));
        joined.insert(joined.end(), frames.begin(), frames.end());
        // The end of the unit in `joined`, exclusive. A unit without frames repeats the previous
        // end, which the scoring loop sees as to == from.
        unitEnds.push_back(joined.size());
    }
    result.referenceSeconds = static_cast<float>(joined.size() * Hop) / Rate;
    const auto heard = Features(Resample(recording, frequency, Rate));
    // The span from the first voiced frame to the last, inner pauses included.
    result.voicedSeconds = static_cast<float>(heard.size() * Hop) / Rate;
    // Align needs frames on both sides. An empty list of references also ends here, so the
    // division by their number further down is never by zero.
    if (joined.empty() || heard.empty()) return result;
    const Path path = Align(joined, heard);
    const float length = LengthFactor(result.voicedSeconds, result.referenceSeconds);
    // Each unit by its onset (the initial consonant, a short stretch the vowel would outweigh)
    // and its rest alike; the text by its units alike.
    float total = 0.0f;
    std::size_t from = 0;
    for (std::size_t u = 0; u < references.size(); ++u) {
        const std::size_t to = unitEnds[u];
        // For a unit that gave no frames: far enough to score 0, and it weighs on the overall
        // distance as well.
        float distance = FailingDistance * 2.0f;
        if (to > from) {
            // With a share of 0.3, a unit of 10 frames has 3 of onset and 7 of rest. At least one
            // frame is onset, so a unit of a single frame has no rest.
            const std::size_t onsetEnd = from + std::max<std::size_t>(1, static_cast<std::size_t>(std::lround((to - from) * OnsetShare)));
            const auto mean = [&](std::size_t a, std::size_t b) {
                float sum = 0.0f;
                int cells = 0;
                for (std::size_t f = a; f < b; ++f) {
                    sum += path.sum[f];
                    cells += path.cells[f];
                }
                // Distances are not negative, so -1 can mark an empty stretch.
                return cells ? sum / static_cast<float>(cells) : -1.0f;
            };
            const float onset = mean(from, onsetEnd);
            const float rest = mean(onsetEnd, to);
            // Onset 4 and rest 2 make 3 however many frames each has; without a rest the onset
            // stands for the whole unit.
            distance = rest < 0.0f ? onset : 0.5f * (onset + rest);
        }
        total += distance;
        // A unit at 80 in a reading three times too long ends at 80 * 0.5 = 40.
        result.units[u] = static_cast<int>(std::lround(static_cast<float>(ScoreOf(distance)) * length));
        from = to;
    }
    // The distances are averaged and not the scores, so a unit far beyond the failing distance
    // pulls the overall score down further than its own 0 would.
    result.distance = total / static_cast<float>(references.size());
    result.overall = static_cast<int>(std::lround(static_cast<float>(ScoreOf(result.distance)) * length));
    return result;
}

}  // namespace TB::QL::Utils
