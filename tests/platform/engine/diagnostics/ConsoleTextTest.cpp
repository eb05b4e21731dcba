#include "engine/diagnostics/ConsoleText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <string>

namespace engine {
namespace {

struct Case {
    std::string text;
    std::string plain;
    std::string colour;
};

TEST(ConsoleTextTest, RichTextTagsBecomeColoursOrGo) {
    const Case cases[] = {
        {"<color=orange>TBBase</color> ready", "TBBase ready", "\x1b[38;2;255;165;0mTBBase\x1b[39m ready"},
        {"<color=#1E90FF>a</color>", "a", "\x1b[38;2;30;144;255ma\x1b[39m"},
        // Nested colours come back to the outer one.
        {"<color=red>x<color=lime>y</color>z</color>", "xyz",
         "\x1b[38;2;255;0;0mx\x1b[38;2;0;255;0my\x1b[38;2;255;0;0mz\x1b[39m"},
        {"<b>bold</b> <i>it</i> <size=20>big</size>", "bold it big", "\x1b[1mbold\x1b[22m \x1b[3mit\x1b[23m big"},
        // Not tags: left as written.
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
        {"<unknown> <color=#12>x</color>", "<unknown> <color=#12>x", "<unknown> <color=#12>x\x1b[39m"},
        // A colour name rich text does not know is still a tag; the colour stays as it was.
        {"<color=red>a<color=cobalt>b</color>c</color>", "abc", "\x1b[38;2;255;0;0mabc\x1b[39m"},
        {"<color=cobalt>Lock: ready", "Lock: ready", "Lock: ready\x1b[0m"},
        // A tag left open is reset at the end of the line.
        {"<color=red>open", "open", "\x1b[38;2;255;0;0mopen\x1b[0m"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConsoleText::Render(c.text, ConsoleStyle::Plain), c.plain);
        EXPECT_EQ(ConsoleText::Render(c.text, ConsoleStyle::Colour), c.colour);
    }
}

TEST(ConsoleTextTest, NoColorOrAPipeMeansPlainText) {
    // The test's stderr may be a terminal or not; a pipe never is.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_EQ(ConsoleText::StyleFor(fds[1]), ConsoleStyle::Plain);
    close(fds[0]);
    close(fds[1]);
    const char* previous = std::getenv("NO_COLOR");
    const std::string saved = previous ? previous : "";
    setenv("NO_COLOR", "1", 1);
    EXPECT_EQ(ConsoleText::StyleFor(STDERR_FILENO), ConsoleStyle::Plain);
    if (previous) {
        setenv("NO_COLOR", saved.c_str(), 1);
    } else {
        unsetenv("NO_COLOR");
    }
}

}  // namespace
}  // namespace engine
