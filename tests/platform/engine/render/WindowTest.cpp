#include "engine/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "RenderTest.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScript.h"
#include "engine/input/TouchScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::render::test {
namespace {

// The window under SDL's offscreen video driver: no display needed, events pushed as a desktop
// would send them.
class WindowTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // No GL libraries loaded for a test: what they keep at exit reads as leaks.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        std::string error;
        window = Window::Open("Test", Width, Height, error);
        if (!window) GTEST_SKIP() << "SDL's offscreen driver is not available: " << error;
        ui::UIBuilder::EnsureEventSystem();
    }
    void TearDown() override {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
        RenderTest::TearDown();
    }

    void Push(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window->id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;  // from the top, as windows count
        SDL_PushEvent(&event);
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            window->Poll(runtime());
            Step();
            window->Present(RenderSystem::RenderFrame());
        }
    }
    void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window->id();
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<render::Window> window;
};

TEST_F(WindowTest, AMouseClickReachesTheButtonUnderIt) {
    auto canvas = Canvas();
    // The button's rect: x 10..30, y 30..40 from the bottom, so y 8..18 from the window's top.
    ui::Button* button = Place(canvas, "OK", 10, 30, 20, 10).AddButton("OK");
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    Frame();
    Push(SDL_MOUSEBUTTONDOWN, 50, 12);  // beside it: nothing
    Push(SDL_MOUSEBUTTONUP, 50, 12);
    Frame(3);
    EXPECT_EQ(clicks, 0);
    Push(SDL_MOUSEBUTTONDOWN, 20, 12);
    Frame(2);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_NEAR(Input::mousePosition().y, 35.5f, 0.01f);
    Push(SDL_MOUSEBUTTONUP, 20, 12);
    Frame(2);
    EXPECT_EQ(clicks, 1);
}

// A phone turned from landscape to portrait: the window turns with the screen, shows the
// turned frames and reads the mouse in them.
TEST_F(WindowTest, TheWindowTurnsWithTheScreenAndReadsTheMouseInTheTurnedFrame) {
    Frame();
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Frame(Screen::orientationChangeFrames() + 1);
    ASSERT_EQ(Screen::width(), Height);
    ASSERT_EQ(window->frameWidth(), Height);
    EXPECT_EQ(window->frameHeight(), Width);
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window->id()), &shownWidth, &shownHeight);
    EXPECT_LT(shownWidth, shownHeight) << "the window stands upright";
    EXPECT_FALSE(log().Contains(LogType::Warning, "Window:"));

    // A button near the top of the portrait screen: y 50..60 from the bottom, 4..14 from the top.
    auto canvas = Canvas();
    ui::Button* button = Place(canvas, "OK", 10, 50, 20, 10).AddButton("OK");
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    Frame();
    Push(SDL_MOUSEBUTTONDOWN, 20, 8);
    Frame(2);
    EXPECT_NEAR(Input::mousePosition().y, 55.5f, 0.01f);
    Push(SDL_MOUSEBUTTONUP, 20, 8);
    Frame(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingAsksToStop) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = window->id();
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    Frame(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(window->closeRequested());
    Window(SDL_WINDOWEVENT_CLOSE);
    Frame();
    EXPECT_TRUE(window->closeRequested());
}

TEST_F(WindowTest, FocusAndMinimisingReachTheAppAsFocusAndPause) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::isPaused());
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
}

// A touch script played as the window's mouse goes through the window's own queue: taps click,
// drags carry the held button along, a second finger while one holds the button is left out,
// a cancel lets go without a click, and the back key is Escape.
TEST_F(WindowTest, AScriptPlayedAsTheMouseClicksDragsAndPressesEscapeThroughTheWindow) {
    auto canvas = Canvas();
    // The button's rect: x 10..30, y 30..40 from the bottom.
    ui::Button* button = Place(canvas, "OK", 10, 30, 20, 10).AddButton("OK");
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    TouchScript script;
    std::string error;
    // Seconds from the player's first frame; a frame is 1/60 s.
    ASSERT_TRUE(TouchScript::TryParse("0.05 tap 20 35\n"
                                      "0.3 tap 20 35 0.3\n"  // holds the button until 0.6 s…
                                      "0.4 tap 20 35\n"      // …so this one is left out
                                      "1.0 down 5 20 35\n"
                                      "1.2 cancel 5\n"       // taken away: no click
                                      "1.5 drag 5 5 60 5 0.5\n"
                                      "2.5 back\n",
                                      script, error))
        << error;
    TouchScriptPlayer player(std::move(script));
    WindowMouse mouse(*window);
    player.SetOutput(&mouse);

    Frame(10);
    EXPECT_EQ(clicks, 1) << "the first tap";
    Frame(40);
    EXPECT_EQ(clicks, 2) << "the held tap, and not the one left out";
    EXPECT_EQ(mouse.leftOut(), 1);
    EXPECT_TRUE(log().Contains(LogType::Warning, "holds the mouse button"));
    Frame(16);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the finger that went down holds the button";
    Frame(10);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the cancel let it go";
    EXPECT_EQ(clicks, 2) << "a cancelled press clicks nothing";
    Frame(29);
    ASSERT_TRUE(Input::GetMouseButton(0)) << "half-way along the drag";
    const float halfWay = Input::mousePosition().x;
    EXPECT_GT(halfWay, 15.0f);
    EXPECT_LT(halfWay, 50.0f);
    Frame(25);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_NEAR(Input::mousePosition().x, 60.0f, 1.0f) << "it lifted at the drag's end";
    int escapes = 0;
    for (int i = 0; i < 40; ++i) {
        Frame();
        if (Input::GetKeyDown(KeyCode::Escape)) ++escapes;
    }
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(player.finished());
}

// Typing at the keyboard, in the IME, pasting and the editing keys reach the focused field
// through the window's own event queue, and a script types the same way.
TEST_F(WindowTest, TypingTheImeAndPasteReachTheFocusedFieldThroughTheWindow) {
    auto canvas = Canvas();
    ui::InputField* field = Place(canvas, "Field", 10, 30, 40, 10).AddInputField("Name");
    Push(SDL_MOUSEBUTTONDOWN, 20, Height - 35);
    Frame();
    Push(SDL_MOUSEBUTTONUP, 20, Height - 35);
    Frame();
    ASSERT_TRUE(field->isFocused());

    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    editing.edit.windowID = window->id();
    std::strcpy(editing.edit.text, "ha");
    editing.edit.start = 2;
    SDL_PushEvent(&editing);
    Frame();
    EXPECT_EQ(field->compositionString(), "ha");

    TouchScript script;
    std::string error;
    ASSERT_TRUE(TouchScript::TryParse("0 type hello 世界, a long line past one event's 31 bytes\n"
                                      "0 key ctrl+a\n"
                                      "0 key right\n"
                                      "0 key shift+left\n"
                                      "0 key backspace\n",
                                      script, error))
        << error;
    TouchScriptPlayer player(std::move(script));
    WindowMouse mouse(*window);
    player.SetOutput(&mouse);
    Frame(3);
    EXPECT_EQ(field->text(), "hello 世界, a long line past one event's 31 byte");
    EXPECT_EQ(field->compositionString(), "") << "typed text ends the composition";

    if (SDL_SetClipboardText("13800138000") == 0) {
        SDL_Event paste{};
        paste.type = SDL_KEYDOWN;
        paste.key.windowID = window->id();
        paste.key.keysym.sym = SDLK_v;
        paste.key.keysym.mod = KMOD_LCTRL;
        SDL_PushEvent(&paste);
        Frame();
        EXPECT_EQ(field->text(), "hello 世界, a long line past one event's 31 byte13800138000");
    }
}

// While the window is open the app copies to and pastes from the desktop's clipboard; once it
// closes, copies stay in the process and the desktop's text is left alone.
TEST_F(WindowTest, TheClipboardIsTheDesktopsWhileTheWindowIsOpen) {
    if (SDL_SetClipboardText("from the desktop") != 0) GTEST_SKIP() << "no clipboard: " << SDL_GetError();
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "from the desktop");
    ASSERT_TRUE(GUIUtility::SetSystemCopyBuffer("报告 123"));
    char* desktop = SDL_GetClipboardText();
    EXPECT_STREQ(desktop, "报告 123");
    SDL_free(desktop);

    // Control+C and Control+X reach the field as editing keys; C alone is typed text, not a key.
    for (const auto& [sym, mod] : {std::pair{SDLK_c, KMOD_LCTRL}, {SDLK_x, KMOD_RCTRL}, {SDLK_c, KMOD_NONE}}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = window->id();
        key.key.keysym.sym = sym;
        key.key.keysym.mod = static_cast<Uint16>(mod);
        SDL_PushEvent(&key);
    }
    window->Poll(runtime());
    Step();
    const auto& edits = Input::textEdits();
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0].key, KeyCode::C);
    EXPECT_TRUE(edits[0].control);
    EXPECT_EQ(edits[1].key, KeyCode::X);

    window.reset();
    ASSERT_TRUE(GUIUtility::SetSystemCopyBuffer("kept in the process"));
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "kept in the process");
}

// The display dims as the system says unless the app keeps it lit; the window follows each
// change at its next frame.
TEST_F(WindowTest, TheScreenSaverStaysOffWhileTheAppKeepsTheDisplayLit) {
    Frame();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the system's setting by default";
    Screen::SetSleepTimeout(Screen::NeverSleep);
    Frame();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(Screen::SystemSetting);
    Frame();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace engine::render::test
