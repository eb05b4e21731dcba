#include "app/shell/UpdateChecker.h"

#include <gtest/gtest.h>

#include "TBFramework/TBUpdater/TBUpdater.h"
#include "app/data/ProgressFixture.h"
#include "engine/core/GameObject.h"

namespace TB::QL {
namespace {

using Core::UpdateChecker;

class UpdateCheckerTest : public ProgressFixture {};

// One check per run: any later call, with or without a caller waiting, checks nothing again.
TEST_F(UpdateCheckerTest, ALaterCheckAnswersAtOnceAndChecksNothing) {
    int closed = 0;
    UpdateChecker::CheckForUpdates([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log().Contains("TBUpdater not initialized yet!"));
    EXPECT_EQ(log().Count("Checking for update..."), 1);

    UpdateChecker::CheckForUpdates([&] { ++closed; });
    UpdateChecker::CheckForUpdates({});
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(log().Count("Checking for update..."), 1);
    EXPECT_FALSE(UpdateChecker::IsOnScreen());
}

// A game-customisable alert that arrives after the first check still comes on screen, with
// nobody waiting for it.
TEST_F(UpdateCheckerTest, ALateCustomAlertIsStillShown) {
    auto* updater = engine::GameObject::Create("TBUpdater")->AddComponent<Updater::TBUpdater>();
    updater->Initialize();
    int closed = 0;
    UpdateChecker::CheckForUpdates([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log().Contains("Current game is up to date."));

    updater->HandleOnReceiveData(
        R"({"gameCustomisable":{"title":"New","message":"Better","buttonOkay":"Update","buttonCancel":"Later",)"
        R"("appStoreUrl":"https://store.example/app"}})");
    EXPECT_TRUE(log().Contains("New update available, requesting to update with custom popup."));
    // Without popup templates the popup answers with its cancel button, which reaches the updater.
    EXPECT_TRUE(log().Contains("Cancel button tapped."));
    EXPECT_FALSE(UpdateChecker::IsOnScreen());
    EXPECT_EQ(closed, 1);
}

// The updater keeps its custom-alert flag when later backend data has no such alert; the check
// then has no alert to show and closes as for a game that is up to date.
TEST_F(UpdateCheckerTest, ACustomAlertFlagWithoutItsAlertClosesTheCheck) {
    auto* updater = engine::GameObject::Create("TBUpdater")->AddComponent<Updater::TBUpdater>();
    updater->Initialize();
    updater->HandleOnReceiveData(
        R"({"gameCustomisable":{"title":"New","message":"Better","buttonOkay":"Update","buttonCancel":"Later",)"
        R"("appStoreUrl":"https://store.example/app"}})");
    updater->HandleOnReceiveData(R"({"cmsDataVersion":"7"})");
    ASSERT_TRUE(updater->HasGameCustomisableAlert());
    ASSERT_FALSE(updater->GameCustomisableAlert().has_value());

    int closed = 0;
    UpdateChecker::CheckForUpdates([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log().Contains("Current game is up to date."));
    EXPECT_FALSE(log().Contains("requesting to update with custom popup."));
    EXPECT_FALSE(UpdateChecker::IsOnScreen());
}

}  // namespace
}  // namespace TB::QL
