/*
 * Checks the life of an account panel, from loading through opening and closing to destruction,
 * and the global settings it touches on the way. Small probe panels are built in code and
 * registered as prefabs, and the manager then loads them by type as it would real ones.
 * Multi-touch, screen orientation and injected keys are engine-wide state, so the tests set what
 * they depend on before they act. Destruction and key handling need frames to run, hence the calls
 * to Step. The last tests cover how the manager picks a template path, with custom paths and
 * without.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/AccountUITestSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountButton.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUITemplates.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

// The widget holder placed on each layout canvas. A panel therefore has two of these, and
// OrientationUiComponent() hands out the one for its layout.
class ProbeWidgets : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<TBAccountButton> Confirm;
};

// A minimal panel that records its open and close hooks in call order. Widgets() is null when the
// current layout carries no ProbeWidgets.
class ProbePanel : public TBAccountUIPanel {
public:
    // BuildProbe names the object after this, and the prefab is registered as "Panels/" followed
    // by the same text, so the three must agree.
    static constexpr const char* ClassName = "ProbePanel";
    ProbeWidgets* Widgets() const { return dynamic_cast<ProbeWidgets*>(OrientationUiComponent()); }
    std::vector<std::string> hooks;

protected:
    void HandleOnPanelOpened() override { hooks.push_back("opened"); }
    void HandleOnPanelClosed() override { hooks.push_back("closed"); }
};

// Derives from ProbePanel to show that the manager looks panels up by exact type. It needs a
// ClassName of its own, or it would share its parent's.
class ProbePanelChild : public ProbePanel {
public:
    static constexpr const char* ClassName = "ProbePanelChild";
};

// Nothing registers a template for it.
class MissingPanel : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "MissingPanel";
};

// The two colours must differ, or a button that was not reset would look the same as one that was.
const engine::Color Pressed(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color Idle(0.0f, 0.0f, 1.0f, 1.0f);

// Builds a whole panel under the given parent and returns its root. It is registered by address,
// so its signature has to be the one RegisterPrefab takes.
template <class Panel>
engine::GameObject* BuildProbe(engine::Transform* parent) {
    engine::ui::UINode root(engine::GameObject::Create(Panel::ClassName, parent));
    auto* panel = root.Add<Panel>();
    // Both layouts are made, landscape first, and each canvas is stored in the panel member for
    // its orientation at the end of the pass.
    for (const bool landscape : {true, false}) {
        engine::ui::UINode canvas = TBAccountUITemplates::CreateLayoutCanvas(root, landscape);
        auto* widgets = canvas.Add<ProbeWidgets>();
        engine::ui::UINode confirm = canvas.Child("Confirm").Size({300.0f, 120.0f});
        confirm.AddButton("OK", 40);
        auto* face = confirm.Get<engine::ui::Image>();
        // The idle colour is set before the TBAccountButton is added, and it is the look that
        // closing the panel must bring back.
        face->SetColor(Idle);
        auto* button = confirm.Add<TBAccountButton>();
        button->buttonPressedEffects.push_back({.targetGraphic = face, .pressedColor = Pressed});
        widgets->Confirm = button;
        (landscape ? panel->_landscapeUIComponet : panel->_portraitUIComponet) = canvas.gameObject();
    }
    return root.gameObject();
}

class TBAccountUIPanelTest : public testing::AccountUITest {
protected:
    void SetUp() override {
        AccountUITest::SetUp();
        // The base set-up runs first, then the paths are registered, so a test can ask the manager
        // for either probe from its first line.
        engine::Resources::RegisterPrefab("Panels/ProbePanel", &BuildProbe<ProbePanel>);
        engine::Resources::RegisterPrefab("Panels/ProbePanelChild", &BuildProbe<ProbePanelChild>);
    }
    // Frames run after the key is injected, so callers read their counters once the press has been
    // handled.
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
    }
};

TEST_F(TBAccountUIPanelTest, APanelIsCachedByItsExactTypeUntilItIsDestroyed) {
    auto& manager = Manager();
    ProbePanel* first = manager.GetPanel<ProbePanel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.GetPanel<ProbePanel>(), first);
    EXPECT_EQ(first->gameObject()->transform()->parent(), manager.gameObject()->transform());
    EXPECT_EQ(first->CurrentPanelState(), TBAccountUIPanel::PanelState::None);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "a loaded panel waits hidden";

    // A class derived from the asked one does not count, either way.
    EXPECT_FALSE(manager.IsLoadedPanel<ProbePanelChild>());
    ProbePanelChild* child = manager.GetPanel<ProbePanelChild>();
    ASSERT_NE(child, nullptr);
    // The cast brings both pointers to the same type, so the comparison is about the objects.
    EXPECT_NE(static_cast<ProbePanel*>(child), first);
    EXPECT_EQ(manager.GetPanel<ProbePanel>(), first);

    // A second instance stays beside the first; GetPanel keeps the older one.
    ProbePanel* second = manager.GetNewPanelInstance<ProbePanel>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(manager.GetPanel<ProbePanel>(), first);

    std::vector<TBAccountUIPanel*> pending;
    // The handler runs inside DestroyUIPanel: the list is checked right after the call, with no
    // frame in between.
    first->OnPanelDestroyPending.Add([&](TBAccountUIPanel* panel) { pending.push_back(panel); });
    first->DestroyUIPanel();
    EXPECT_EQ(pending, std::vector<TBAccountUIPanel*>{first});
    // The flow's next step, in the same frame, gets a live panel and never the one going away.
    EXPECT_EQ(manager.GetPanel<ProbePanel>(), second);
    second->DestroyUIPanel();
    Step();
    // Both probes are destroyed by now, so the manager has to load a new one, which starts in
    // state None like any panel just loaded.
    ProbePanel* fresh = manager.GetPanel<ProbePanel>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->CurrentPanelState(), TBAccountUIPanel::PanelState::None);
}

TEST_F(TBAccountUIPanelTest, APanelWithoutATemplateIsNoneAndSaysSo) {
    EXPECT_EQ(Manager().GetPanel<MissingPanel>(), nullptr);
    EXPECT_EQ(Manager().GetNewPanelInstance<MissingPanel>(), nullptr);
    // Each of the two requests logs its own error, so a failed load is tried again and not
    // remembered.
    EXPECT_EQ(log().Count(engine::LogType::Error, "No panel of type MissingPanel found"), 2) << log().Dump();
    EXPECT_FALSE(Manager().IsLoadedPanel<MissingPanel>());
}

TEST_F(TBAccountUIPanelTest, ThePanelKeepsTheLayoutOfTheOrientationItWasLoadedIn) {
    // The orientation has to be set before GetPanel, because the layout is chosen when the panel
    // is loaded.
    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::Portrait);
    ProbePanel* panel = Manager().GetPanel<ProbePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Widgets(), nullptr);
    EXPECT_EQ(panel->Widgets()->gameObject()->name(), "Portrait");
    EXPECT_EQ(panel->PanelCanvas()->worldCamera(), Manager().UICamera());
    EXPECT_FALSE(panel->_landscapeUIComponet->activeSelf());

    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::LandscapeLeft);
    // The screen has already turned by the time the panel opens, so this would reveal a layout
    // chosen on opening.
    panel->Open();
    Step();
    EXPECT_EQ(panel->Widgets()->gameObject()->name(), "Portrait");
    EXPECT_TRUE(panel->_portraitUIComponet->activeSelf());
    EXPECT_FALSE(panel->_landscapeUIComponet->activeSelf());
    // Both layouts' buttons belong to the panel.
    EXPECT_EQ(panel->AccountButtons().size(), 2u);
}

TEST_F(TBAccountUIPanelTest, OpenAndCloseAnnounceOnceAndCloseResetsTheButtons) {
    ProbePanel* panel = Manager().GetPanel<ProbePanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> news;
    panel->OnPanelShown.Add([&] { news.push_back("shown"); });
    panel->OnPanelHidden.Add([&] { news.push_back("hidden"); });
    panel->Open();
    // The second call finds the panel already showing and must raise neither the event nor the
    // hook again. The doubled Close below checks the same for hiding.
    panel->Open();
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    auto* face = panel->Widgets()->Confirm->buttonPressedEffects[0].targetGraphic.get();
    // The pressed look is applied directly, with no release to follow, so only Close can put the
    // idle colour back.
    panel->Widgets()->Confirm->buttonPressedEffects[0].ShowPressedColors();
    ASSERT_EQ(face->color(), Pressed);
    panel->Close();
    panel->Close();
    EXPECT_EQ(face->color(), Idle) << "a closed panel's buttons are back to their default look";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->CurrentPanelState(), TBAccountUIPanel::PanelState::Hidden);
    EXPECT_EQ(news, (std::vector<std::string>{"shown", "hidden"}));
    // The hooks of the derived class follow the same rule as the public events: one call each for
    // two calls of Open and Close.
    EXPECT_EQ(panel->hooks, (std::vector<std::string>{"opened", "closed"}));
}

// Multi-touch is off while a panel shows and comes back as each panel remembered it; a panel
// closed without having been opened leaves the setting alone.
TEST_F(TBAccountUIPanelTest, MultiTouchIsOffWhilePanelsShowAndRestoredAsEachRemembered) {
    auto& manager = Manager();
    ProbePanel* first = manager.GetPanel<ProbePanel>();
    ProbePanelChild* second = manager.GetPanel<ProbePanelChild>();
    ASSERT_TRUE(first && second);
    engine::Input::SetMultiTouchEnabled(true);

    // This panel has never been opened, so it has no remembered setting to restore. Closing it
    // still moves it to Hidden.
    first->Close();
    EXPECT_TRUE(engine::Input::multiTouchEnabled()) << "closing an unopened panel must not switch multi-touch off";
    EXPECT_EQ(first->CurrentPanelState(), TBAccountUIPanel::PanelState::Hidden);

    struct Case {
        const char* name;
        bool firstClosesFirst;
        // Read only in the round where the first panel closes first.
        bool afterFirstClose;
        bool afterBoth;
    };
    // The first panel opens with multi-touch on and remembers true; the second opens with it
    // already off and remembers false. Closed in reverse, the second restores false and then the
    // first restores true. Closed in opening order, the first restores true while the second still
    // shows, and the second then ends on false.
    for (const Case& c : {Case{"reverse order", false, false, true}, Case{"opening order", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Set again in each round, since a round may end with multi-touch off and the first panel
        // must remember true.
        engine::Input::SetMultiTouchEnabled(true);
        first->Open();
        second->Open();
        EXPECT_FALSE(engine::Input::multiTouchEnabled());
        EXPECT_TRUE(first->MultiTouchStateWhenOpened());
        EXPECT_FALSE(second->MultiTouchStateWhenOpened());
        if (c.firstClosesFirst) {
            first->Close();
            EXPECT_EQ(engine::Input::multiTouchEnabled(), c.afterFirstClose);
            second->Close();
        } else {
            second->Close();
            first->Close();
        }
        EXPECT_EQ(engine::Input::multiTouchEnabled(), c.afterBoth);
    }
}

TEST_F(TBAccountUIPanelTest, TheBackKeyReachesAShowingPanelOnlyWhenNoPopupIsUp) {
    ProbePanel* panel = Manager().GetPanel<ProbePanel>();
    ASSERT_NE(panel, nullptr);
    int backs = 0;
    panel->OnPanelAndroidBackButtonTapped.Add([&] { ++backs; });
    PressBack();
    EXPECT_EQ(backs, 0) << "a hidden panel hears nothing";
    panel->Open();
    PressBack();
    EXPECT_EQ(backs, 1);

    // An account popup takes the key; the popup itself still hears it.
    auto* popup = Manager().GetPanel<TBAccountUIGenericPopup>();
    ASSERT_NE(popup, nullptr);
    int popupBacks = 0;
    popup->OnPanelAndroidBackButtonTapped.Add([&] { ++popupBacks; });
    // The popup opens over a panel that is still showing, so a count that stays at 1 is due to the
    // popup and not to a closed panel.
    popup->Open();
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(popupBacks, 1);
    popup->DestroyUIPanel();
    // A frame runs so that the destroyed popup no longer holds the key; the next press reaches the
    // panel and makes the count 2.
    Step();
    PressBack();
    EXPECT_EQ(backs, 2);

    // The framework's generic popup takes it from both.
    auto* another = Manager().GetPanel<TBAccountUIGenericPopup>();
    another->OnPanelAndroidBackButtonTapped.Add([&] { ++popupBacks; });
    another->Open();
    // The account popup is removed again before the generic one is shown, so that one alone must
    // keep the key from the panel.
    another->DestroyUIPanel();
    Step();
    Base::GenericPopup::TBGenericPopupManager::ShowPopup(
        Base::GenericPopup::TBGenericPopupConfiguration("Hello", "OK", Base::GenericPopup::HeaderIcons::Nubo_Happy, "", true,
                                                        false),
        [] {});
    // The popup is not taken to be up when ShowPopup returns. Pressing back before IsShowing is
    // true could still reach the panel.
    ASSERT_TRUE(RunUntil([] { return Base::GenericPopup::TBGenericPopupManager::IsShowing(); }));
    PressBack();
    EXPECT_EQ(backs, 2);
}

// The custom templates, with the one-click flag off and on.
class TBAccountCustomUIPanelPathsTest : public testing::AccountUITest, public ::testing::WithParamInterface<bool> {
protected:
    // The test parameter is written into the runtime data as the one-click flag, so both files are
    // in place before the manager is asked for a path.
    void WriteResources() override {
        WriteResource("TBBaseRuntimeData.json",
                      std::string(R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]},)") +
                          R"("accountInformationData":{"enableUDCOneClickLogin":)" + (GetParam() ? "true" : "false") + "}}");
        // The micro path is only spaces, which must count as no path at all.
        WriteResource("TBAccount/TBAccountCustomUIPanelPaths.json",
                      R"({"uiPanelMobileAuthenticationPath":"Custom/Mobile","uiPanelOneClickLoginPath":"Custom/OneClick",)"
                      R"("uiPanelOneClickLoginMicroPath":"  "})");
    }
};

TEST_P(TBAccountCustomUIPanelPathsTest, ACustomTemplateStandsInOnlyForItsOwnPanel) {
    const bool oneClick = GetParam();
    struct Case {
        const char* type;
        std::string path;
    };
    // The mobile path applies whatever the flag says, while the one-click path applies only with
    // the flag on. The blank micro path and the email panel, which has no entry, fall back to
    // "Panels/" and the type name.
    for (const Case& c : {Case{"TBAccountUIPanelMobileAuthentication", "Custom/Mobile"},
                          Case{"TBAccountUIPanelOneClickLogin", oneClick ? "Custom/OneClick" : "Panels/TBAccountUIPanelOneClickLogin"},
                          Case{"TBAccountUIPanelOneClickLoginMicro", "Panels/TBAccountUIPanelOneClickLoginMicro"},
                          Case{"TBAccountUIPanelSignInEmail", "Panels/TBAccountUIPanelSignInEmail"}}) {
        EXPECT_EQ(Manager().TemplatePathFor(c.type), c.path) << c.type;
    }
}

// Bool() gives false and true, so the path table is checked once with the flag off and once with
// it on.
INSTANTIATE_TEST_SUITE_P(OneClickFlag, TBAccountCustomUIPanelPathsTest, ::testing::Bool());

TEST_F(TBAccountUIPanelTest, MissingOrBrokenCustomPathsFallBackToTheDefaultsAndSaySo) {
    TBAccountCustomUIPanelPaths paths;
    // Filled beforehand to show that a failed load clears the structure, so no stale path can pass
    // for a configured one.
    paths.uiPanelMobileAuthenticationPath = "left over";
    EXPECT_FALSE(TBAccountCustomUIPanelPaths::TryLoadPaths(paths));
    EXPECT_TRUE(paths.uiPanelMobileAuthenticationPath.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No Config Found"));
    EXPECT_EQ(Manager().TemplatePathFor("TBAccountUIPanelMobileAuthentication"), "Panels/TBAccountUIPanelMobileAuthentication");

    // The JSON stops after the colon, so the file is found but cannot be parsed, which logs a
    // different error from a missing file. The second call sees the new file, so the earlier
    // failure is not cached.
    WriteResource("TBAccount/TBAccountCustomUIPanelPaths.json", R"({"uiPanelMobileAuthenticationPath":)");
    EXPECT_FALSE(TBAccountCustomUIPanelPaths::TryLoadPaths(paths));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Exception when parsing config: "));
}

}  // namespace
}  // namespace TB::Account::UI
