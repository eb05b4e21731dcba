/*
 * Checks that choosing a region changes one value in the shipped configuration and that a refused
 * choice leaves the text untouched.
 */
#include "GameRegion.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/testing/FileText.h"

namespace {

TEST(GameRegionTest, TheConfigurationsGameDataNamesTheChosenRegionAndNothingElseChanges) {
    const std::string content = engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/Backend/config.json");
    std::string text = content;
    ASSERT_TRUE(devbackend::ApplyGameRegion(text, "Global"));
    // The ordered type keeps the keys in file order and compares them in that order, so a rewrite
    // that shuffled them would fail too.
    auto config = nlohmann::ordered_json::parse(text);
    auto original = nlohmann::ordered_json::parse(content);
    EXPECT_EQ(config["gameData"]["region"], "Global");
    original["gameData"]["region"] = "Global";
    EXPECT_EQ(config, original) << "the endpoints keep their own regions";

    text = content;
    ASSERT_TRUE(devbackend::ApplyGameRegion(text, "China"));
    EXPECT_EQ(text, content) << "the content's own region leaves the text as it is";
    // First an unknown region on good text, then a known region on an array and on broken JSON.
    for (const auto& [input, region] : {std::pair{content, "Mars"}, std::pair{std::string("[1]"), "Global"}, std::pair{std::string("{"), "Global"}}) {
        std::string changed = input;
        EXPECT_FALSE(devbackend::ApplyGameRegion(changed, region));
        EXPECT_EQ(changed, input);
    }
}

}  // namespace
