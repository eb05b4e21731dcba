/*
 * Drives the welcome back toast through its life on a simulated clock, and checks its greeting
 * text apart from any scene. Time moves through Step and RunFor, so each check falls at a known
 * age of the toast. Toasts are counted by searching the scene for their component, which shows a
 * duplicate as well as a missing one.
 */
#include "TBFramework/TBAccount/UI/TBAccountWelcomeBackToast.h"

#include <gtest/gtest.h>

#include "TBFramework/TBAccount/UI/AccountLayoutFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {
namespace {

class TBAccountWelcomeBackToastTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing::WriteAccountLayoutFiles([this](const std::string& path, const std::string& text) { WriteResource(path, text); });
    }
    static engine::GameObject* Shown() { return engine::GameObject::Find("TBAccountWelcomeBackToastUI(Clone)"); }
    static int ToastCount() { return static_cast<int>(engine::GameObject::FindObjectsOfType<TBAccountWelcomeBackToastUI>().size()); }
};

TEST_F(TBAccountWelcomeBackToastTest, OneToastAtATimeForItsThreePointSixSecondsThenANewOne) {
    auto& toast = TBAccountWelcomeBackToast::Instance();
    toast.TryShowToast();
    Step();
    ASSERT_EQ(ToastCount(), 1);
    auto* ui = engine::GameObject::FindObjectsOfType<TBAccountWelcomeBackToastUI>().front();
    EXPECT_EQ(ui->_welcomeBackText->text(), "Welcome Back, ");
    RunFor(1.0f);
    toast.TryShowToast();
    Step();
    EXPECT_EQ(ToastCount(), 1) << "a second ask while one shows is ignored";
    // It rests at its place after the slide in, and leaves by the end.
    EXPECT_NEAR(ui->_uiAnimation->_animationTargetRectTransform->anchoredPosition().y, -125.0f, 40.0f);
    // The toast is a little over 1 s old here. The next second takes it to about 2 s, still inside
    // its 3.6 s, and the 1.8 s after that to about 3.8 s, past the end.
    engine::SceneManager::LoadScene("Other");
    RunFor(1.0f);
    EXPECT_EQ(ToastCount(), 1) << "a scene change keeps it";
    RunFor(1.8f);
    EXPECT_EQ(ToastCount(), 0);
    EXPECT_FALSE(toast.IsShowing());
    toast.TryShowToast();
    Step();
    EXPECT_EQ(ToastCount(), 1);
}

TEST(TBAccountWelcomeBackToastGreetingTest, TheNameGoesInOnceWhereverThePlaceholderStands) {
    EXPECT_EQ(TBAccountWelcomeBackToast::Greeting("Mia"), "Welcome Back, Mia");
    // The name itself holds the placeholder's spelling: a second replacement in the result would
    // put the name in twice.
    EXPECT_EQ(TBAccountWelcomeBackToast::Greeting("[Name] Jr"), "Welcome Back, [Name] Jr") << "the child's own text is not replaced";
}

}  // namespace
}  // namespace TB::Account::UI
