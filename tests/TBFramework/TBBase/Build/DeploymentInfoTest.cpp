/*
 * Pins how the ways of building a DeploymentInfo differ when a part is missing. The marker
 * constructor replaces a null platform or plan with Unknown, the name constructor leaves an
 * unmatched name as null, and Default fills all three parts with Unknown markers. Code that reads
 * a name through a part must know which way the object was built.
 */
#include "TBFramework/TBBase/Build/DeploymentInfo.h"

#include <gtest/gtest.h>

namespace TB::Base {
namespace {

namespace Platforms = Runtime::Platforms;
namespace Plans = Deploy::Plans;
namespace Environments = Deploy::BuildEnvironment;

TEST(DeploymentInfoTest, MarkerConstructorFillsAMissingPlatformOrPlanWithUnknown) {
    const DeploymentInfo missingAll(DeploymentInfo::PlatformMarker{}, DeploymentInfo::PlanMarker{},
                                    DeploymentInfo::EnvironmentMarker{});
    ASSERT_NE(missingAll.Platform, nullptr);
    ASSERT_NE(missingAll.Plan, nullptr);
    EXPECT_EQ(missingAll.Platform->Name(), "Unknown");
    EXPECT_EQ(missingAll.Plan->Name(), "Unknown");
    EXPECT_EQ(missingAll.Environment, nullptr) << "the environment is stored unchanged";

    const auto vivo = std::make_shared<const Platforms::Vivo>();
    const auto cloud = std::make_shared<const Environments::Cloud>();
    const DeploymentInfo given(vivo, std::make_shared<const Plans::AmazonFreeTime>(), cloud);
    // Shared pointers compare by address, so this checks that the very marker passed in is kept,
    // not an equal one.
    EXPECT_EQ(given.Platform, vivo);
    EXPECT_EQ(given.Plan->Name(), "AmazonFreeTime");
    EXPECT_EQ(given.Environment, cloud);
}

TEST(DeploymentInfoTest, NameConstructorLeavesUnmatchedNamesEmpty) {
    const auto editor = std::make_shared<const Environments::Editor>();
    const DeploymentInfo matched("TBPad", "AmazonFreeTime", editor);
    EXPECT_EQ(matched.Platform->Name(), "TBPad");
    EXPECT_EQ(matched.Plan->Name(), "AmazonFreeTime");
    EXPECT_EQ(matched.Environment, editor);

    // Both names differ from real ones only in case ("tbpad" for "TBPad", "AmazonFreetime" for
    // "AmazonFreeTime"), which is enough for no match.
    const DeploymentInfo unmatched("tbpad", "AmazonFreetime", nullptr);
    EXPECT_EQ(unmatched.Platform, nullptr);
    EXPECT_EQ(unmatched.Plan, nullptr);
    EXPECT_EQ(unmatched.Environment, nullptr);
}

TEST(DeploymentInfoTest, DefaultIsUnknownEverywhere) {
    const auto info = DeploymentInfo::Default();
    // A cast of a null pointer gives null, so each line checks both that the part is set and that
    // it has the right class.
    EXPECT_NE(dynamic_cast<const Platforms::Unknown*>(info.Platform.get()), nullptr);
    EXPECT_NE(dynamic_cast<const Plans::Unknown*>(info.Plan.get()), nullptr);
    EXPECT_NE(dynamic_cast<const Environments::Unknown*>(info.Environment.get()), nullptr);
}

}  // namespace
}  // namespace TB::Base
