#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/TouchScriptPlayer.h"

namespace engine {
class RenderTexture;
class Runtime;
}  // namespace engine

namespace engine::render {

// A desktop window (SDL2) that shows the frames and is the app's device: the left mouse button
// is one finger (pointer 0), touch screens' fingers are fingers of their own, Escape is the back
// key, focus and minimising reach the app as its focus and pause notifications, and closing the
// window asks the run to stop. The window is as large as the frames in pixels, and follows them
// when their size changes (the screen turned); a window that would not fit the desktop is shown
// scaled down, pointer positions still in frame pixels. Typed text, the IME's composition, the
// editing keys (arrows, Home, End, Backspace, Delete, Return, with their auto-repeats) and Control+A,
// C, X and V (select all, and copy, cut and paste through GUIUtility's clipboard) reach the
// focused text field. Main thread only.
class Window {
public:
    // None, with the reason in `error`, when no display can be opened.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands what happened since the last call to the engine (input is queued for the next input
    // phase; focus and pause notifications are sent at once).
    void Poll(Runtime& runtime);
    // Shows a frame (row 0 at the bottom); a frame of another size first resizes the window to it.
    void Present(const RenderTexture& frame);
    // The frame last shown has not changed: shown again only when the desktop lost it (the
    // window uncovered or resized), so an unchanged frame costs nothing.
    void PresentUnchanged();
    // The window was closed.
    bool closeRequested() const { return _closeRequested; }
    // The SDL window's id, for tests that push events at it.
    unsigned id() const;
    // The frames' size in pixels, as last shown.
    int frameWidth() const;
    int frameHeight() const;

private:
    friend class WindowMouse;
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
    bool _closeRequested = false;
    bool _mouseDown = false;
    bool _minimised = false;
    bool _exposed = false;
};

// Plays touches into a window as a person at the desktop would make them: the left mouse button
// goes down, moves and lifts, the back key is Escape and typing is the keyboard's, all through the window's own event
// queue, so a scripted run takes the path a child's clicks take. A mouse has one button: a finger
// that goes down while another holds it is left out, with a warning. The window must outlive it.
class WindowMouse final : public TouchOutput {
public:
    explicit WindowMouse(Window& window) : _window(window) {}

    void Down(int finger, Vector2 at) override;
    void Move(int finger, Vector2 at) override;
    void Up(int finger, std::optional<Vector2> at) override;
    void Cancel(int finger) override;
    void Back() override;
    // As typed at the keyboard: text input events (at most 31 bytes each, whole characters) and
    // key presses.
    void Type(const std::string& utf8) override;
    void Key(KeyCode key, bool shift, bool control) override;
    // Fingers left out so far.
    int leftOut() const { return _leftOut; }

private:
    void Push(unsigned type, Vector2 at);
    // A press and release of one key (SDL key code, scan code, modifier mask).
    void PushKey(int sym, int scancode, unsigned mod);

    Window& _window;
    std::optional<int> _holder;  // the finger that holds the button
    Vector2 _at;
    int _leftOut = 0;
};

}  // namespace engine::render
