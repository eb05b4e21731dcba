/*
 * Ties the generated steamer prefab to the shipped difficulty file, so that a harder level added
 * there fails here until the bun count follows.
 */
#include "ContentEatBun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/MiniGameType.h"

namespace QuilloraContent {
namespace {

// Counts the components on the object itself, then recurses into its children. A missing
// components or children key reads as an empty array, so leaves need no special case.
int CountType(const nlohmann::json& object, const std::string& type) {
    int n = 0;
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == type) ++n;
    for (const auto& child : object.value("children", nlohmann::json::array())) n += CountType(child, type);
    return n;
}

// The steamer holds a bun for every choice the hardest level of the game asks: 1 + its largest
// WrongAnswerNum in the shipped difficulty levels.
TEST(ContentEatBunTest, TheSteamerHoldsABunForEveryChoiceOfTheHardestLevel) {
    std::ifstream file(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/MiniGame/MiniGameDifficulty.json");
    const auto difficulty = nlohmann::json::parse(file);
    // Starts below zero so that a game without any round (-1) is told apart from one whose rounds
    // ask for no wrong answers (0).
    int largest = -1;
    for (const auto& config : difficulty.at("ConfigList")) {
        if (config.at("GameType").get<int>() != static_cast<int>(TB::QL::MiniGameType::EatingBun)) continue;
        for (const auto& level : config.at("LevelList"))
            for (const auto& round : level.at("RoundList")) largest = std::max(largest, round.at("WrongAnswerNum").get<int>());
    }
    ASSERT_GE(largest, 0) << "the game has difficulty levels";
    EXPECT_EQ(ContentEatBun::BunCount, largest + 1);
    const auto bundled = ContentEatBun::Bundled();
    ASSERT_EQ(bundled.size(), 1u);
    const auto prefab = nlohmann::json::parse(bundled[0].text);
    // Each bun needs both its choice and its drag component, while all of them share a single drop
    // area.
    EXPECT_EQ(CountType(prefab.at("root"), "BaoziChoice"), ContentEatBun::BunCount);
    EXPECT_EQ(CountType(prefab.at("root"), "LessonDragItem"), ContentEatBun::BunCount);
    EXPECT_EQ(CountType(prefab.at("root"), "DynamicAttachArea"), 1);
}

}  // namespace
}  // namespace QuilloraContent
