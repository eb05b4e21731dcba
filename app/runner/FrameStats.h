#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace TB::QL {

// What the run's frames cost, per scene (--frame-stats): the frame count and the 50th and 99th
// percentiles and the longest of update, layout and render times, and the frames over 4 ms.
// Frames drawn while the scene loader's cover is up are counted apart, with only their number
// and the longest: a change of scene may take its time there, where nobody sees the scene.
// Every frame over 33 ms, covered or not, is named with the log line written before it ended,
// so a hitch can be found in the log. Fed one frame at a time on the main thread; log lines
// may come from any thread.
class FrameStats {
public:
    // One frame's seconds: update (every phase but the two below), layout (the UI phase) and
    // render (drawing).
    struct Frame {
        double update = 0.0;
        double layout = 0.0;
        double render = 0.0;
        double total() const { return update + layout + render; }
    };
    static Frame FromPhases(const engine::Runtime::PhaseTimes& phases);

    // Seconds.
    struct Figures {
        double p50 = 0.0;
        double p99 = 0.0;
        double max = 0.0;
    };
    // Nearest rank: the p-th percentile is the smallest value that at least p% of the values do
    // not exceed. All zero for no values.
    static Figures Percentiles(std::vector<double> values);

    struct SceneFigures {
        std::string scene;
        int frames = 0;  // uncovered
        Figures update, layout, render, total;
        int over4ms = 0;
        int coveredFrames = 0;
        double coveredMax = 0.0;
    };

    // A frame over 33 ms: its number in the run (from 1), where and how long, and the last log
    // line before it ended (empty when none was written yet).
    struct SlowFrame {
        int number = 0;
        std::string scene;
        bool covered = false;
        Frame frame;
        std::string logLineBefore;
    };
    static constexpr double HitchSeconds = 0.033;
    // The report names this many slow frames at most, then counts the rest.
    static constexpr std::size_t NamedSlowFramesMax = 50;

    void Add(const std::string& scene, bool covered, const Frame& frame);
    // The latest log line; safe from any thread.
    void NoteLogLine(const std::string& line);
    const std::vector<SlowFrame>& SlowFrames() const { return _slowFrames; }
    // Scenes in the order their first frame came.
    std::vector<SceneFigures> Summaries() const;
    // The summaries as the run prints them, one block of lines per scene, in milliseconds.
    std::string Report() const;

private:
    struct SceneFrames {
        std::string scene;
        std::vector<Frame> frames;
        int coveredFrames = 0;
        double coveredMax = 0.0;
    };
    std::vector<SceneFrames> _scenes;
    int _frameCount = 0;
    std::vector<SlowFrame> _slowFrames;
    std::mutex _logMutex;
    std::string _lastLogLine;
};

}  // namespace TB::QL
