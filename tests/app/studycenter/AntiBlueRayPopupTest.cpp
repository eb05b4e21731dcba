#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/QLDeepLinker.h"
#include "app/studycenter/AntiBlueRayPopup.h"
#include "StudyCenterScreenFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/engine/ui/UITest.h"

namespace Quillora::Popup {
namespace {

using ::testing::ElementsAre;

class AntiBlueRayPopupTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        TB::QL::Common::Popup::QLPopupTemplates::Register();
        AntiBlueRayPopup::RegisterTemplate();
        TB::QL::testing::WriteStudyCenterScreens(contentPath());
    }

    // Opens the popup and lets it come in; every answer and finish is recorded in `events`.
    AntiBlueRayPopup* Open() {
        popup = AntiBlueRayPopup::Display(
            nullptr, nullptr, [this](bool confirmed) { events.push_back(confirmed ? "confirmed" : "cancelled"); },
            [this] { events.push_back(popup && popup->_visual && popup->_visual->localScale().x > 0.5f ? "finish, panel on screen" : "finish"); });
        RunFor(0.5f);
        return popup;
    }
    static bool Alive() { return !engine::GameObject::FindObjectsOfType<AntiBlueRayPopup>().empty(); }

    AntiBlueRayPopup* popup = nullptr;
    std::vector<std::string> events;
};

// However the offer is answered, the caller hears once (only confirm answers true), the finish
// comes at the start of the closing, and the popup is gone with its close handler about two
// seconds later; a second answer during the closing changes nothing.
TEST_F(AntiBlueRayPopupTest, EachWayOfAnsweringIsHeardOnceThenThePopupGoes) {
    enum class Way { Confirm, Cancel, BackKey, DeepLink };
    const struct {
        const char* name;
        Way way;
        const char* answer;
    } cases[] = {
        {"confirm", Way::Confirm, "confirmed"},
        {"cancel", Way::Cancel, "cancelled"},
        {"back key", Way::BackKey, "cancelled"},
        {"deep link", Way::DeepLink, "cancelled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(popup->_confirmButton->IsInteractable()) << "taps are on once it has come in";
        EXPECT_GT(popup->_mask->color().a, 0.6f) << "the screen is darkened";
        switch (c.way) {
            case Way::Confirm: popup->_confirmButton->Press(); popup->_cancelButton->Press(); break;
            case Way::Cancel: popup->_cancelButton->Press(); popup->_confirmButton->Press(); break;
            case Way::BackKey:
                engine::Input::InjectBackKey();
                RunFor(0.1f);
                engine::Input::InjectBackKey();
                break;
            case Way::DeepLink:
                for (const auto& handler : TB::QL::QLDeepLinker::Handlers()) handler();
                break;
        }
        RunFor(0.1f);
        EXPECT_THAT(events, ElementsAre(c.answer, "finish, panel on screen"));
        EXPECT_FALSE(popup->_confirmButton->IsInteractable()) << "no second answer while closing";
        const bool confirmed = c.way == Way::Confirm;
        RunFor(0.7f);  // the panel has flown, the mask cleared: the hint says eye protection is on
        EXPECT_EQ(popup->_openHint->activeSelf(), confirmed);
        EXPECT_EQ(popup->_buttonEnableVisual->activeSelf(), confirmed);
        RunFor(1.2f);
        EXPECT_FALSE(Alive());
        EXPECT_TRUE(TB::QL::QLDeepLinker::Handlers().empty()) << "a waiting jump can go on";
        EXPECT_EQ(events.size(), 2u);
    }
}

}  // namespace
}  // namespace Quillora::Popup
