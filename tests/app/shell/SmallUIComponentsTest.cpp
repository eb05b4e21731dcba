/*
 * Checks three small UI components: a group that follows its buttons' visibility, a text colour
 * that follows a button's state, and a button tied to one channel. The tests fill in fields and
 * children first, then run a step so that the components start, and finally read the active flags
 * or the colour.
 */
#include <gmock/gmock.h>

#include "TBFramework/TBAccount/UI/TBAccountSMSCodeButton.h"
#include "TBFramework/TBBase/TBBase.h"
#include "app/shell/UI/ActiveButton.h"
#include "app/shell/UI/ActiveButtonGroup.h"
#include "app/shell/UI/PlatformSpecialButton.h"
#include "app/shell/UI/QLTextColorBasedOnButton.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"

using namespace QL::BS::UI;

namespace {

class SmallUIComponentsTest : public engine::testing::EngineTest {};

TEST_F(SmallUIComponentsTest, AButtonGroupShowsWhileAnyOfItsButtonsShows) {
    auto* groupObject = engine::GameObject::Create("Group");
    auto* first = engine::GameObject::Create("First", groupObject->transform())->AddComponent<ActiveButton>();
    auto* second = engine::GameObject::Create("Second", groupObject->transform())->AddComponent<ActiveButton>();
    // Inactive before the group exists, yet the group is expected to count it.
    second->gameObject()->SetActive(false);
    auto* group = groupObject->AddComponent<ActiveButtonGroup>();
    Step();
    EXPECT_EQ(group->ButtonCount(), 2);
    EXPECT_TRUE(groupObject->activeSelf());
    first->gameObject()->SetActive(false);
    // The group learns of the change through this event, which the test raises itself right after
    // switching the object.
    first->OnActiveStateChange.Invoke(false);
    EXPECT_FALSE(groupObject->activeSelf());
    second->gameObject()->SetActive(true);
    // The group's own object is inactive here, so it must keep listening while hidden or it could
    // never come back.
    second->OnActiveStateChange.Invoke(true);
    EXPECT_TRUE(groupObject->activeSelf());
}

TEST_F(SmallUIComponentsTest, ATextFollowsTheSmsButtonsCountdown) {
    auto* go = engine::GameObject::CreateUI("SmsButton");
    auto* button = go->AddComponent<TB::Account::UI::TBAccountAuthenticationSMSCodeButton>();
    auto* text = go->AddComponent<engine::ui::Text>();
    auto* colour = go->AddComponent<QLTextColorBasedOnButton>();
    // Assigned before the step, so that the component has its text and both colours when it
    // starts.
    colour->_textToChange = text;
    colour->_interactableEnableColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    colour->_interactableDisableColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    Step();
    // The colour is checked with no frame in between, so it has to change within this call.
    button->TryToggleInteractable(false);
    EXPECT_EQ(text->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    button->TryToggleInteractable(true);
    EXPECT_EQ(text->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(SmallUIComponentsTest, AChannelsOwnButtonShowsOnlyInThatChannel) {
    // Supplies the channel name that the buttons compare with their own, and is written before
    // they first run.
    WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":"Xiaomi"}})");
    auto* mine = engine::GameObject::Create("Mine")->AddComponent<PlatformSpecialButton>();
    mine->platformToShow = "Xiaomi";
    auto* other = engine::GameObject::Create("Other")->AddComponent<PlatformSpecialButton>();
    other->platformToShow = "Huawei";
    Step();
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

}  // namespace
