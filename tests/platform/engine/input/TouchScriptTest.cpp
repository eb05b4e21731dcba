/*
 * Checks the touch script's two halves: TryParse, which turns text into timed events or an error,
 * and TouchScriptPlayer, which plays those events into Input. The parser tests need no engine and
 * use plain TEST; the player tests run on the engine fixture, where Step advances time and the
 * player acts by itself. What the player did is read back from Input's touches and keys and from
 * the captured log, so the player has to stay alive while the frames are stepped.
 */
#include "engine/input/TouchScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScriptPlayer.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

TEST(TouchScriptTest, ReadsEveryEventAndWritesItsNormalForm) {
    TouchScript script;
    std::string error;
    // The sample mixes the accepted spellings: seconds with and without an s, a frame number with
    // an f, a CRLF ending, extra spaces, a blank line, and comments both on their own and after an
    // event.
    ASSERT_TRUE(TouchScript::TryParse("# a run\n"
                                      "0.5 tap 50% 50%\n"
                                      "1s   down 3 100 200   # the third finger\n"
                                      "1.25 move 3 120.5 200\r\n"
                                      "90f up 3\n"
                                      "\n"
                                      "2 drag 10 10 90% 10 0.5\n"
                                      "3 back\n"
                                      "4 tap 1 2 0.2\n"
                                      "5 cancel 0\n"
                                      "6 up 1 5 5\n"
                                      "7 after  activity Write (Writing) started  # its log line\n"
                                      "8 type 138 0013 好\n"
                                      "9 key shift+ctrl+left\n"
                                      "10 key ctrl+a\n"
                                      "11 key ctrl+x\n"
                                      "12 key ctrl+v",
                                      script, error))
        << error;
    // Seventeen lines of text, less the opening comment and the blank line, leave 15 events.
    ASSERT_EQ(script.events().size(), 15u);
    const auto& e = script.events();
    EXPECT_EQ(e[0].kind, TouchScript::Kind::Tap);
    EXPECT_TRUE(e[0].x.percent);
    // A percentage is kept as written and resolved only against a given length: 50% of 1920 is
    // 960.
    EXPECT_EQ(e[0].x.Resolve(1920), 960.0f);
    EXPECT_EQ(e[1].finger, 3);
    EXPECT_EQ(e[1].line, 3);
    EXPECT_TRUE(e[3].atFrame);
    // The f suffix makes the time a frame number, flagged by atFrame, instead of seconds.
    EXPECT_EQ(e[3].frame, 90);
    EXPECT_EQ(e[4].duration, 0.5f);
    // An up may name a place to lift at; the flag tells it from a bare one such as `90f up 3`.
    EXPECT_TRUE(e[8].hasPosition);
    EXPECT_EQ(e[9].kind, TouchScript::Kind::After);
    EXPECT_EQ(e[9].text, "activity Write (Writing) started") << "inner spaces kept, the ends and the comment not";
    EXPECT_EQ(e[10].kind, TouchScript::Kind::Type);
    EXPECT_EQ(e[10].text, "138 0013 好");
    EXPECT_EQ(e[11].key, KeyCode::LeftArrow);
    EXPECT_TRUE(e[11].shift && e[11].control);
    EXPECT_EQ(e[12].key, KeyCode::A);
    EXPECT_EQ(e[13].key, KeyCode::X);
    EXPECT_TRUE(e[14].control);

    TouchScript again;
    // The written form must parse again and then write itself identically, so ToString loses
    // nothing that it would itself write.
    ASSERT_TRUE(TouchScript::TryParse(script.ToString(), again, error)) << error;
    EXPECT_EQ(again.ToString(), script.ToString());
    // The normal form starts with the first event: the opening comment is not kept.
    EXPECT_EQ(script.ToString().substr(0, 15), "0.5 tap 50% 50%");
}

TEST(TouchScriptTest, RefusesWhatIsNotAScriptAndSaysWhere) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Each message is only a part of the expected error, so wording around it may change. The NUL
    // case passes its length, 8, because a plain literal would end at the NUL. Literals are split
    // after some hex escapes because a following digit such as the 2 in "2 back" would otherwise
    // be read as part of the escape.
    for (const Case& c : std::vector<Case>{
             {"1 jump 3", "line 1: unknown event 'jump'"},
             {"\n\nsoon tap 1 1", "line 3: the time 'soon' is not seconds"},
             {"1 down 100 1 1", "the finger '100' is not a number from 0 to 99"},
             {"1 down 1 1", "'down' takes FINGER X Y"},
             {"1 tap 1e9 1", "the coordinate '1e9' is not pixels"},
             {"1 tap 1 nan", "the coordinate 'nan'"},
             {"-1 back", "the time '-1'"},
             {"1.5f back", "the frame '1.5f' is not a whole number"},
             {"1 drag 0 0 1 1 9999", "the duration '9999' is not seconds from 0 to 3600"},
             {"1 back now", "'back' takes nothing"},
             {"5", "a time needs an event after it"},
             {"1 after   ", "'after' takes the TEXT of a log line to wait for"},
             {"1 after " + std::string(201, 'x'), "the text of 'after' is longer than 200 bytes"},
             {"1 after a\rb", "the text of 'after' holds a control character: 'a\\x0Db'"},
             {std::string("1 back\n\0", 8), "NUL byte"},
             {"1 type", "'type' takes the TEXT to type"},
             {"1 type \xC3", "the text of 'type' is not UTF-8"},
             {"1 key up", "the key 'up' is not left, right"},
             {"1 key a", "the key 'a' is not"},
             {"1 key shift+ctrl+c", "nor ctrl+a, ctrl+c, ctrl+x or ctrl+v"},
             {"1 key shift+shift+left", "the key 'shift+shift+left'"},
             {"1 key left right", "'key' takes KEY"},
             // What cannot be seen is shown escaped.
             {"1 back\n\xEF\xBB\xBF" "2 back", "line 2: the time '\\uFEFF2' is not seconds"},
             {"1 back\xE2\x80\x8B", "unknown event 'back\\u200B'"},
             {"1 tap 1\xC2\xA0" "2 3", "the coordinate '1\\u00A02' is not pixels"},
             {"1 back\rnow", "unknown event 'back\\x0Dnow'"},
             {"1 tap \xFF" "1 1", "the coordinate '\\xFF1' is not pixels"},
         }) {
        TouchScript script;
        std::string error;
        EXPECT_FALSE(TouchScript::TryParse(c.text, script, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // A refused text yields no events at all, even when lines before the bad one were good, as
        // in the cases with `1 back` first.
        EXPECT_TRUE(script.events().empty());
    }
    std::string many;
    // The bound is inclusive, so this writes 10001 lines, one more than a script may hold.
    for (int i = 0; i <= 10000; ++i) many += "1 back\n";
    TouchScript script;
    std::string error;
    EXPECT_FALSE(TouchScript::TryParse(many, script, error));
    EXPECT_NE(error.find("more than 10000 events"), std::string::npos);
}

TEST(TouchScriptTest, ReadsAScriptThatBeginsWithAByteOrderMark) {
    TouchScript script;
    std::string error;
    ASSERT_TRUE(TouchScript::TryParse("\xEF\xBB\xBF" "0.5 tap 1 2\r\n1 back\r\n", script, error)) << error;
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].kind, TouchScript::Kind::Tap);
    EXPECT_EQ(script.events()[0].seconds, 0.5);
    EXPECT_EQ(script.events()[1].line, 2);
}

class TouchScriptPlayerTest : public testing::EngineTest {};

TEST_F(TouchScriptPlayerTest, PlaysTapsDragsAndKeysThroughInputOnTime) {
    TouchScript script;
    std::string error;
    ASSERT_TRUE(TouchScript::TryParse("0.1 tap 25% 50%\n"
                                      "0.2 drag 0 0 100 0 0.1\n"
                                      "0.4 back\n",
                                      script, error));
    // Nothing below calls the player to advance it: the Steps alone make it play.
    TouchScriptPlayer player(std::move(script));
    std::vector<std::string> seen;
    // Sixty frames of 0.01 s cover 0.6 s, enough to pass the last event at 0.4 s.
    for (int frame = 0; frame < 60; ++frame) {
        Step(0.01f);
        // Each touch is noted once per frame as finger, phase and whole x, so `seen` keeps the
        // order in which things happened.
        for (const Touch& t : Input::touches())
            seen.push_back(std::to_string(t.fingerId) + " " + ToString(t.phase) + " " + std::to_string(static_cast<int>(t.position.x)));
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back("back");
    }
    EXPECT_TRUE(player.finished());
    ASSERT_GE(seen.size(), 4u);
    // Taps and drags name no finger in the script, so the player picks one, starting at 100. A
    // quarter of the screen's width is the 25% of the script.
    EXPECT_EQ(seen[0], "100 Began " + std::to_string(Screen::width() / 4));
    EXPECT_EQ(seen[1], "100 Ended " + std::to_string(Screen::width() / 4)) << "a tap without a hold lifts a frame later";
    EXPECT_EQ(seen[2], "100 Began 0") << "the tap's finger is free again for the drag";
    // The number of moves between Began and Ended depends on the frame length, so the end is
    // searched for instead of indexed.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "100 Ended 100"), seen.end()) << "the drag lifts at its end point";
    EXPECT_EQ(seen.back(), "back");
    EXPECT_EQ(log().Count(LogType::Log, "TouchScript: all 3 events played"), 1);
}

// An `after` holds the lines behind it until its log line comes, whenever that is, and they count
// their times from the frame that saw it; the player's own note that it waits is not that line.
TEST_F(TouchScriptPlayerTest, AnAfterWaitsForItsLogLineAndTheLinesBehindItCountFromThere) {
    TouchScript script;
    std::string error;
    // Times behind an `after` restart from zero, which is why the 0 and 0.1 further down are not
    // earlier than the 0.2 above them.
    ASSERT_TRUE(TouchScript::TryParse("0 after the step started\n"
                                      "0.2 tap 10 10\n"
                                      "0 after the step started\n"  // a second wait needs a new line
                                      "0.1 tap 20 20\n",
                                      script, error))
        << error;
    TouchScriptPlayer player(std::move(script));
    std::vector<std::pair<int, int>> began;  // frame, x
    for (int frame = 0; frame < 200; ++frame) {
        // The awaited text is only part of this line, so a match anywhere in it is enough. Logging
        // comes before the Step, in the frame given by the index.
        if (frame == 50 || frame == 120) Debug::Log("quillora: the step started at some time");
        Step(0.01f);
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) began.emplace_back(frame, static_cast<int>(t.position.x));
    }
    // Each log line is seen in the next frame; its taps come 0.2 s and 0.1 s (20 and 10 frames) on.
    ASSERT_EQ(began.size(), 2u);
    // One frame of slack, since summed steps of 0.01 s need not hit 0.2 s exactly. Log line at 50,
    // seen at 51, tap at 51 + 20 = 71.
    EXPECT_NEAR(began[0].first, 71, 1);
    EXPECT_EQ(began[0].second, 10);
    // The line logged at 50 does not satisfy the second wait; the one at 120 does, giving 121 + 10
    // = 131.
    EXPECT_NEAR(began[1].first, 131, 1);
    EXPECT_EQ(began[1].second, 20);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(log().Count(LogType::Log, "TouchScript: line 1 waits for \"the step started\""), 1);
    EXPECT_EQ(log().Count(LogType::Log, "TouchScript: line 3 saw \"the step started\"; the lines after it count from here"), 1);
}

// As many taps as a script holds, most of them in one frame: every one lands on a finger of its
// own, numbered from 100 in the order written, and a later tap takes the lowest finger a lifted
// one left free.
TEST_F(TouchScriptPlayerTest, ManySimultaneousTapsEachLandOnTheirOwnFinger) {
    // With a limit of 10000 events this leaves 2000 later taps, which together fill the script
    // completely.
    constexpr int First = 8000, Later = static_cast<int>(TouchScript::MaxEvents) - First;
    // The index is spread over x and y so that every early tap has a place of its own: tap 1234
    // lands at (234, 1). That lets the order be checked by position.
    std::string text;
    // Even taps lift at once, odd ones are held for a second.
    for (int i = 0; i < First; ++i) text += "0 tap " + std::to_string(i % 1000) + " " + std::to_string(i / 1000) + (i % 2 ? " 1\n" : "\n");
    for (int i = 0; i < Later; ++i) text += "0.5 tap " + std::to_string(i) + " 500\n";
    TouchScript script;
    std::string error;
    ASSERT_TRUE(TouchScript::TryParse(text, script, error)) << error;
    TouchScriptPlayer player(std::move(script));

    // The list points at Input's own touches, so it must be read before the next Step and taken
    // anew after it.
    auto began = [] {
        std::vector<const Touch*> list;
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) list.push_back(&t);
        return list;
    };
    Step(0.01f);
    auto fresh = began();
    ASSERT_EQ(fresh.size(), static_cast<size_t>(First));
    for (int i = 0; i < First; ++i) {
        ASSERT_EQ(fresh[i]->fingerId, 100 + i);
        ASSERT_EQ(fresh[i]->position, Vector2(static_cast<float>(i % 1000), static_cast<float>(i / 1000))) << i;
    }
    Step(0.01f);
    // Half of the 8000 taps, the even ones, have no hold and lift in the second frame; the odd
    // fingers must still be down.
    int ended = 0;
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Ended) continue;
        ASSERT_EQ(t.fingerId % 2, 0) << "only the taps without a hold lift";
        ++ended;
    }
    EXPECT_EQ(ended, First / 2);

    while (Time::unscaledTimeAsDouble() < 0.5 && !HasFailure()) Step(0.01f);
    fresh = began();
    // The later taps may begin a few frames after the clock reaches 0.5 s, so up to five more are
    // allowed before the check.
    for (int stepped = 0; fresh.empty() && stepped < 5; ++stepped) {
        Step(0.01f);
        fresh = began();
    }
    ASSERT_EQ(fresh.size(), static_cast<size_t>(Later));
    for (int i = 0; i < Later; ++i) {
        // The even fingers 100, 102, 104 and so on are free while the odd ones are held, so later
        // tap 3 gets 106.
        ASSERT_EQ(fresh[i]->fingerId, 100 + 2 * i) << "the lowest free finger first";
        ASSERT_EQ(fresh[i]->position, Vector2(static_cast<float>(i), 500.0f));
    }
    // 4000 held taps and 2000 new ones make 6000 touches.
    EXPECT_EQ(Input::touchCount(), First / 2 + Later);

    ASSERT_TRUE(RunUntil([&] { return player.finished(); }, 2.0f));
    // An ended touch is still listed in the frame it lifts, so the list empties only one Step
    // after the player has finished.
    Step(0.01f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(log().Count(LogType::Log, "TouchScript: all 10000 events played"), 1);
}

}  // namespace
}  // namespace engine
