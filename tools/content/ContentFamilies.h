#pragma once

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The steps of the later activity families in one generated lesson's first sector: a wheel to
// turn, explanations to tap through, a bee to hold over a flower, a character written by dragging
// one object per stroke, words dragged into a sentence that ends in a rain of candies, and the
// lesson's characters dealt from envelopes and dragged onto their pinyin.
struct ContentFamilies {
    using Json = nlohmann::ordered_json;
    // Where the steps are, in world units (the lesson camera is 5 units high above the origin).
    static constexpr float WheelX = 0.0f, WheelY = -0.5f, WheelRadius = 1.5f;
    static constexpr float BeeX = -4.5f, BeeY = -2.5f, FlowerX = 3.5f, FlowerY = 1.0f;
    // The character written by dragging, its scale and where it stands.
    static constexpr int DragWriteCharacterId = 4;  // 十
    static constexpr float WriteScale = 0.0055f, WriteX = 0.0f, WriteY = -0.5f;
    static constexpr float CardY = -3.2f, BlankY = 1.2f;
    static constexpr float CardX[3] = {-3.5f, 0.0f, 3.5f};
    static constexpr float BlankX[2] = {-2.2f, 2.2f};
    // The review game: the characters on its cards (lesson 5's first three), where its targets and
    // its dealing places stand (clear of the wheel and the flower the earlier steps leave).
    static constexpr int ReviewCharacterIds[3] = {16, 17, 18};
    static constexpr float ReviewTargetX[3] = {-4.8f, -2.2f, 0.4f};
    static constexpr float ReviewPlaceX[3] = {-3.6f, 0.0f, 3.6f};
    static constexpr float ReviewTitleY = 4.35f, ReviewTargetY = 2.75f, ReviewPlaceY = -3.4f;
    // The lesson whose first sector has them (catalogue lesson 5).
    static bool HasFamilies(int lessonIndex) { return lessonIndex == 4; }

    static Json Steps();
};

}  // namespace QuilloraContent
