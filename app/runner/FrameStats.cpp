/*
 * Collects frame times by scene and turns them into a printed report. FromPhases folds the
 * engine's phases into update, layout and render; Add files the frame under its scene and keeps a
 * separate record of it when it is a hitch; Summaries works out percentiles from the stored
 * frames, and Report formats them. Times stay in seconds until they are printed. The last log line
 * is the one piece of state shared between threads, and it has its own lock.
 */
#include "app/runner/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace TB::QL {
namespace {

// The report's "over 4 ms" and "over 33 ms" are fixed text, so a change to this limit or to
// HitchSeconds needs the same change there.
constexpr double SlowFrameSeconds = 0.004;

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds * 1000.0);
    return text;
}

std::string Line(const char* what, const FrameStats::Figures& figures) {
    char text[160];
    std::snprintf(text, sizeof text, "quillora:   %-7s p50 %s  p99 %s  max %s ms\n", what, Milliseconds(figures.p50).c_str(),
                  Milliseconds(figures.p99).c_str(), Milliseconds(figures.max).c_str());
    return text;
}

}  // namespace

// Every phase but UI and Render falls into update, so the three parts add up to the time of all
// phases walked here.
FrameStats::Frame FrameStats::FromPhases(const engine::Runtime::PhaseTimes& phases) {
    Frame frame;
    for (int phase = 0; phase < engine::FramePhaseCount; ++phase) {
        const auto which = static_cast<engine::FramePhase>(phase);
        const double seconds = phases.Of(which);
        if (which == engine::FramePhase::UI) {
            frame.layout += seconds;
        } else if (which == engine::FramePhase::Render) {
            frame.render += seconds;
        } else {
            frame.update += seconds;
        }
    }
    return frame;
}

// Takes its own copy of the values, as it has to sort them; the caller's order is not touched.
FrameStats::Figures FrameStats::Percentiles(std::vector<double> values) {
    Figures figures;
    if (values.empty()) return figures;
    std::sort(values.begin(), values.end());
    const auto rank = [&values](double share) {
        const auto n = static_cast<double>(values.size());
        // The rank counts from 1 and is turned into an index: for ten values p50 is ceil(5) = 5,
        // index 4, and p99 is ceil(9.9) = 10, index 9. The 1e-9 keeps a product that rounding
        // lifts just above a whole number from taking the next rank.
        const auto index = static_cast<std::size_t>(std::max(1.0, std::ceil(share * n - 1e-9))) - 1;
        return values[std::min(index, values.size() - 1)];
    };
    figures.p50 = rank(0.50);
    figures.p99 = rank(0.99);
    figures.max = values.back();
    return figures;
}

void FrameStats::NoteLogLine(const std::string& line) {
    const std::lock_guard lock(_logMutex);
    _lastLogLine = line;
}

void FrameStats::Add(const std::string& scene, bool covered, const Frame& frame) {
    // Counted before it is used, so the first frame is number 1; covered frames count too.
    ++_frameCount;
    if (frame.total() > HitchSeconds) {
        SlowFrame slow{_frameCount, scene, covered, frame, {}};
        // Held only for reading the log line, which NoteLogLine may be replacing on another
        // thread.
        const std::lock_guard lock(_logMutex);
        slow.logLineBefore = _lastLogLine;
        _slowFrames.push_back(std::move(slow));
    }
    // Matched by name, so a scene that is left and entered again adds to its first entry.
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&scene](const SceneFrames& s) { return s.scene == scene; });
    if (it == _scenes.end()) it = _scenes.insert(_scenes.end(), SceneFrames{scene, {}, 0, 0.0});
    if (covered) {
        ++it->coveredFrames;
        it->coveredMax = std::max(it->coveredMax, frame.total());
    } else {
        it->frames.push_back(frame);
    }
}

std::vector<FrameStats::SceneFigures> FrameStats::Summaries() const {
    std::vector<SceneFigures> summaries;
    for (const SceneFrames& scene : _scenes) {
        SceneFigures figures;
        figures.scene = scene.scene;
        figures.frames = static_cast<int>(scene.frames.size());
        figures.coveredFrames = scene.coveredFrames;
        figures.coveredMax = scene.coveredMax;
        std::vector<double> update, layout, render, total;
        for (const Frame& frame : scene.frames) {
            update.push_back(frame.update);
            layout.push_back(frame.layout);
            render.push_back(frame.render);
            total.push_back(frame.total());
            // Covered frames are not in this list, so they add nothing to this count or to the
            // percentiles.
            if (frame.total() > SlowFrameSeconds) ++figures.over4ms;
        }
        figures.update = Percentiles(std::move(update));
        figures.layout = Percentiles(std::move(layout));
        figures.render = Percentiles(std::move(render));
        figures.total = Percentiles(std::move(total));
        summaries.push_back(std::move(figures));
    }
    return summaries;
}

std::string FrameStats::Report() const {
    std::string report;
    for (const SceneFigures& scene : Summaries()) {
        report += "quillora: frame stats of " + scene.scene + ": " + std::to_string(scene.frames) + " frames, " +
                  std::to_string(scene.over4ms) + " over 4 ms";
        if (scene.coveredFrames > 0)
            report += "; " + std::to_string(scene.coveredFrames) + " more behind the loader's cover, the longest " +
                      Milliseconds(scene.coveredMax) + " ms";
        report += "\n";
        // A scene seen only behind the cover has no percentiles, so its heading line is all it
        // gets.
        if (scene.frames == 0) continue;
        report += Line("update", scene.update);
        report += Line("layout", scene.layout);
        report += Line("render", scene.render);
        report += Line("frame", scene.total);
    }
    if (!_slowFrames.empty()) report += "quillora: " + std::to_string(_slowFrames.size()) + " frames over 33 ms\n";
    for (std::size_t i = 0; i < _slowFrames.size() && i < NamedSlowFramesMax; ++i) {
        const SlowFrame& slow = _slowFrames[i];
        // The line before may run long or over several lines: its first line, shortened.
        std::string before = slow.logLineBefore.substr(0, slow.logLineBefore.find('\n'));
        // Lengths are in bytes: 157 and three dots make 160. The cut steps back over UTF-8
        // continuation bytes, so a character in bytes 156 to 158 moves it from 157 to 156 and is
        // dropped whole.
        if (before.size() > 160) {
            std::size_t cut = 157;
            while (cut > 0 && (static_cast<unsigned char>(before[cut]) & 0xC0) == 0x80) --cut;  // whole characters
            before = before.substr(0, cut) + "...";
        }
        report += "quillora:   frame " + std::to_string(slow.number) + " of " + slow.scene +
                  (slow.covered ? " (behind the loader's cover)" : "") + ": " + Milliseconds(slow.frame.total()) +
                  " ms (update " + Milliseconds(slow.frame.update) + ", layout " + Milliseconds(slow.frame.layout) +
                  ", render " + Milliseconds(slow.frame.render) + "); the log line before it: " +
                  (before.empty() ? "none" : "\"" + before + "\"") + "\n";
    }
    if (_slowFrames.size() > NamedSlowFramesMax)
        report += "quillora:   and " + std::to_string(_slowFrames.size() - NamedSlowFramesMax) + " more\n";
    return report;
}

}  // namespace TB::QL
