#pragma once

#include <vector>

#include "ContentMiniGames.h"

namespace QuilloraContent {

// The drawing game's template, built in and played from the developer console (no game type
// names it): an easel whose picture blocks are shuffled at each question, a paintbrush to tap
// (the opening task), the pinyin sign with its speaker, and four word choices below.
struct ContentDrawingHeartRain {
    static constexpr const char* DrawingAddress = "MiniGame/GamePrefabs/MiniGame_Drawing";
    static constexpr int ChoiceCount = 4;
    static constexpr float ChoiceSpacing = 3.0f;
    static constexpr float ChoiceY = -3.0f;
    static constexpr float BrushX = 4.6f;
    static constexpr float BrushY = 0.6f;

    static std::vector<ContentMiniGames::File> Templates();
};

}  // namespace QuilloraContent
