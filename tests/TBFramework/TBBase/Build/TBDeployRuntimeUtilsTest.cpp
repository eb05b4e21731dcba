/*
 * Checks the lookups that turn a platform, plan or environment name into its marker object. Names
 * must match exactly, and an unmatched one gives the Unknown marker instead of null, so callers
 * can use the result directly. One further lookup, for plans, ignores case.
 */
#include "TBFramework/TBBase/Build/TBDeployRuntimeUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace TB::Base {
namespace {

using Deploy::BuildEnvironment::IBuildEnvironment;
using Deploy::Plans::IPlan;
using Runtime::Platforms::IPlatform;

TEST(TBDeployRuntimeUtilsTest, EveryMarkerClassIsFoundByItsOwnName) {
    // The counts are fixed on purpose: adding or removing a marker class means changing the number
    // here too.
    EXPECT_EQ(IPlatform::ClassNames().size(), 22u);
    EXPECT_EQ(IPlan::ClassNames().size(), 23u);
    EXPECT_EQ(IBuildEnvironment::ClassNames().size(), 4u);
    // A name listed without a working lookup would come back as "Unknown" and fail the comparison,
    // so the fallback cannot hide a gap.
    for (const auto name : IPlatform::ClassNames()) EXPECT_EQ(TBDeployRuntimeUtils::GetPlatform(name)->Name(), name);
    for (const auto name : IPlan::ClassNames()) EXPECT_EQ(TBDeployRuntimeUtils::GetPlan(name)->Name(), name);
    for (const auto name : IBuildEnvironment::ClassNames()) {
        EXPECT_EQ(TBDeployRuntimeUtils::GetBuildEnvironment(name)->Name(), name);
    }
    // The marker is an instance of the class of that name.
    EXPECT_NE(dynamic_cast<const Runtime::Platforms::BuBuGao*>(TBDeployRuntimeUtils::GetPlatform("BuBuGao").get()), nullptr);
    EXPECT_NE(dynamic_cast<const Deploy::Plans::AmazonFreeTime*>(TBDeployRuntimeUtils::GetPlan("AmazonFreeTime").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<const Deploy::BuildEnvironment::Cloud*>(TBDeployRuntimeUtils::GetBuildEnvironment("Cloud").get()),
              nullptr);
}

TEST(TBDeployRuntimeUtilsTest, NamesWithoutMarkerClassAnswerUnknown) {
    struct Case {
        std::string name;
        std::string platform;
        std::string plan;
        std::string environment;
    };
    // Each name is tried in all three lookups, since a name may exist in one family only: "Editor"
    // is an environment but neither a platform nor a plan. "Xiaomi " ends in a space, which shows
    // that names are not trimmed.
    const Case cases[] = {
        {"google", "Unknown", "Unknown", "Unknown"},
        {"AmazonFreeTime", "Unknown", "AmazonFreeTime", "Unknown"},  // a plan, not a channel
        {"Editor", "Unknown", "Unknown", "Editor"},
        {"", "Unknown", "Unknown", "Unknown"},
        {"Xiaomi ", "Unknown", "Unknown", "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TBDeployRuntimeUtils::GetPlatform(c.name)->Name(), c.platform) << c.name;
        EXPECT_EQ(TBDeployRuntimeUtils::GetPlan(c.name)->Name(), c.plan) << c.name;
        EXPECT_EQ(TBDeployRuntimeUtils::GetBuildEnvironment(c.name)->Name(), c.environment) << c.name;
    }
}

TEST(TBDeployRuntimeUtilsTest, PlanFromDifferentStringFormatIgnoresCase) {
    EXPECT_EQ(TBDeployRuntimeUtils::GetPlanFromDifferentStringFormat("google")->Name(), "Google");
    EXPECT_EQ(TBDeployRuntimeUtils::GetPlanFromDifferentStringFormat("AMAZONFREETIME")->Name(), "AmazonFreeTime");
    // "huaweike" and "huawei" must lead to different plans, so the whole name is compared, not its
    // beginning.
    EXPECT_EQ(TBDeployRuntimeUtils::GetPlanFromDifferentStringFormat("huaweike")->Name(), "HuaweiKe");
    EXPECT_EQ(TBDeployRuntimeUtils::GetPlanFromDifferentStringFormat("huawei")->Name(), "Huawei");
    // Only case is forgiven. The hyphen and the extra word are not stripped, so this does not
    // become Google.
    EXPECT_EQ(TBDeployRuntimeUtils::GetPlanFromDifferentStringFormat("google-play")->Name(), "Unknown");
}

}  // namespace
}  // namespace TB::Base
