/*
 * Draws the run's frames in the render phase and passes each picture on to the window, to the
 * screenshots due at that frame, or to the drawing figures alone. Start registers the callbacks,
 * Render decides frame by frame whether a picture is needed and counts how much of it was redrawn,
 * and FinishAtEnd prints the counts and takes the shots that wait for the end. The renderer's
 * last-frame memory is shared state: it is dropped before a screenshot so that the picture is
 * complete.
 */
#include "app/runner/FrameOutput.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/text/Utf.h"

namespace TB::QL {
namespace {

// The file's extension in lower case, with its dot.
std::string ExtensionOf(const std::string& file) {
    return engine::Utf::ToLowerAscii(std::filesystem::path(file).extension().string());
}

}  // namespace

bool FrameOutput::TryParseShot(const std::string& text, Shot& out, std::string& error) {
    const auto colon = text.find(':');
    // The first colon splits, so the file name may hold more of them: "120:a:b.png" gives frame
    // 120 and file "a:b.png". Neither side may be empty.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) {
        error = "a screenshot is FRAME:FILE.png (FRAME a frame number or 'end'), not '" + text + "'";
        return false;
    }
    const std::string frame = text.substr(0, colon);
    // Filled in while the checks still run, so after a refusal `out` may hold part of a shot; use
    // it only when true comes back.
    out = Shot{};
    out.file = text.substr(colon + 1);
    const std::string extension = ExtensionOf(out.file);
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") {
        error = "a screenshot is written as PNG (.png) or JPEG (.jpg, .jpeg), not to '" + out.file + "'";
        return false;
    }
    if (frame == "end") {
        out.atEnd = true;
        return true;
    }
    const auto parsed = std::from_chars(frame.data(), frame.data() + frame.size(), out.frame);
    if (parsed.ec != std::errc() || parsed.ptr != frame.data() + frame.size() || out.frame < 0) {
        error = "the screenshot frame '" + frame + "' is not a frame number or 'end'";
        return false;
    }
    return true;
}

bool FrameOutput::Start(bool window, std::vector<Shot> shots, bool drawEveryFrame, std::string& error) {
    _shots = std::move(shots);
    _drawEveryFrame = drawEveryFrame;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime || (!window && _shots.empty() && !drawEveryFrame)) return true;
    if (window) {
        // Opened before any callback is registered, so a failure returns with nothing to take
        // back.
        _window = engine::render::Window::Open("Quillora", engine::Screen::width(), engine::Screen::height(), error);
        if (!_window) return false;
        // Polled as an input source: what the window saw is read in the same frame.
        _input = engine::Input::AddSource([this, runtime] { _window->Poll(*runtime); });
    }
    _render = runtime->AddPhaseWork(engine::FramePhase::Render, [this] { Render(); });
    // A window or the frame figures draw every frame: only what changed is drawn again.
    if (window || drawEveryFrame) engine::render::RenderSystem::renderer().SetChangesOnly(true);
    return true;
}

// The callbacks use this object and its window, so they are taken out here in the body, before the
// members are destroyed.
FrameOutput::~FrameOutput() {
    engine::render::RenderSystem::renderer().SetChangesOnly(false);
    if (auto* runtime = engine::Runtime::Current()) {
        if (_input) engine::Input::RemoveSource(_input);
        if (_render) runtime->RemovePhaseWork(_render);
    }
}

bool FrameOutput::closeRequested() const { return _window && _window->closeRequested(); }

void FrameOutput::Render() {
    const int frame = engine::Time::frameCount();
    bool due = false;
    // End shots are left out: their `frame` stays 0 and says nothing about when they are taken.
    for (const Shot& shot : _shots) due = due || (!shot.atEnd && shot.frame == frame);
    if (!_window && !due && !_drawEveryFrame) return;
    // A screenshot is of a frame drawn whole.
    if (due) engine::render::RenderSystem::renderer().ForgetLastFrame();
    // Only the drawing is timed; presenting to the window and writing screenshots come after the
    // second clock reading.
    const auto started = std::chrono::steady_clock::now();
    const engine::RenderTexture& picture = engine::render::RenderSystem::RenderFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto& changed = engine::render::RenderSystem::renderer().changedAreas();
    // Sums the redrawn areas to sort the frame into a kind: on a 1000 by 500 picture, one area
    // from (100, 50) to (300, 150) is 200 * 100 = 20,000 of 500,000 pixels, so the frame counts as
    // drawn in part.
    long long pixels = 0;
    for (const auto& area : changed) pixels += static_cast<long long>(area.x1 - area.x0) * (area.y1 - area.y0);
    if (changed.empty()) ++_unchanged;
    else if (pixels >= static_cast<long long>(picture.width()) * picture.height()) {
        ++_whole;
        _wholeSeconds.push_back(seconds);
        if (engine::render::RenderSystem::renderer().startedFromBase()) ++_overKept;
    }
    else ++_inPart, _partPixels += pixels;
    if (_window) {
        if (changed.empty()) _window->PresentUnchanged();
        else _window->Present(picture);
    }
    for (const Shot& shot : _shots)
        if (!shot.atEnd && shot.frame == frame) Write(shot);
}

FrameOutput::DrawFigures FrameOutput::drawFigures() const {
    DrawFigures figures;
    figures.whole = _whole;
    figures.overKept = _overKept;
    figures.inPart = _inPart;
    figures.unchanged = _unchanged;
    const long long screen = static_cast<long long>(engine::Screen::width()) * engine::Screen::height();
    // Two part frames of 20,000 and 30,000 pixels on a 1000 by 500 screen give 50,000 / (2 *
    // 500,000) = 0.05. The share stays 0 when no frame was drawn in part or the screen has no
    // area.
    if (_inPart && screen) figures.partShare = static_cast<double>(_partPixels) / static_cast<double>(_inPart * screen);
    if (!_wholeSeconds.empty()) {
        std::vector<double> sorted = _wholeSeconds;
        std::sort(sorted.begin(), sorted.end());
        // With an even count this is the upper of the two middle values: of four, the third.
        figures.wholeMedian = sorted[sorted.size() / 2];
        figures.wholeLongest = sorted.back();
    }
    return figures;
}

void FrameOutput::FinishAtEnd() {
    if (_window || _drawEveryFrame) {
        // Read before the end shots are drawn; that drawing bypasses Render, so it adds nothing to
        // the counts either way.
        const DrawFigures figures = drawFigures();
        std::printf("quillora: frames drawn: %lld whole (%lld of them over the kept still picture below their changes), %lld in part "
                    "(%.1f%% of the screen each), %lld unchanged\n",
                    figures.whole, figures.overKept, figures.inPart, 100.0 * figures.partShare, figures.unchanged);
        if (figures.whole)
            std::printf("quillora: whole frames drawn in %.2f ms (median), %.2f ms (longest)\n", figures.wholeMedian * 1e3,
                        figures.wholeLongest * 1e3);
    }
    bool rendered = false;
    for (const Shot& shot : _shots) {
        if (shot.atEnd) {
            // A headless run may have skipped drawing its last frame, so it is drawn now, and once
            // only, as all end shots show the same frame.
            if (!rendered) {
                engine::render::RenderSystem::renderer().ForgetLastFrame();
                engine::render::RenderSystem::RenderFrame();
            }
            rendered = true;
            Write(shot);
        } else if (shot.frame > engine::Time::frameCount()) {
            std::fprintf(stderr, "quillora: no screenshot '%s': the run ended at frame %d, before frame %d\n",
                         shot.file.c_str(), engine::Time::frameCount(), shot.frame);
        }
    }
}

// Saves what the screen texture holds now, so the frame must be drawn before the call. ReadPixels
// takes from the active render texture, which is why the screen is made active just for the copy.
// A failed write is reported and the run goes on.
void FrameOutput::Write(const Shot& shot) {
    engine::RenderTexture& picture = engine::render::RenderSystem::screen();
    engine::Texture2D copy(picture.width(), picture.height(), engine::TextureFormat::RGB24);
    engine::RenderTexture::SetActive(&picture);
    copy.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(picture.width()), static_cast<float>(picture.height())), 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    const std::vector<std::uint8_t> bytes = ExtensionOf(shot.file) == ".png" ? copy.EncodeToPNG() : copy.EncodeToJPG(90);
    std::string error;
    if (engine::AtomicFile::Write(shot.file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &error)) {
        std::printf("quillora: screenshot of frame %d written to %s\n", engine::Time::frameCount(), shot.file.c_str());
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "quillora: cannot write the screenshot '%s': %s\n", shot.file.c_str(), error.c_str());
    }
}

}  // namespace TB::QL
