#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "FlipBookFrames.h"
#include "app/activities/SVGFramesClip.h"
#include "app/activities/SVGFramesClipLoader.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using flipbook::Frame;
using flipbook::NameOf;

// Joins the names into one string, so a single comparison covers order, repeats and dropped
// frames, as in "ABBCCC".
std::string Names(const std::vector<VectorAsset>& frames) {
    std::string names;
    for (const auto& frame : frames) names += NameOf(frame);
    return names;
}

// A clip of drawings A, B, C, … at the given per-frame rates.
SVGFramesClip MixedClip(float fps, const std::vector<float>& rates) {
    // Entry i also gets the event name "e" plus i, which the lookup test relies on.
    SVGFramesClip clip;
    clip.FPS = fps;
    for (std::size_t i = 0; i < rates.size(); ++i)
        clip.framesWithFPS.emplace_back(Frame(std::string(1, static_cast<char>('A' + i))), rates[i], "e" + std::to_string(i));
    return clip;
}

// An entry is repeated clip rate / own rate times, rounded with halves going to the even number.
// The duration follows from the expanded frames: rates 12, 6, 4 and 24 in a clip at 12 give 1 + 2
// + 3 + 0 = 6 frames, or 6 / 12 = 0.5 s.
TEST(SVGFramesClipTest, PerFrameRatesExpandByTheirRoundedRatioToTheClipRate) {
    struct Case {
        const char* what;
        float fps;
        std::vector<float> rates;
        const char* frames;
        float duration;
    };
    const Case cases[] = {
        {"halves and thirds; a faster frame never shows", 12, {12, 6, 4, 24}, "ABBCCC", 0.5f},
        {"a ratio of 2.5 rounds down to even", 10, {4, 10}, "AAB", 0.3f},
        {"a ratio of 3.5 rounds up to even", 7, {2, 7}, "AAAAB", 5.0f / 7.0f},
        {"a ratio of 0.5 rounds to nothing", 6, {12, 6}, "B", 1.0f / 6.0f},
        {"a ratio of 1.5 rounds up to 2", 12, {8}, "AA", 2.0f / 12.0f},
        {"every rate the clip's", 24, {24, 24, 24}, "ABC", 0.125f},
    };
    for (const auto& c : cases) {
        const SVGFramesClip clip = MixedClip(c.fps, c.rates);
        EXPECT_EQ(Names(clip.FramesWithFPS()), c.frames) << c.what;
        EXPECT_NEAR(clip.Duration(), c.duration, 1e-6f) << c.what;
    }

    SVGFramesClip plain;
    plain.Frames = flipbook::Frames({"X", "Y", "Z"});
    EXPECT_EQ(Names(plain.FramesWithFPS()), "XYZ") << "without per-frame entries the plain frames play";
    // No rate was set, so three frames in 0.25 s show that a new clip runs at 12.
    EXPECT_FLOAT_EQ(plain.Duration(), 0.25f);
    // Turns the plain frames into entries that carry the clip's own rate and an empty event name,
    // so each one expands to exactly one frame.
    plain.CreateFramesWithFPS(plain.Frames);
    ASSERT_EQ(plain.framesWithFPS.size(), 3u);
    EXPECT_EQ(plain.framesWithFPS[1].FPS, 12.0f);
    EXPECT_EQ(plain.framesWithFPS[1].EventName, "");
}

// Progress is a share of the total time. Here A ends at 1/6, B at 1/2 and C at 1, which is why
// 0.16 and 0.17 fall on different entries.
TEST(SVGFramesClipTest, EntriesAreFoundByProgressOnTheirOwnRates) {
    // A lasts 1/12 s, B 1/6 s, C 1/4 s: 0.5 s in all.
    const SVGFramesClip clip = MixedClip(12, {12, 6, 4});
    struct Case {
        float progress;
        int entry;
    };
    // A value exactly on a boundary belongs to the earlier entry: 0.5 is still B. Values below 0
    // or above 1 are held to the first or last entry.
    for (const auto& [progress, entry] : {Case{-1.0f, 0}, Case{0.0f, 0}, Case{0.16f, 0}, Case{0.17f, 1},
                                          Case{0.5f, 1}, Case{0.51f, 2}, Case{1.0f, 2}, Case{7.0f, 2}}) {
        EXPECT_EQ(clip.GetIndexByProgress(progress), entry) << "at " << progress;
    }
    ASSERT_NE(clip.GetEventByIndex(1), nullptr);
    EXPECT_EQ(*clip.GetEventByIndex(1), "e1");
    // An index outside the entries gives null, so callers must test the pointer before reading the
    // name.
    EXPECT_EQ(clip.GetEventByIndex(-1), nullptr);
    EXPECT_EQ(clip.GetEventByIndex(3), nullptr);

    VectorAsset asset;
    ASSERT_TRUE(clip.GetFrameAsset(asset, 0.6f));
    EXPECT_EQ(NameOf(asset), "C");
    ASSERT_TRUE(clip.GetFirstFrameAsset(asset));
    EXPECT_EQ(NameOf(asset), "A");
    // An empty clip returns false and also clears the output, which still held A from the check
    // before. Its progress index is 0 all the same, so that index alone does not prove an entry
    // exists.
    const SVGFramesClip empty;
    EXPECT_FALSE(empty.GetFirstFrameAsset(asset));
    EXPECT_EQ(asset, nullptr);
    EXPECT_FALSE(empty.GetFrameAsset(asset, 0.5f));
    EXPECT_EQ(empty.GetIndexByProgress(0.5f), 0);
}

// Parser tests use the Picture lookup; the engine base supplies the resource folder and the log
// for the loading test.
class SVGFramesClipLoaderTest : public engine::testing::EngineTest {
protected:
    // rfind with position 0 tests for a prefix. "Pics/A" becomes frame A by dropping five
    // characters, and any other path gives null, which the parser must treat as a missing picture.
    static VectorAsset Picture(const std::string& name) { return name.rfind("Pics/", 0) == 0 ? Frame(name.substr(5)) : nullptr; }

    // Parse must report a refusal by returning null; the reason comes back through the error
    // argument.
    std::string Refusal(const std::string& text) {
        std::string error;
        EXPECT_EQ(SVGFramesClipLoader::Parse(text, "Spin", Picture, error), nullptr) << text;
        return error;
    }
};

// When both lists are present, the per-frame entries win: X does not appear, and B at half the
// clip's rate shows twice.
TEST_F(SVGFramesClipLoaderTest, AClipFileGivesItsFramesRatesLoopAndEvents) {
    std::string error;
    const auto clip = SVGFramesClipLoader::Parse(
        R"({"FPS": 12, "DefaultLoopType": "PingPangOnce", "Frames": ["Pics/X"],
            "framesWithFPS": [{"Asset": "Pics/A", "FPS": 12}, {"Asset": "Pics/B", "FPS": 6, "StartTime": 0.1, "EventName": "pop"}]})",
        "Spin", Picture, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name, "Spin");
    EXPECT_EQ(clip->DefaultLoopType, SVGFramesClip::LoopType::PingPangOnce);
    EXPECT_EQ(Names(clip->FramesWithFPS()), "ABB");
    EXPECT_EQ(clip->framesWithFPS[1].EventName, "pop");
    EXPECT_FLOAT_EQ(clip->framesWithFPS[1].StartTime, 0.1f);
}

// Messages carry the path of the faulty field, with the index inside a list, so an author can find
// it. Field names are case-sensitive: "Fps" and "frames" count as unknown.
TEST_F(SVGFramesClipLoaderTest, ABadClipFileIsRefusedWithWhereAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last cases fail on the result and not on a single field: 6 / 24 = 0.25 rounds to no
    // frame at all, and 1e30 / 1e-30 asks for about 1e60 repeats, so the limit has to act before
    // any frames are created.
    const Case cases[] = {
        {"[1]", "expected an object"},
        {R"({"FPS": 0, "Frames": ["Pics/A"]})", "FPS: expected a rate above 0"},
        {R"({"FPS": "fast", "Frames": ["Pics/A"]})", "FPS: expected a rate above 0"},
        {R"({"DefaultLoopType": "Twice", "Frames": ["Pics/A"]})", "DefaultLoopType: expected one of: Once, Loop, PingPang, PingPangOnce"},
        {R"({"Frames": ["Pics/A", "Elsewhere/B"]})", "Frames[1]: no picture 'Elsewhere/B'"},
        {R"({"Frames": ["../Pics/A"]})", "Frames[0]: the path '../Pics/A' climbs out of the resource folder"},
        {R"({"Frames": [3]})", "Frames[0]: expected a picture's resource path"},
        {R"({"framesWithFPS": [{"FPS": 12}]})", "framesWithFPS[0]: a frame needs its Asset"},
        {R"({"framesWithFPS": [{"Asset": "Pics/A", "FPS": -1}]})", "framesWithFPS[0].FPS: expected a rate above 0"},
        {R"({"framesWithFPS": [{"Asset": "Pics/A", "Fps": 12}]})", "framesWithFPS[0].Fps: unknown field"},
        {R"({"frames": ["Pics/A"]})", "frames: unknown field"},
        {R"({})", "the clip shows no frame"},
        {R"({"FPS": 6, "framesWithFPS": [{"Asset": "Pics/A", "FPS": 24}]})", "the clip shows no frame"},
        {R"({"FPS": 1e30, "framesWithFPS": [{"Asset": "Pics/A", "FPS": 1e-30}]})", "more than 10000"},
    };
    for (const auto& c : cases) EXPECT_THAT(Refusal(c.text), ::testing::HasSubstr(c.error)) << c.text;
    // Only a non-empty message is required for malformed JSON, so the wording of the syntax error
    // is left open.
    EXPECT_FALSE(Refusal("{\"FPS\": 12,").empty()) << "broken JSON";
}

// Successes and failures are both remembered per path: a second load returns the same clip, or
// null again without another log entry.
TEST_F(SVGFramesClipLoaderTest, ClipsLoadFromTheContentOnceAndABrokenOneIsLoggedOnce) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)";
    WriteResource("Anim/Frames/Star0.svg", svg);
    WriteResource("Anim/Frames/Star1.svg", svg);
    // Picture and clip paths are written without their extensions. Two frames at 8 per second give
    // the 0.25 s checked below.
    WriteResource("Anim/Star.json", R"({"FPS": 8, "DefaultLoopType": "Loop", "Frames": ["Anim/Frames/Star0", "Anim/Frames/Star1"]})");
    WriteResource("Anim/Broken.json", R"({"Frames": ["Anim/Frames/Star9"]})");

    // The first load uses an asset reference and the later one a plain path; both must lead to the
    // same cached clip.
    const auto clip = SVGFramesClipLoader::Load(engine::AssetRef::Resource("Anim/Star"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Star");
    EXPECT_FLOAT_EQ(clip->Duration(), 0.25f);
    EXPECT_EQ(SVGFramesClipLoader::Load("Anim/Star"), clip) << "read once";

    EXPECT_EQ(SVGFramesClipLoader::Load("Anim/Broken"), nullptr);
    EXPECT_EQ(SVGFramesClipLoader::Load("Anim/Broken"), nullptr);
    // Two loads came before this, so a count of 1 shows that the second did not report the failure
    // again. The message joins the clip's path with the parser's own reason.
    EXPECT_EQ(log().Count(engine::LogType::Error, "SVGFramesClipLoader: the clip 'Anim/Broken' is not usable: Frames[0]: no picture 'Anim/Frames/Star9'"), 1);
    // An absent file is reported differently from one that exists but cannot be used.
    EXPECT_EQ(SVGFramesClipLoader::Load("Anim/Missing"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SVGFramesClipLoader: no clip 'Anim/Missing' (.json)"));
}

}  // namespace
}  // namespace TB::QL::Core
