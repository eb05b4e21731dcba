/*
 * Shows engine frames in an SDL window and turns SDL's events into engine input and app
 * notifications. Window::Open builds the window, renderer and frame texture in that order and
 * hands them to Impl, whose destructor releases them. Poll drains the event queue, Present copies
 * a frame into the texture, and PresentUnchanged draws that texture when the window needs it.
 * WindowMouse works from the other end: it pushes scripted touches and keys into the same queue,
 * so they take effect at the next Poll. Frame coordinates count up from the bottom and window
 * coordinates count down from the top, and Impl converts between them.
 */
#include "engine/render/Window.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/render/SdlLibrary.h"
#include "engine/ui/GUIUtility.h"

namespace engine::render {
namespace {

// Touch fingers never share this number: PointerOf gives 1 to 1000, even for a negative id,
// because it takes the remainder unsigned. Finger id 1234567, for example, becomes 1 + 567 = 568.
constexpr int MousePointer = 0;
// A user event of ours: the system took the held mouse button away (a scripted cancel), in the
// queue's order with the clicks before it.
constexpr Sint32 MouseTakenAway = 1;

// Touch fingers after the mouse's pointer; SDL's finger ids are large and arbitrary.
int PointerOf(SDL_FingerID finger) { return 1 + static_cast<int>(static_cast<unsigned long long>(finger) % 1000u); }

// The editing keys a text field takes, both ways.
constexpr std::pair<SDL_Keycode, KeyCode> EditingKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete},   {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_HOME, KeyCode::Home},       {SDLK_END, KeyCode::End},
    {SDLK_RETURN, KeyCode::Return},       {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_a, KeyCode::A},
    {SDLK_c, KeyCode::C},                 {SDLK_x, KeyCode::X},             {SDLK_v, KeyCode::V},
};

// Letters are editing keys only with Control (select all, copy, cut, paste); alone they are typed text.
bool NeedsControl(KeyCode key) { return key == KeyCode::A || key == KeyCode::C || key == KeyCode::X || key == KeyCode::V; }

// None means that the key is not in the table. The result says nothing about modifiers, so the
// caller must still ask NeedsControl before it acts on a letter.
KeyCode EditingKey(SDL_Keycode sym) {
    for (const auto& [sdl, key] : EditingKeys)
        if (sdl == sym) return key;
    return KeyCode::None;
}

// Reads the same table backwards, which gives one answer because no KeyCode appears in it twice. A
// key added to the table therefore works for both Poll and WindowMouse::Key.
SDL_Keycode SdlKey(KeyCode key) {
    for (const auto& [sdl, ours] : EditingKeys)
        if (ours == key) return sdl;
    return SDLK_UNKNOWN;
}

// The size a frame of width x height pixels is shown at: its own, or scaled down to fit the desktop.
SDL_Point ShownSize(const SdlLibrary& sdl, int width, int height) {
    // Both sizes must be at least 1, since they are divisors below. If the desktop's usable area
    // cannot be read, the frame's own size is kept.
    SDL_Point shown{width, height};
    SDL_Rect usable;
    if (sdl.GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tighter of the two limits wins, and 1.0 stops small frames from being enlarged. A
        // 1000x1800 frame on a 2000x1000 usable area gives min(1.0, 1.9, 0.5) = 0.5, so it is
        // shown at 500x900.
        const double fit = std::min({1.0, 0.95 * usable.w / width, 0.9 * usable.h / height});
        // One factor for both sides keeps the frame's shape. The lower bound matters for very thin
        // frames, where a side of 1 pixel times a factor below 1 would be cut to 0.
        shown.x = std::max(1, static_cast<int>(width * fit));
        shown.y = std::max(1, static_cast<int>(height * fit));
    }
    return shown;
}

// The desktop's clipboard, for as long as the window is open.
class SdlClipboard final : public ClipboardBackend {
public:
    // Keeps a reference to the function table, not a copy, so the table must outlive this object.
    explicit SdlClipboard(const SdlLibrary& sdl) : _sdl(sdl) {}
    std::string Text() override {
        // SDL allocates this string and leaves it to the caller, who must release it with SDL's
        // own free. It is copied first because the pointer is dead afterwards.
        char* text = _sdl.GetClipboardText();
        if (!text) return {};
        std::string copied(text);
        _sdl.Free(text);
        return copied;
    }
    // SDL reports success as 0. It takes a C string, so text after an embedded zero byte is not
    // passed on.
    bool SetText(const std::string& utf8) override { return _sdl.SetClipboardText(utf8.c_str()) == 0; }

private:
    const SdlLibrary& _sdl;
};

}  // namespace

// Owns the SDL objects of one window. Each handle stays null until it is made, and the destructor
// releases only what exists, so Open can give up halfway by simply returning.
struct Window::Impl {
    // Must be set right after construction: the destructor calls Quit through it even when no
    // window was made.
    const SdlLibrary* sdl = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The size of the texture and of the logical drawing area. The window itself may be smaller on
    // the desktop.
    int width = 0;
    int height = 0;
    bool clipboardInstalled = false;
    ~Impl() {
        // Copies made after the window closes stay in the process.
        if (clipboardInstalled) GUIUtility::InstallClipboard(nullptr);
        // Children go before parents: the texture belongs to the renderer, and the renderer draws
        // into the window. Destroying the renderer first would free the texture with it and leave
        // a stale handle here.
        if (texture) sdl->DestroyTexture(texture);
        if (renderer) sdl->DestroyRenderer(renderer);
        if (window) sdl->DestroyWindow(window);
        // SDL_Quit, not only the video part: it also lets go of the desktop bus SDL opened.
        sdl->Quit();
    }
    // A frame pixel (from the bottom-left) from a window point in frame pixels from the top.
    Vector2 FromWindow(float x, float y) const { return {x + 0.5f, static_cast<float>(height) - y - 0.5f}; }
    // The window point, in the window's own pixels as the desktop reports it, of a frame pixel.
    SDL_Point ToWindow(Vector2 at) const {
        // Undoes FromWindow, then lets SDL apply the window's scaling. With a height of 600, frame
        // point (10.5, 599.5) becomes (10, 0) from the top, which is window point (5, 0) if the
        // window is shown at half size with no borders.
        SDL_Point point{0, 0};
        sdl->RenderLogicalToWindow(renderer, at.x - 0.5f, static_cast<float>(height) - at.y - 0.5f, &point.x, &point.y);
        return point;
    }
    // Makes the frame texture (and the logical size pointer positions are read in) width x height;
    // false, with the reason, when SDL cannot.
    bool SetFrameSize(int frameWidth, int frameHeight, std::string& error) {
        // Made before the old texture is dropped, so a failure leaves the previous texture, width
        // and height in step and still usable. Streaming access is what lets Present lock the
        // texture and write into it.
        SDL_Texture* made = sdl->CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, frameWidth,
                                              frameHeight);
        if (!made) {
            error = std::string("cannot make the window's frame (") + sdl->GetError() + ")";
            return false;
        }
        if (texture) sdl->DestroyTexture(texture);
        texture = made;
        width = frameWidth;
        height = frameHeight;
        // Pointer positions arrive in frame pixels whatever size the window is shown at.
        sdl->RenderSetLogicalSize(renderer, width, height);
        return true;
    }
};

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete Impl
// type.
Window::~Window() = default;

// Failures return null with `error` filled. Until Impl exists, a rejected driver has to be shut
// down by hand; after that, destroying Impl does the cleaning up.
std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    const SdlLibrary* sdl = SdlLibrary::Get(error);
    if (!sdl) return nullptr;
    // Fingers are handled as fingers; SDL must not also make mouse clicks of them.
    sdl->SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Holds in the other direction too: a mouse click that also arrived as a finger would press
    // two pointers at once.
    sdl->SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Ctrl-C stays the runner's to handle.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hints come before this call because SDL decides on its signal handlers while it
    // initialises.
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + sdl->GetError() + ")";
        return nullptr;
    }
    // Without a display SDL falls back to a driver whose windows nobody sees; that one is only
    // taken when asked for by name (SDL_VIDEODRIVER=offscreen, as the tests do).
    const char* driver = sdl->GetCurrentVideoDriver();
    // With the variable unset, a "dummy" or "offscreen" driver is refused. With it set to
    // "offscreen" and that driver running, the window opens; the comparison ignores case.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && strcasecmp(asked, driver) == 0)) {
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        sdl->Quit();
        error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->sdl = sdl;
    // Keeps the sizes valid as divisors in ShownSize and as texture dimensions.
    width = std::max(1, width);
    height = std::max(1, height);
    // A frame larger than the desktop is shown scaled down to fit it.
    const SDL_Point shown = ShownSize(*sdl, width, height);
    impl->window = sdl->CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shown.x, shown.y,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window (") + sdl->GetError() + ")";
        return nullptr;
    }
    // First any renderer SDL picks, then the software one, so a machine without working
    // acceleration can still show frames.
    impl->renderer = sdl->CreateRenderer(impl->window, -1, 0);
    if (!impl->renderer) impl->renderer = sdl->CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("cannot draw into the window (") + sdl->GetError() + ")";
        return nullptr;
    }
    if (!impl->SetFrameSize(width, height, error)) return nullptr;
    sdl->StartTextInput();
    // Comes after the last step that can fail, so an unsuccessful Open leaves the engine's
    // clipboard as it was. The flag set next tells the destructor that there is something to take
    // back.
    GUIUtility::InstallClipboard(std::make_shared<SdlClipboard>(*sdl));
    impl->clipboardInstalled = true;
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

unsigned Window::id() const { return _impl->sdl->GetWindowID(_impl->window); }
int Window::frameWidth() const { return _impl->width; }
int Window::frameHeight() const { return _impl->height; }

// Empties the queue in order, handling desktop events and those pushed by WindowMouse alike.
// `_mouseDown` lasts between calls and keeps presses, moves and releases paired, even when they
// arrive in different polls.
void Window::Poll(Runtime& runtime) {
    SDL_Event event;
    while (_impl->sdl->PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: _closeRequested = true; break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: _closeRequested = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SendApplicationFocus(true); break;
                    // The button may be released over another window, and that release might never
                    // arrive here. The press is cancelled before the app hears of the lost focus,
                    // and a late release is then ignored because `_mouseDown` is false.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (_mouseDown) {
                            Input::InjectPointerCancel(MousePointer);
                            _mouseDown = false;
                        }
                        runtime.SendApplicationFocus(false);
                        break;
                    // Only marks the picture as lost; the next PresentUnchanged draws it again.
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: _exposed = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag gives one pause per minimising, even if the event repeats.
                        if (!_minimised) runtime.SendApplicationPause(true);
                        _minimised = true;
                        break;
                    // A window that is shown without having been minimised also sends such an
                    // event, so the app is resumed only if it was paused here.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (_minimised) runtime.SendApplicationPause(false);
                        _minimised = false;
                        break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touch-made mouse events are turned away here as well as by the hint, since the
                // finger cases below already report them. A second press while the button is held
                // is dropped.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !_mouseDown) {
                    Input::InjectPointerDown(MousePointer, _impl->FromWindow(static_cast<float>(event.button.x),
                                                                             static_cast<float>(event.button.y)));
                    _mouseDown = true;
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the button is held: the mouse stands for a finger, and a
                // finger does not hover.
                if (_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
                    Input::InjectPointerMove(MousePointer, _impl->FromWindow(static_cast<float>(event.motion.x),
                                                                             static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && _mouseDown) {
                    Input::InjectPointerUp(MousePointer, _impl->FromWindow(static_cast<float>(event.button.x),
                                                                           static_cast<float>(event.button.y)));
                    _mouseDown = false;
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions run from 0 to 1 across the window. The 0.5 taken off cancels
                // the half pixel FromWindow adds for whole mouse pixels: in an 800x600 frame,
                // (0.25, 0.25) becomes (200, 450).
                const Vector2 at = _impl->FromWindow(event.tfinger.x * static_cast<float>(_impl->width) - 0.5f,
                                                     event.tfinger.y * static_cast<float>(_impl->height) - 0.5f);
                const int pointer = PointerOf(event.tfinger.fingerId);
                if (event.type == SDL_FINGERDOWN) Input::InjectPointerDown(pointer, at);
                else if (event.type == SDL_FINGERMOTION) Input::InjectPointerMove(pointer, at);
                else Input::InjectPointerUp(pointer, at);
                break;
            }
            case SDL_USEREVENT:
                // Does nothing if the press has already ended, for example through lost focus, so
                // one press is not cancelled twice.
                if (event.user.code == MouseTakenAway && _mouseDown) {
                    Input::InjectPointerCancel(MousePointer);
                    _mouseDown = false;
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode sym = event.key.keysym.sym;
                const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
                const bool control = (event.key.keysym.mod & KMOD_CTRL) != 0;
                // Auto-repeats of Escape are dropped, so holding it counts as one press. Editing
                // keys let repeats through, so a held Backspace goes on deleting.
                if (sym == SDLK_ESCAPE && !event.key.repeat) {
                    Input::InjectKeyDown(KeyCode::Escape);
                } else if (const KeyCode key = EditingKey(sym); key != KeyCode::None && (!NeedsControl(key) || control)) {
                    // Ctrl+C gets here as an editing command. A plain "c" does not, and arrives
                    // through SDL_TEXTINPUT instead; handling it here too would enter it twice.
                    Input::InjectEditKey(key, shift, control);
                }
                break;
            }
            case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;
            // Text still being composed, with its cursor position. It is passed on apart from
            // finished text, which comes as SDL_TEXTINPUT.
            case SDL_TEXTEDITING: Input::InjectComposition(event.edit.text, event.edit.start); break;
            case SDL_KEYUP:
                // Only Escape is injected as a held key that needs a release; an editing key is
                // complete with its key-down.
                if (event.key.keysym.sym == SDLK_ESCAPE) Input::InjectKeyUp(KeyCode::Escape);
                break;
            default: break;
        }
    }
}

// Brings the window to the frame's size if needed, copies the pixels into the texture and draws.
// On failure it returns before drawing, and the texture keeps its earlier contents or, after a
// resize, its new blank state.
void Window::Present(const RenderTexture& frame) {
    // The app decides whether the display may dim while it runs.
    const bool keepLit = Screen::sleepTimeout() == Screen::NeverSleep;
    // Equal values mean that the state is the wrong way round: the display should stay lit and the
    // saver is on, or the reverse. SDL is therefore called only when something has to change.
    if (keepLit == static_cast<bool>(_impl->sdl->IsScreenSaverEnabled()))
        keepLit ? _impl->sdl->DisableScreenSaver() : _impl->sdl->EnableScreenSaver();
    void* pixels = nullptr;
    int pitch = 0;
    if (frame.width() != _impl->width || frame.height() != _impl->height) {
        // The screen turned (or was resized): the window turns with it, as a device's display does.
        std::string error;
        // The size checks must come first, so SetFrameSize never sees an empty frame. In that case
        // `error` stays empty and the warning gives only the size.
        if (frame.width() <= 0 || frame.height() <= 0 || !_impl->SetFrameSize(frame.width(), frame.height(), error)) {
            Debug::LogWarning("Window: a frame of " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()) +
                              " pixels is not shown" + (error.empty() ? "" : ": " + error));
            return;
        }
        const SDL_Point shown = ShownSize(*_impl->sdl, frame.width(), frame.height());
        _impl->sdl->SetWindowSize(_impl->window, shown.x, shown.y);
        Debug::Log("Window: now " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " pixels");
    }
    // Locked memory is for writing only and its old contents are not kept, so the loop below has
    // to fill every row.
    if (_impl->sdl->LockTexture(_impl->texture, nullptr, &pixels, &pitch) != 0) return;
    // The frame's row 0 is the bottom; the window's is the top.
    const size_t rowBytes = static_cast<size_t>(frame.width()) * 4;
    // Copies row by row to turn the picture over: with 3 rows, window row 0 takes frame row 2 and
    // window row 2 takes frame row 0. The target advances by `pitch`, which is in bytes and may be
    // larger than `rowBytes`.
    for (int y = 0; y < frame.height(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                    frame.pixels() + static_cast<size_t>(frame.height() - 1 - y) * static_cast<size_t>(frame.width()), rowBytes);
    }
    _impl->sdl->UnlockTexture(_impl->texture);
    // Forces the draw, as PresentUnchanged returns at once when the flag is clear.
    _exposed = true;
    PresentUnchanged();
}

void Window::PresentUnchanged() {
    if (!_exposed) return;
    _exposed = false;
    // Clearing is needed each time: the back buffer is undefined after a present, and borders
    // appear wherever the window's shape differs from the frame's.
    _impl->sdl->RenderClear(_impl->renderer);
    _impl->sdl->RenderCopy(_impl->renderer, _impl->texture, nullptr, nullptr);
    _impl->sdl->RenderPresent(_impl->renderer);
}

// Builds a left-button or motion event at a frame position. The position goes out in window pixels
// because SDL scales mouse events to the logical size on their way to Poll; frame pixels here
// would be scaled twice.
void WindowMouse::Push(unsigned type, Vector2 at) {
    const Window::Impl& impl = *_window._impl;
    const SDL_Point point = impl.ToWindow(at);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = _window.id();
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = point.x;
        event.motion.y = point.y;
    } else {
        event.button.windowID = _window.id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = point.x;
        event.button.y = point.y;
    }
    impl.sdl->PushEvent(&event);
}

void WindowMouse::Down(int finger, Vector2 at) {
    // Also catches the same finger going down twice. A finger left out here never becomes the
    // holder, so its later moves, lift and cancel are ignored too.
    if (_holder) {
        ++_leftOut;
        Debug::LogWarning("TouchScript: finger " + std::to_string(finger) + " went down while finger " +
                          std::to_string(*_holder) + " holds the mouse button; a mouse has one, so it is left out");
        return;
    }
    _holder = finger;
    _at = at;
    Push(SDL_MOUSEBUTTONDOWN, at);
}

void WindowMouse::Move(int finger, Vector2 at) {
    // An empty `_holder` compares unequal to any finger, so this also covers the case where no
    // button is held.
    if (_holder != finger) return;
    _at = at;
    Push(SDL_MOUSEMOTION, at);
}

void WindowMouse::Up(int finger, std::optional<Vector2> at) {
    if (_holder != finger) return;
    // Moves to the lift point first, while the finger is still the holder, since Move would
    // otherwise ignore it. Down at (10, 10) and Up at (30, 10) push a motion to (30, 10) and then
    // a release there; without a position, the last one is used.
    if (at) Move(finger, *at);
    Push(SDL_MOUSEBUTTONUP, _at);
    _holder.reset();
}

// SDL has no mouse event for a press taken away, so a user event carries it, and Poll turns it
// into a pointer cancel. A button-up would count as a finished click.
void WindowMouse::Cancel(int finger) {
    if (_holder != finger) return;
    const Window::Impl& impl = *_window._impl;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.windowID = _window.id();
    event.user.code = MouseTakenAway;
    impl.sdl->PushEvent(&event);
    _holder.reset();
}

void WindowMouse::Back() { PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0); }

void WindowMouse::PushKey(int sym, int scancode, unsigned mod) {
    const Window::Impl& impl = *_window._impl;
    // Both halves are queued together, down before up, so a scripted key is never left held.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = _window.id();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
        event.key.keysym.mod = static_cast<Uint16>(mod);
        impl.sdl->PushEvent(&event);
    }
}

void WindowMouse::Type(const std::string& utf8) {
    const Window::Impl& impl = *_window._impl;
    // Start of the piece still to send. Forty ASCII bytes go out as 31 and 9; if a three-byte
    // character starts at byte 30, the first piece ends at 30 and the character opens the next
    // one. Empty text pushes nothing.
    size_t at = 0;
    while (at < utf8.size()) {
        // An event holds up to 31 bytes; a piece never splits a character.
        size_t end = std::min(utf8.size(), at + sizeof(SDL_TextInputEvent::text) - 1);
        while (end < utf8.size() && end > at && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = _window.id();
        std::memcpy(event.text.text, utf8.data() + at, end - at);
        impl.sdl->PushEvent(&event);
        at = end;
    }
}

// Control matters for letters: KeyCode::C with control becomes SDLK_c with the left Ctrl bit,
// which Poll accepts as an editing command, while without control Poll ignores the key press.
// Escape is not in the table, so it goes through Back.
void WindowMouse::Key(KeyCode key, bool shift, bool control) {
    const SDL_Keycode sym = SdlKey(key);
    if (sym == SDLK_UNKNOWN) {
        Debug::LogWarning("TouchScript: the window has no key for " + std::to_string(static_cast<int>(key)));
        return;
    }
    // The scan code can stay unknown because Poll looks only at the key code and the modifiers.
    PushKey(sym, SDL_SCANCODE_UNKNOWN, static_cast<unsigned>((shift ? KMOD_LSHIFT : 0) | (control ? KMOD_LCTRL : 0)));
}

}  // namespace engine::render
