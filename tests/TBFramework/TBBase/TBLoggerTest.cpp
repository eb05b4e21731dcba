#include "TBFramework/TBBase/TBLogger.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

using TB::Base::TBLogger;

namespace {

class TBLoggerTest : public engine::testing::EngineTest {};

TEST_F(TBLoggerTest, OnAtStartAndOffOnlyWhenTheLastOwnerLeaves) {
    EXPECT_TRUE(TBLogger::IsEnabled());
    TBLogger::Enable("A");
    TBLogger::Enable("B");
    TBLogger::Enable("B");
    TBLogger::Disable("A");
    EXPECT_TRUE(TBLogger::IsEnabled());
    EXPECT_TRUE(log().Contains("<color=green>TBLogger</color>: Logger disabled by A, remaining owners: B, "));
    TBLogger::Disable("B");
    EXPECT_FALSE(TBLogger::IsEnabled());
    EXPECT_TRUE(log().Contains("Logger disabled by B, remaining owners: ")) << "logged before switching off";

    log().Clear();
    TBLogger::Log("tag", "dropped");
    EXPECT_TRUE(log().Lines().empty());
    TBLogger::Enable("");
    EXPECT_FALSE(TBLogger::IsEnabled()) << "an owner without a type does nothing";
    TBLogger::Enable("C");
    EXPECT_TRUE(log().Contains("Logger enabled by C"));
}

TEST_F(TBLoggerTest, DisableOfAStrangerStillSwitchesOffWithoutOwners) {
    TBLogger::Disable("Stranger");
    EXPECT_FALSE(TBLogger::IsEnabled());
    EXPECT_TRUE(log().Contains("Logger disabled by Stranger, remaining owners: "));
}

TEST_F(TBLoggerTest, TagsAndTypes) {
    TBLogger::Log("<color=orange>TBBase</color>", "Initializing!");
    TBLogger::LogError("TBBaseUIS", "No region data!! please check backend data.");
    TBLogger::Log(engine::LogType::Warning, "plain");
    const auto lines = log().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, "<color=orange>TBBase</color>: Initializing!");
    EXPECT_EQ(lines[1].type, engine::LogType::Error);
    EXPECT_EQ(lines[1].message, "TBBaseUIS: No region data!! please check backend data.");
    EXPECT_EQ(lines[2].type, engine::LogType::Warning);
    EXPECT_EQ(lines[2].message, "plain");
}

}  // namespace
