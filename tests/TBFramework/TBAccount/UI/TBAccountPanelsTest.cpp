/*
 * Checks the account screens for deleting, editing, profiles, the generic popup and the fetched QR
 * code. Some rules are tried as plain static calls over tables of cases; the others run on shipped
 * panels, where buttons and fields are worked on the view and the step's texts, errors and closing
 * come through the panel. Several screens draw on shared state (the kid being edited, the user's
 * profile data, the binding manager), so a case fills it before opening. What the step receives is
 * read from the raised list, from typed events or from a button's callback.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AccountUITestSupport.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/UI/TBAccountPanelModels.h"
#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettings.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelDeleteAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelEditAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelProfile.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelQRCodePopup.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "sdk/qrcode/QRCodeGenerator.h"

namespace {

using TB::Account::TBAccount;
using TB::Account::TBAccountBindingManager;
using namespace TB::Account::UI;
using ::testing::ElementsAre;

class TBAccountPanelsTest : public TB::Account::UI::testing::ShippedPanelsTest {};

TEST_F(TBAccountPanelsTest, TheDeleteButtonIsUsableForTheLocalisedWordInAnyCaseWithAPassword) {
    // Only the letter case is forgiven: a space on either side of the word or a missing last
    // letter keeps the button off. A password made of spaces counts as none.
    const struct {
        const char* password;
        const char* word;
        bool enabled;
    } cases[] = {
        {"secret-1", "Delete", true},  {"secret-1", "delete", true},  {"secret-1", "DELETE", true},
        {"secret-1", "Delete ", false}, {"secret-1", " Delete", false}, {"", "Delete", false},
        {"   ", "Delete", false},       {"secret-1", "", false},        {"secret-1", "Delet", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TBAccountUIPanelDeleteAccount::IsDeleteEnabled(c.password, c.word), c.enabled)
            << "'" << c.password << "', '" << c.word << "'";
}

TEST_F(TBAccountPanelsTest, EditAccountShowsOnlyTheFirstProviderAndSignInShowsEveryOne) {
    // Edit account takes the first provider that has a button, not simply the first entry: WeChat
    // before Xiaomi gives Xiaomi. Sign-in keeps the given order and drops the rest. Names are
    // matched with their case here, so "huawei" gives no button at all.
    const struct {
        std::vector<std::string> supported;
        std::vector<std::string> editAccount;
        std::vector<std::string> signIn;
    } cases[] = {
        {{"Xiaomi", "Huawei"}, {"Xiaomi"}, {"Xiaomi", "Huawei"}},
        {{"Huawei", "Xiaomi"}, {"Huawei"}, {"Huawei", "Xiaomi"}},
        {{"WeChat", "Xiaomi"}, {"Xiaomi"}, {"Xiaomi"}},
        {{"huawei", "WeChat"}, {}, {}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TBAccountUIPanelEditAccount::EditAccountProviderButtons(c.supported), c.editAccount);
        EXPECT_EQ(TBAccountUIPanelEditAccount::SignInProviderButtons(c.supported), c.signIn);
    }
}

TEST_F(TBAccountPanelsTest, AProvidersButtonShowsItsUnbindLookForABoundAccountOfItsNameInAnyCase) {
    using TB::Account::API::BoundPlatformData;
    // Here case is ignored, unlike in the provider lists above. The names are still compared
    // whole, so "huawei2" does not count as Huawei.
    const struct {
        std::vector<std::string> bound;
        bool huawei;
        bool xiaomi;
    } cases[] = {{{"huawei"}, true, false}, {{"HuaWei", "xiaomi"}, true, true}, {{"wechat"}, false, false}, {{}, false, false}, {{"huawei2"}, false, false}};
    for (const auto& c : cases) {
        std::vector<BoundPlatformData> bound;
        for (const auto& name : c.bound) bound.push_back(BoundPlatformData{name});
        EXPECT_EQ(TBAccountUIPanelEditAccount::ShowsUnbindLook(bound, "Huawei"), c.huawei) << ::testing::PrintToString(c.bound);
        EXPECT_EQ(TBAccountUIPanelEditAccount::ShowsUnbindLook(bound, "Xiaomi"), c.xiaomi) << ::testing::PrintToString(c.bound);
    }
}

TEST_F(TBAccountPanelsTest, AStepsPanelOpensItsScreenWhoseButtonsRaiseItsActionsAndItsCloseDestroysIt) {
    auto panel = Open(TBAccountUIPanelDeleteAccount::ClassName, {"Close", "Confirm"});
    auto* view = View<TBAccountUIPanelDeleteAccount>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShowing());
    auto* confirm = view->FindButton("Confirm");
    ASSERT_NE(confirm, nullptr);
    // The button starts disabled; both fields are then filled through SetText, and the button must
    // follow without the form being reopened.
    EXPECT_FALSE(confirm->interactable()) << "empty fields";
    view->FindInput("Password")->SetText("secret-1");
    view->FindInput("DeleteWord")->SetText("delete");
    EXPECT_TRUE(confirm->interactable());
    confirm->Press();
    // The raised entry carries the password alone; the typed word serves to enable the button and
    // is not passed on.
    EXPECT_THAT(raised, ElementsAre("Confirm secret-1"));

    panel->ShowError("Incorrect password", "AccB1010");
    ASSERT_NE(view->FindPart("ErrorBox"), nullptr);
    EXPECT_TRUE(view->FindPart("ErrorBox")->activeSelf());

    panel->Close();
    // The view is gone one frame after its panel closes, so the frame is needed before the lookup.
    Step();
    EXPECT_EQ(View<TBAccountUIPanelDeleteAccount>(), nullptr) << "gone with its panel";
}

TEST_F(TBAccountPanelsTest, TheProfilesAgeStepsWithinZeroToNinetyNineFromTheKidsOwnUnclamped) {
    // The limits stop a step but do not correct the stored age. From 98, two taps end at 99; 120
    // untouched stays 120; and 120 with a minus and then a plus ends at 119, because 119 is
    // already past 99 and the plus is refused.
    const struct {
        int stored;
        std::vector<const char*> taps;
        int age;
    } cases[] = {
        {98, {"AgePlus", "AgePlus"}, 99}, {99, {"AgePlus"}, 99},     {0, {"AgeMinus"}, 0},
        {1, {"AgeMinus", "AgeMinus"}, 0}, {120, {"AgeMinus", "AgePlus"}, 119}, {120, {}, 120},
    };
    for (const auto& c : cases) {
        // The form takes its starting name, age and gender from this static kid, so it has to be
        // set before the panel opens.
        TB::Account::Core::TBAccountHelper::CurrentKidForEditing = {7, "Mia", "", c.stored, "F"};
        auto panel = Open(TBAccountUIPanelProfile::ClassName, {"Continue"});
        auto* view = View<TBAccountUIPanelProfile>();
        ASSERT_NE(view, nullptr);
        for (const char* tap : c.taps) view->FindButton(tap)->Press();
        EXPECT_EQ(view->GetInputAge(), c.age) << c.stored;
        EXPECT_EQ(view->FindText("Age")->text(), std::to_string(c.age));
        view->FindButton("Continue")->Press();
        EXPECT_THAT(raised, ElementsAre("Continue Mia " + std::to_string(c.age) + " F")) << c.stored;
        // ElementsAre compares the whole list, so the entries of one case must not remain for the
        // next.
        raised.clear();
        panel->Close();
        Step();
    }
}

TEST_F(TBAccountPanelsTest, AProfilesGenderTapChoosesItAndASecondTapClearsIt) {
    // The kid's gender is empty so that neither button starts as chosen; the unchosen colour can
    // then be taken from the screen itself.
    TB::Account::Core::TBAccountHelper::CurrentKidForEditing = {7, "Mia", "", 5, ""};
    auto panel = Open(TBAccountUIPanelProfile::ClassName, {"Continue"});
    auto* view = View<TBAccountUIPanelProfile>();
    ASSERT_NE(view, nullptr);
    auto* boy = view->FindButton("GenderM");
    auto* girl = view->FindButton("GenderF");
    // The choice is read from the face colour of the button's image, since that is what the user
    // sees of it.
    const auto chosen = [](engine::ui::Button* b) { return b->GetComponent<engine::ui::Image>()->color(); };
    // The word must stay readable on its face: light on the chosen green, dark on the light face.
    const auto brightness = [](const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    // Brightness is a weighted sum that runs from 0 for black to 1 for white, so the word and its
    // face must lie more than two fifths of that range apart. A button without a label counts as
    // unreadable.
    const auto readable = [&](engine::ui::Button* b) {
        auto* label = b->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
        return label && std::abs(brightness(label->color()) - brightness(chosen(b))) > 0.4f;
    };
    // The colour is taken before the first tap and serves as the reference: equal to it means not
    // chosen, different means chosen.
    const auto unchosen = chosen(boy);
    EXPECT_TRUE(readable(boy) && readable(girl));
    EXPECT_EQ(chosen(girl), unchosen) << "none chosen at first";
    EXPECT_EQ(view->GetInputGender(), "");

    boy->Press();
    EXPECT_EQ(view->GetInputGender(), "M");
    EXPECT_NE(chosen(boy), unchosen);
    EXPECT_TRUE(readable(boy)) << "chosen";
    girl->Press();
    EXPECT_EQ(view->GetInputGender(), "F");
    EXPECT_EQ(chosen(boy), unchosen) << "one choice at a time";
    EXPECT_TRUE(readable(boy) && readable(girl));
    // Tapping the gender already chosen clears it, so the form can return to no choice at all.
    girl->Press();
    EXPECT_EQ(view->GetInputGender(), "");
    EXPECT_EQ(chosen(girl), unchosen);
    view->FindButton("Continue")->Press();
    // The space at the end of the entry is the separator before an empty gender.
    EXPECT_THAT(raised, ElementsAre("Continue Mia 5 ")) << "cleared: the step keeps the kid's own";
}

// The step's typed profile panel on its screen: continue gives the form's inputs with its event;
// the back key closes and never continues.
TEST_F(TBAccountPanelsTest, TheProfileScreenRaisesItsStepsTypedEventsWithTheFormsInputs) {
    TB::Account::Core::TBAccountHelper::CurrentKidForEditing = {7, "Mia", "", 5, "F"};
    auto panel = std::make_shared<TBAccountProfileModel>();
    std::vector<std::string> events;
    panel->OnBtnContinueClicked.Add(engine::Delegate<void()>([&] {
        // InputAge is optional; a -1 in the entry would show that the screen had raised the event
        // without giving an age.
        events.push_back("Continue " + panel->InputName + " " + std::to_string(panel->InputAge.value_or(-1)) + " " + panel->InputGender);
    }));
    panel->OnBtnCloseClicked.Add(engine::Delegate<void()>([&] { events.push_back("Close"); }));
    panel->Open();
    auto* view = View<TBAccountUIPanelProfile>();
    ASSERT_NE(view, nullptr);
    // Name, age and gender are all changed from the stored Mia, 5 and F, so the event cannot pass
    // with values left over from the kid.
    view->FindInput("Name")->SetText("Leo");
    view->FindButton("AgePlus")->Press();
    view->FindButton("GenderM")->Press();
    view->FindButton("Continue")->Press();
    view->OnPanelAndroidBackButtonTapped.Invoke();
    EXPECT_THAT(events, ElementsAre("Continue Leo 6 M", "Close"));
}

TEST_F(TBAccountPanelsTest, OnlyAnEmailAccountIsDeletedFromTheEditAccountScreen) {
    const struct {
        const char* profile;
        bool deletable;
    } cases[] = {
        {R"({"data":{"id":"u-1","phoneNumber":"13800001111"}})", false},
        {R"({"data":{"id":"u-2","email":"mia@example.com"}})", true},
    };
    for (const auto& c : cases) {
        // The profile is replaced through the account manager before the panel opens, because the
        // row is expected to be right as soon as the screen is there.
        TBAccount::Instance()->UserAccountManager()->UpdateUserProfileData(c.profile);
        auto panel = Open(TBAccountUIPanelEditAccount::ClassName, {"DeleteAccount"});
        auto* view = View<TBAccountUIPanelEditAccount>();
        ASSERT_NE(view, nullptr);
        auto* row = view->FindPart("RowDeleteAccount");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->activeSelf(), c.deletable) << c.profile;
        // activeSelf is the row's own flag, while activeInHierarchy also needs its parents active;
        // a deletable row inside a hidden parent would pass the first check and fail this one.
        EXPECT_EQ(row->activeInHierarchy(), c.deletable) << c.profile;
        panel->Close();
        Step();
    }
}

TEST_F(TBAccountPanelsTest, TheJourneyPopupShowsOnTheAccountPopupAndItsButtonsAnswer) {
    TBAccountUIGenericPopupConfig config;
    config.Message = "Switch to this profile?";
    int ok = 0;
    // This button leaves out the fourth value and is expected in the Confirm colour; the second
    // button sets it to true and is expected in the Cancel colour.
    config.ButtonOne = TBAccountUIGenericPopupButtonConfig{"OK", [&ok] { ++ok; }, true};
    // The empty callback is allowed: the button is shown with its text and colour all the same.
    config.ButtonTwo = TBAccountUIGenericPopupButtonConfig{"Cancel", {}, true, true};
    auto popup = TBAccountJourneyPopup::Show(config);
    auto* view = View<TBAccountUIGenericPopup>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Widgets(), nullptr);
    EXPECT_EQ(view->Widgets()->Message->text(), "Switch to this profile?");
    EXPECT_EQ(view->Widgets()->ButtonTwo.ButtonText->text(), "Cancel");
    EXPECT_EQ(view->Widgets()->ButtonTwo.Button->GetComponent<engine::ui::Image>()->color(), TB::Base::UI::TBBasePopupButtonColors::Cancel)
        << "the safe choice reaches the screen";
    EXPECT_EQ(view->Widgets()->ButtonOne.Button->GetComponent<engine::ui::Image>()->color(), TB::Base::UI::TBBasePopupButtonColors::Confirm);
    view->Widgets()->ButtonOne.Button->Press();
    // One press must run the callback exactly once and also close the popup; the test itself never
    // calls Close.
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(popup->IsOpen()) << "the journey's auto-close";
    Step();
    EXPECT_EQ(View<TBAccountUIGenericPopup>(), nullptr);
}

TEST_F(TBAccountPanelsTest, TheQRCodePopupShowsTheFetchedCodeAndGivesTheDescriptionsPlaceToTheRefreshOnExpiry) {
    const auto code = sdk::qrcode::QRCodeGenerator().CreateQRCode("http://127.0.0.1/wechat/ticket/ab12", 240);
    const auto png = code->EncodeToPNG();
    // The manager holds the PNG bytes. The "png" text sent later only tells the popup to fetch
    // them, so they have to be there first.
    TBAccountBindingManager::Instance().ApplyQRCodeData(60, png);
    auto panel = Open(TBAccountUIPanelQRCodePopup::ClassName, {"Close", "SaveQRCodeAndOpenApp"});
    auto* view = View<TBAccountUIPanelQRCodePopup>();
    ASSERT_NE(view, nullptr);
    panel->SetText("Title", "绑定微信");
    panel->SetText("QRCode", "png");
    panel->SetText("Description", "为确保账户安全，请家长使用本人微信扫码绑定");
    const auto shown = engine::TextureCache::Find(view->QRCodeTextureName());
    ASSERT_NE(shown, nullptr);
    // The width equals the 240 asked of the generator, which ties the texture on the screen to the
    // fetched code.
    EXPECT_EQ(shown->width(), 240);
    auto* refresh = view->FindButton("SaveQRCodeAndOpenApp");
    EXPECT_TRUE(view->FindText("Description")->gameObject()->activeSelf());
    // The button stays hidden until the step sends it a text, so the description has the place to
    // itself while the code is valid.
    EXPECT_FALSE(refresh->gameObject()->activeSelf());

    // The text under the Button key makes the switch: it hides the description and shows the
    // button. The press is still raised under the one action name, SaveQRCodeAndOpenApp, whatever
    // the caption says.
    panel->SetText("Button", "二维码已过期");
    EXPECT_FALSE(view->FindText("Description")->gameObject()->activeSelf());
    EXPECT_TRUE(refresh->gameObject()->activeSelf());
    refresh->Press();
    EXPECT_THAT(raised, ElementsAre("SaveQRCodeAndOpenApp"));

    // The name is kept before the second code arrives, since the new code gets a texture under
    // another name. Looking up the old name then shows that its entry has left the cache, so
    // repeated refreshes do not pile up textures there.
    const std::string first = view->QRCodeTextureName();
    panel->SetText("QRCode", "png");
    EXPECT_TRUE(view->FindText("Description")->gameObject()->activeSelf()) << "a new code shows the description again";
    EXPECT_FALSE(refresh->gameObject()->activeSelf());
    EXPECT_EQ(engine::TextureCache::Find(first), nullptr) << "the old texture is dropped";
}

}  // namespace
