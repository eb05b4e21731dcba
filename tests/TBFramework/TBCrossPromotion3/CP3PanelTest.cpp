/*
 * Runs the plain panel and the sliding drawer from the repository's templates and checks their
 * states partway through the animations. SetUp copies the templates and a real picture into the
 * test's content folder, Load puts a panel component on a fresh instance, and Icons makes the data
 * for RefreshPanel. A panel appears only once it has both data and a show request, and the tests
 * try either order. RunFor moves the animations along, so many checks depend on how long each
 * stage lasts.
 */
#include "TBFramework/TBCrossPromotion3/CP3Panel.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "TBFramework/TBCrossPromotion3/CP3GooglePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::CrossPromotion3 {
namespace {

namespace fs = std::filesystem;

// The panels from the repository's templates, fed with real pictures.
class CP3PanelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const fs::path source = fs::path(QUILLORA_SOURCE_DIR) / "content";
        for (const char* name : {"CP3Panel", "CP3PanelIcon", "CP3GooglePanel", "CP3GooglePanelIcon"}) {
            // The stream is a temporary, so the file is written out and closed at the end of this
            // statement, before any template is loaded.
            std::ofstream(contentPath() / "Resources" / (std::string(name) + ".prefab.json"))
                << engine::testing::FileText(source / "Resources" / (std::string(name) + ".prefab.json"));
        }
        // Real picture bytes are needed because the panel decodes them; the first test checks that
        // a texture came out.
        picture = engine::testing::FileText(source / "Backend/outreach/icons/quillora-maths.png");
    }

    // Instantiates the template, adds T to it and initialises it before any use. The game object
    // owns the component, so tests hold the pointer without deleting it.
    template <class T>
    T* Load(const char* templateName) {
        const auto* prefab = engine::Resources::LoadPrefab(templateName);
        EXPECT_NE(prefab, nullptr);
        auto* panel = prefab->Instantiate()->AddComponent<T>();
        EXPECT_TRUE(panel->Initialize());
        return panel;
    }

    // The map is filled with emplace_back and keeps that order, so icon i on the panel carries
    // com.app.i. The tests rely on this when they index icons.
    CP3IconMap Icons(int count, const std::string& type = "New", const std::string& label = "新") {
        CP3IconMap map;
        for (int i = 0; i < count; ++i) {
            CP3IconData record;
            record.appBundleId = "com.app." + std::to_string(i);
            record.featureType = type;
            record.featureLabelText = label;
            map.emplace_back(record, picture);
        }
        return map;
    }

    static float Scale(const engine::Transform* transform) { return transform->localScale().x; }

    std::string picture;
};

TEST_F(CP3PanelTest, AShowRequestBeforeTheDataWaitsAndTheFirstResultShowsThePanelIconByIcon) {
    auto* panel = Load<CP3Panel>(CP3Panel::TemplateName);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The false asks for the animated show. The request is remembered, and RefreshPanel below
    // completes it without a second call.
    panel->TryAnimateInPanel(false);
    EXPECT_EQ(panel->AnimationController()->State(), CP3PanelAnimationController::PanelState::WaitingToShow);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "nothing shows without data";

    panel->RefreshPanel(Icons(3));
    EXPECT_EQ(panel->AnimationController()->State(), CP3PanelAnimationController::PanelState::Showing);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    const auto icons = panel->ActivePanelIcons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_FALSE(icons[0]->TextureName().empty()) << "the picture decoded";
    // At 0.42 s the panel has finished growing and the first icon is on its way, while the third
    // has not begun, so one moment shows both ends of the sequence.
    RunFor(0.3f + 0.1f + 0.02f);
    EXPECT_FLOAT_EQ(Scale(panel->PanelTransform()), 1);
    EXPECT_EQ(icons[0]->IconState(), CP3PanelIconState::Showing);
    EXPECT_EQ(icons[2]->IconState(), CP3PanelIconState::Hidden) << "one after another, 0.1 s apart";
    EXPECT_FALSE(icons[0]->IconButton()->interactable());
    RunFor(1.5f);
    for (auto* icon : icons) EXPECT_FLOAT_EQ(Scale(icon->transform()), 1);
    EXPECT_TRUE(icons[2]->IconButton()->interactable()) << "input on at the end";

    // Starting a show turns input off, as seen above, so a button that is still interactable
    // proves that the sequence did not start over.
    panel->TryAnimateInPanel(false);
    EXPECT_TRUE(icons[0]->IconButton()->interactable()) << "a second show while showing does nothing";
}

TEST_F(CP3PanelTest, HidingMidwayStopsTheIconsAndAnInstantHideUnloadsAtOnce) {
    auto* panel = Load<CP3Panel>(CP3Panel::TemplateName);
    panel->RefreshPanel(Icons(4));
    panel->TryAnimateInPanel(false);
    // 0.45 s falls within the icon sequence, so the hide meets a running routine that it has to
    // stop.
    RunFor(0.3f + 0.15f);
    const auto icons = panel->ActivePanelIcons();
    panel->TryAnimateOutPanel(false);
    EXPECT_FALSE(icons[0]->IconButton()->interactable());
    RunFor(0.45f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    for (auto* icon : icons) {
        EXPECT_FLOAT_EQ(Scale(icon->transform()), 0) << "the stopped routine never shows the rest";
        EXPECT_TRUE(icon->TextureName().empty());
    }

    // No new RefreshPanel comes first: hiding dropped the textures but not the data, so the panel
    // can show again. With true the scales are final without any time passing.
    panel->TryAnimateInPanel(true);
    EXPECT_FLOAT_EQ(Scale(panel->PanelTransform()), 1);
    EXPECT_FLOAT_EQ(Scale(icons[3]->transform()), 1);
    panel->TryAnimateOutPanel(true);
    EXPECT_FLOAT_EQ(Scale(panel->PanelTransform()), 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(icons[0]->gameObject()->activeSelf());
}

TEST_F(CP3PanelTest, IconsAreMadeOnDemandAndKeptWhenFewerAreNeeded) {
    auto* panel = Load<CP3Panel>(CP3Panel::TemplateName);
    panel->RefreshPanel(Icons(3));
    // PanelIcons holds every icon made and ActivePanelIcons those in use. The first grows from 3
    // to 5 and stays there: 2 records leave three icons inactive, and 4 records bring two of those
    // back.
    panel->RefreshPanel(Icons(5));
    ASSERT_EQ(panel->PanelIcons().size(), 5u);
    // A copy of the pointers, so the later comparison shows that the very same icons remain in the
    // same order, not merely as many.
    const auto five = panel->PanelIcons();
    panel->RefreshPanel(Icons(2));
    EXPECT_EQ(panel->PanelIcons(), five) << "never destroyed";
    EXPECT_EQ(panel->ActivePanelIcons().size(), 2u);
    EXPECT_FALSE(five[2]->IsActive());
    EXPECT_EQ(five[1]->IndexOnPanel(), 1);
    panel->RefreshPanel(Icons(4));
    EXPECT_EQ(panel->ActivePanelIcons(), (std::vector<CP3PanelIcon*>{five[0], five[1], five[2], five[3]}));
    EXPECT_EQ(panel->ActivePanelIcons()[3]->IconData().appBundleId, "com.app.3");

    // An empty map counts as having no data even though five icons still exist, so a show request
    // leaves the panel inactive.
    panel->RefreshPanel({});
    EXPECT_FALSE(panel->HasData());
    panel->TryAnimateInPanel(false);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CP3PanelTest, TheBadgeFollowsTheFeatureTypeAndItsLabel) {
    // fontSize is read only when shown is true; the zeros in the other rows are never compared.
    struct Case {
        std::string type;
        std::string label;
        bool shown;
        int fontSize;
    };
    // A label alone is not enough, since AlwaysShow and None show no badge even with one. The
    // labels for Sale and Update are both two characters long yet get 45 and 33, so the size
    // follows the type and not the length.
    const Case cases[] = {
        {"New", "新", true, 45},       {"Sale", "半价", true, 45},  {"Update", "更新", true, 33},
        {"AlwaysShow", "推荐", false, 0}, {"None", "x", false, 0}, {"New", "", false, 0},
        {"", "x", true, 45},
    };
    auto* panel = Load<CP3Panel>(CP3Panel::TemplateName);
    for (const auto& c : cases) {
        panel->RefreshPanel(Icons(1, c.type, c.label));
        panel->TryAnimateInPanel(true);
        auto* icon = panel->ActivePanelIcons().at(0);
        SCOPED_TRACE(c.type + "/" + c.label);
        EXPECT_EQ(icon->UsesBadge(), c.shown);
        EXPECT_EQ(icon->BadgeTransform()->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(icon->BadgeText()->text(), c.label);
            EXPECT_EQ(icon->BadgeText()->fontSize(), c.fontSize);
        }
        // Hiding instantly finishes each row before the next refresh, so one panel serves the
        // whole table with no animation running on.
        panel->TryAnimateOutPanel(true);
    }
}

TEST_F(CP3PanelTest, TheStoreAddressGetsTheAdvertisingIdOnlyInPlaceOfItsPlaceholder) {
    // Replacement happens only when the address ends in the exact lower-case placeholder, and then
    // every occurrence changes, as the two in the second row show. In the fourth row the
    // placeholder stands before &id=1 and stays. The id put in here is none.
    const std::pair<const char*, const char*> cases[] = {
        {"https://store/app?id=1&idfa=input_value", "https://store/app?id=1&idfa=none"},
        {"https://store/app?&idfa=input_value&x=1&idfa=input_value", "https://store/app?&idfa=none&x=1&idfa=none"},
        {"https://store/app?id=1&IDFA=INPUT_VALUE", "https://store/app?id=1&IDFA=INPUT_VALUE"},
        {"https://store/app?&idfa=input_value&id=1", "https://store/app?&idfa=input_value&id=1"},
        {"", ""},
    };
    for (const auto& [address, opened] : cases) EXPECT_EQ(CP3AnalyticsHelper::TryToAppendIDFA(address), opened) << address;
}

TEST_F(CP3PanelTest, TheDrawerPeeksOpensClosesAndHides) {
    auto* drawer = Load<CP3GooglePanel>(CP3GooglePanel::TemplateName);
    auto* controller = drawer->AnimatorController();
    // Reads the position anew at each call, so one lambda serves every stage below.
    const auto position = [&] { return controller->panelRectTransform->anchoredPosition(); };
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelIdleState)));
    EXPECT_EQ(position(), controller->PanelIdlePosition);

    drawer->TryAnimateInPanel(false);
    EXPECT_TRUE(drawer->IsWaitingToShow());
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelIdleState))) << "no data yet";
    drawer->RefreshPanel(Icons(3));
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelShowPanelState)));
    // 1.9 s stops just short of the 2 s wait. The further 0.8 s brings the total to 2.7 s, by
    // which time the slide has ended.
    RunFor(1.9f);
    EXPECT_EQ(position(), controller->PanelIdlePosition) << "it waits 2 s before it slides";
    RunFor(0.8f);
    EXPECT_EQ(position(), controller->PanelShowPosition);

    // The state changes within the click itself; only the movement needs time.
    drawer->OpenButton()->onClick().Invoke();
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelShowIconsState)));
    RunFor(1.2f);
    EXPECT_EQ(position(), controller->PanelShowIconPosition);
    for (auto* icon : drawer->ActivePanelIcons()) {
        EXPECT_FLOAT_EQ(Scale(icon->transform()), 1);
        EXPECT_TRUE(icon->IconButton()->interactable());
    }
    EXPECT_TRUE(controller->mask->activeSelf()) << "with the close button fully shown";
    drawer->OpenButton()->onClick().Invoke();
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelShowIconsState))) << "refused";

    // Closing puts the icons away but leaves the drawer peeking, so it returns to
    // PanelShowPosition and not to the idle one.
    drawer->CloseButtons().at(0)->onClick().Invoke();
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelCloseIconsState)));
    RunFor(1.5f);
    EXPECT_EQ(position(), controller->PanelShowPosition);
    for (auto* icon : drawer->ActivePanelIcons()) EXPECT_FLOAT_EQ(Scale(icon->transform()), 0);

    // The state changes at once even for an instant hide, but the position is checked only after a
    // short run.
    drawer->TryAnimateOutPanel(true);
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelClosePanelState)));
    // A request left pending would bring the drawer back with the next data.
    EXPECT_FALSE(drawer->IsWaitingToShow());
    RunFor(0.1f);
    EXPECT_EQ(position(), controller->PanelIdlePosition);
    EXPECT_FALSE(controller->panelCamera->activeSelf());
    drawer->OpenButton()->onClick().Invoke();
    EXPECT_EQ(drawer->CurrentStateType(), std::type_index(typeid(CP3GooglePanelClosePanelState))) << "buttons detached";
}

}  // namespace
}  // namespace TB::CrossPromotion3
