#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/render/Window.h"

namespace TB::QL {

// Where the run's frames go: a desktop window (--window) that shows every frame and is the
// device's screen, touch and back key; screenshots of chosen frames (--screenshot
// FRAME:FILE.png or FRAME:FILE.jpg, FRAME a number or "end"), written as the file's extension
// says; or nowhere, headless. Frames are drawn only when one of them wants the picture, or on
// every frame when asked (--frame-stats), so a headless run costs what a window does. Main
// thread only.
class FrameOutput {
public:
    struct Shot {
        int frame = 0;
        bool atEnd = false;
        std::string file;
    };
    // Frames drawn every frame: how many were drawn whole, in part or not at all (unchanged),
    // the share of the screen a part frame drew, and the drawing time of whole frames apart, as
    // they cost the most.
    struct DrawFigures {
        long long whole = 0;
        long long overKept = 0;  // of the whole ones, drawn over the kept picture of what stood still below
        long long inPart = 0;
        long long unchanged = 0;
        double partShare = 0.0;       // of the screen, 0 to 1, on average over part frames
        double wholeMedian = 0.0;     // seconds
        double wholeLongest = 0.0;    // seconds
    };
    // "120:start.png", "end:last.jpg"; a file that ends in neither .png nor .jpg/.jpeg is refused.
    static bool TryParseShot(const std::string& text, Shot& out, std::string& error);

    // Opens the window when asked; false, with the reason in `error`, when there is no display.
    bool Start(bool window, std::vector<Shot> shots, bool drawEveryFrame, std::string& error);
    ~FrameOutput();

    // The window was closed: the run should stop as it does for Ctrl-C.
    bool closeRequested() const;
    // Takes the screenshots asked for at the end of the run, and says how many frames drawn
    // every frame were unchanged or drawn in part.
    void FinishAtEnd();
    engine::render::Window* window() const { return _window.get(); }
    DrawFigures drawFigures() const;

private:
    void Render();
    static void Write(const Shot& shot);

    std::unique_ptr<engine::render::Window> _window;
    std::vector<Shot> _shots;
    bool _drawEveryFrame = false;
    std::uint32_t _input = 0;
    engine::PhaseWorkId _render;
    // Frames drawn every frame: how many were drawn whole, in part (and how many pixels), or
    // not at all, being unchanged.
    long long _whole = 0;
    long long _overKept = 0;
    long long _inPart = 0;
    long long _partPixels = 0;
    long long _unchanged = 0;
    std::vector<double> _wholeSeconds;
};

}  // namespace TB::QL
