#include "ContentTraceScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/file/FileReader.h"
#include "engine/text/Json.h"

namespace {

using QuilloraContent::ContentTraceScript;
using QuilloraContent::TraceScriptOptions;

template <class T>
T ReadShipped(const std::filesystem::path& path) {
    std::string text, error;
    EXPECT_TRUE(engine::FileReader::Read(path, text, &error)) << error;
    auto record = engine::Json::Parse<T>(text, &error);
    EXPECT_TRUE(record) << path << ": " << error;
    return record ? std::move(*record) : T{};
}

std::string Script(int lesson) {
    const std::filesystem::path resources = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
    TraceScriptOptions options;
    options.lessonIndex = lesson;
    options.alongSpline = true;
    return ContentTraceScript::Build(ReadShipped<TB::QL::LessonConfigsContainer>(resources / "Lesson" / "LessonConfigs.json"),
                                     ReadShipped<TB::QL::CharacterDictionary>(resources / "CharacterAssets" / "CharacterDictionary.json"),
                                     resources, options);
}

// Lesson 1 writes only; lesson 2 taps and drags before each writing.
class ContentTraceScriptTest : public ::testing::TestWithParam<int> {};

// Every touch counts from the start line of the step it acts in, and lies well between two 60 Hz
// frames: a sample on a frame's time falls either side of it by rounding, and two samples in one
// frame move the finger two steps at once (lesson 2's 口 was left half written that way).
TEST_P(ContentTraceScriptTest, EveryTouchCountsFromItsStepsStartLineAndFallsBetweenFrames) {
    std::istringstream lines(Script(GetParam()));
    std::string line;
    int anchors = 0, touches = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.find(" after activity ") != std::string::npos) {
            ++anchors;
            continue;
        }
        ASSERT_GT(anchors, 0) << "a touch before any start line: " << line;
        ++touches;
        const double seconds = std::stod(line);
        const double frames = seconds * 60.0;
        EXPECT_GT(std::abs(frames - std::round(frames)), 0.25) << "on a frame's time: " << line;
    }
    EXPECT_GT(touches, 0);
    EXPECT_EQ(anchors, GetParam() == 1 ? 5 : 15) << "each of the five sectors' steps starts from its own line";
}

INSTANTIATE_TEST_SUITE_P(Lessons, ContentTraceScriptTest, ::testing::Values(1, 2));

}  // namespace
