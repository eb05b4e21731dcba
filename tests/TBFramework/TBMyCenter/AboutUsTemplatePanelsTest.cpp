// The small panels a page template may hold: each shows and hides itself, its links open only
// the privacy policy, and showing again never doubles a listener.
#include "TBFramework/TBMyCenter/AboutUs/AboutUsTemplatePanels.h"

#include <gtest/gtest.h>

#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"

namespace {

using namespace TB::MyCenter::AboutUs;

// Builds the panels and their parts in code and fills the fields by hand, in the place of a page
// template.
class AboutUsTemplatePanelsTest : public engine::testing::EngineTest {
protected:
    // The object is inactive before the component is added, so Show() is what first activates it.
    // A test sets the panel's parts before calling Show(), which binds the listeners to them.
    template <class T>
    T* Panel() {
        auto* go = engine::GameObject::Create("Panel");
        go->SetActive(false);  // as its template leaves it
        return go->AddComponent<T>();
    }
    engine::ui::Button* AddButton(engine::Component* panel, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(panel->transform());
        return go->AddComponent<engine::ui::Button>();
    }
    TB::Base::UIClickableText* AddText(engine::Component* panel) {
        auto* go = engine::GameObject::Create("Text");
        go->transform()->SetParent(panel->transform());
        return go->AddComponent<TB::Base::UIClickableText>();
    }
};

TEST_F(AboutUsTemplatePanelsTest, ThePrivacyLinkOpensThePolicyAndOtherLinksNothing) {
    auto* panel = Panel<ChinaPrivacyPolicyPanel>();
    panel->_privacyClickableText = AddText(panel);
    panel->_btnClose = AddButton(panel, "Close");
    panel->Show();
    panel->Show();  // twice: still one listener
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Earlier entries may already be in the list, so the checks compare with its size at this
    // point.
    const auto before = engine::Application::OpenedURLs().size();
    panel->_privacyClickableText->OnLinkClicked.Invoke("privacy");  // without its quotes
    panel->_privacyClickableText->OnLinkClicked.Invoke("\"terms\"");
    // The id has to match together with its quotes: privacy without them and "terms" with them
    // both open nothing.
    EXPECT_EQ(engine::Application::OpenedURLs().size(), before);
    panel->_privacyClickableText->OnLinkClicked.Invoke("\"privacy\"");
    // One more address although Show() ran twice; a doubled listener would give before + 2.
    ASSERT_EQ(engine::Application::OpenedURLs().size(), before + 1);
    EXPECT_EQ(engine::Application::OpenedURLs().back(), TB::Base::TBPrivacyPolicy::GetURL());

    panel->_btnClose->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Hiding the object is not enough, because code can still raise the event; closing has to
    // remove the listener too.
    panel->_privacyClickableText->OnLinkClicked.Invoke("\"privacy\"");
    EXPECT_EQ(engine::Application::OpenedURLs().size(), before + 1) << "a hidden panel no longer listens";
}

TEST_F(AboutUsTemplatePanelsTest, OptingOutRunsWhatTheShowerSetAndNothingWithoutIt) {
    auto* panel = Panel<ChinaPrivacyPolicyOptOutPanel>();
    panel->_btnClose = AddButton(panel, "Close");
    panel->_btnOptOut = AddButton(panel, "OptOut");
    panel->Show();
    panel->_btnOptOut->Press();  // unset: nothing happens
    int optedOut = 0;
    panel->OnOptOutClicked = [&] { ++optedOut; };
    // Shown a second time without being closed, the panel must still count one press once.
    panel->Show();
    panel->_btnOptOut->Press();
    EXPECT_EQ(optedOut, 1);
    panel->_btnClose->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Raises the button's event without going through Press(), so only the removed listener can
    // keep the count at 1.
    panel->_btnOptOut->onClick().Invoke();
    EXPECT_EQ(optedOut, 1) << "unbound once hidden";
}

TEST_F(AboutUsTemplatePanelsTest, TheContactWaysCloseWithOK) {
    auto* panel = Panel<OverseaReportContentContactWaysPanel>();
    panel->_btnOK = AddButton(panel, "OK");
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // OK takes the part that the close button has in the other panels.
    panel->_btnOK->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
