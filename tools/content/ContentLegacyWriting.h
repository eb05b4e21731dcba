#pragma once

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The hand-made writing of the generated lessons: a writing step whose character is assembled
// from straight tubes (下: 横, 竖, 点) rather than built from the glyph data, traced stroke by
// stroke from each tube's start.
struct ContentLegacyWriting {
    using Json = nlohmann::ordered_json;
    struct Stroke {
        const char* name;
        float fromX, fromY, toX, toY;
    };
    static constexpr Stroke Strokes[] = {{"横", -2.2f, 1.8f, 2.2f, 1.8f}, {"竖", -0.3f, 1.8f, -0.3f, -2.6f}, {"点", 0.3f, 0.5f, 1.1f, -0.3f}};
    static constexpr float TubeWidth = 0.45f;
    // The lesson whose first sector writes it, right after the sector's first look at the board.
    static bool HasLegacyWriting(int lessonIndex) { return lessonIndex == 5; }

    static Json Step();
};

}  // namespace QuilloraContent
