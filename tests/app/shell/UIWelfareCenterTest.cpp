/*
 * Checks the gift-center button: which icon it shows, when it is visible and what a tap reports.
 * The icon tests serve pictures from a loopback server and feed its address through a JSON record,
 * so the button runs its real download and falls back to the built-in icon when that fails. The
 * tap tests create the button on the canvas, press it and read the events and the opened page from
 * the log. The record has to be loaded with GiftCenter() before a button is made, because the
 * button takes its icon and page from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/RunModes.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/CharactersData.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/shell/Buttons/UIWelfareCenter.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIBuilder.h"
#include "platform/engine/ui/UITest.h"

namespace TB::QL::Core {
namespace {

using GameManagement::QLCustomGameDataManager;

// Encodes a blank picture of the given size as real PNG data, so that the loader has something to
// decode; the tests use only its size.
std::string PictureBytes(int width, int height) {
    engine::Texture2D picture(width, height);
    const auto png = picture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

class UIWelfareCenterTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        TB::QL::RunModes::EditorDirectRunMode = false;
        // The entry is hidden for overseas users, so the tests start from the home country and
        // change it where they need to.
        Base::TBBase::Instance()->RuntimeCoreData().gameInformationData.countryCode = Base::TBBaseCountryCode::CN;
        // Each connection is closed after one answer, so none stays open between requests.
        server.server().set_keep_alive_max_count(1);
        server.server().Get("/gift-200.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(PictureBytes(200, 80), "image/png");
        });
        server.server().Get("/missing.png", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        server.Start();
        auto old = std::make_shared<engine::Texture2D>(100, 40);
        // This 100 by 40 texture is the old icon that the remote picture replaces; its width is
        // the basis for the size check.
        engine::TextureCache::Register("Hub/GiftIcon", old);
    }
    void TearDown() override {
        // The server is stopped before the engine goes down, so no request handler runs during the
        // teardown.
        server.Stop();
        UITest::TearDown();
    }
    static void GiftCenter(const std::string& record) {
        // The old data is dropped before the new record is put in place, and Initialize() then
        // reads that record. This lets one test load several records in turn.
        QLCustomGameDataManager::ResetData();
        Base::TBBase::Instance()->RuntimeCoreData().gameInformationData.customGameData = record;
        GameManager::CustomGameData().Initialize();
    }
    std::string IconRecord(const std::string& path) const {
        // The address comes from server.Url(), so this can be called only once SetUp has started
        // the server. The jump address is the same for each icon.
        return R"({"welfareCenter":{"iconDefaultFlag":false,"iconUrl":")" + server.Url(path) +
               R"(","jumpUrl":"https://gift.quillora.test/welfare"}})";
    }
    // A button with a sprite icon (showing `sprite`, none when empty) and its built-in icon.
    UIWelfareCenter* SpriteButton(const std::string& sprite) {
        auto* root = engine::GameObject::Create("GiftCenter");
        auto* icon = engine::GameObject::Create("Icon");
        icon->transform()->SetParent(root->transform(), false);
        auto* renderer = icon->AddComponent<engine::SpriteRenderer>();
        if (!sprite.empty()) renderer->SetSprite(sprite);
        auto* builtIn = engine::GameObject::Create("Default");
        builtIn->transform()->SetParent(root->transform(), false);
        // The built-in icon starts hidden, so if it is active later, the button switched it on.
        builtIn->SetActive(false);
        auto* button = root->AddComponent<UIWelfareCenter>();
        // The references are set after the component is added, and no frame runs before this
        // helper returns, so the button has both when the test first steps.
        button->_icon = renderer;
        button->_default = builtIn;
        return button;
    }

    // The hub's button, with the built-in icon and a gift-center page, shown and tapped.
    void TapHubButton() {
        // The record asks for the built-in icon, so a tap test starts no download.
        GiftCenter(R"({"welfareCenter":{"iconDefaultFlag":true,"jumpUrl":"https://gift.quillora.test/welfare"}})");
        auto* button = UIWelfareCenter::Create(Canvas(), {0.0f, 0.0f}, {240.0f, 100.0f});
        button->Setup();
        button->ToggleVisual(true, false);
        button->gameObject()->GetComponent<engine::ui::Button>()->Press();
        RunFor(0.5f);
    }

    engine::testing::LoopbackServer server;
};

TEST_F(UIWelfareCenterTest, ARemoteIconTakesTheSizeOfTheSpriteItReplaces) {
    struct Case {
        const char* name;
        std::string sprite;
        float pixelsPerUnit;
    };
    // The old sprite is 100 px at 100 px per unit, so one unit wide. A 200 px picture needs 200 px
    // per unit to stay at 200 / 200 = 1 unit. With no sprite to match, the usual 100 stays.
    for (const auto& c : std::vector<Case>{{"200 px over a 100 px sprite", "Hub/GiftIcon", 200.0f},
                                           {"no sprite yet", "", 100.0f}}) {
        SCOPED_TRACE(c.name);
        GiftCenter(IconRecord("/gift-200.png"));
        auto* button = SpriteButton(c.sprite);
        // The loader's texture, named after the picture's file.
        ASSERT_TRUE(StepUntilRealTime([&] { return button->_icon->sprite().find("/gift-200.png#") != std::string::npos; }));
        // The name is kept now because the button is gone when the cache is asked for it below.
        const std::string texture = button->_icon->sprite();
        EXPECT_FLOAT_EQ(button->_icon->pixelsPerUnit(), c.pixelsPerUnit);
        EXPECT_TRUE(button->_icon->gameObject()->activeSelf());
        EXPECT_FALSE(button->_default->activeSelf());
        if (!c.sprite.empty()) {
            EXPECT_FLOAT_EQ(button->_icon->size().x, 1.0f);  // the old icon's width in units
        }
        // Destroying the button must also release the downloaded texture, or each visit to the hub
        // would leave one more in the cache.
        engine::DestroyImmediate(button->gameObject());
        EXPECT_EQ(engine::TextureCache::Find(texture), nullptr) << "the loader takes its picture away";
    }
}

TEST_F(UIWelfareCenterTest, WithoutARemoteIconTheBuiltInIconShows) {
    struct Case {
        const char* name;
        std::string record;
        bool loads;
    };
    for (const auto& c : std::vector<Case>{
             {"download failed", IconRecord("/missing.png"), true},
             {"the server asks for the built-in icon",
              R"({"welfareCenter":{"iconDefaultFlag":true,"iconUrl":"http://127.0.0.1:1/x.png"}})", false},
         }) {
        SCOPED_TRACE(c.name);
        GiftCenter(c.record);
        auto* button = SpriteButton("Hub/GiftIcon");
        ASSERT_TRUE(StepUntilRealTime([&] { return button->_default->activeSelf(); }));
        // The second record does carry an icon address, but its flag wins: no loader is made and
        // nothing is requested.
        EXPECT_EQ(button->Loader() != nullptr, c.loads);
        EXPECT_EQ(button->_icon->sprite(), "Hub/GiftIcon");
        // After a failed download the sprite object is switched off. With the flag set the button
        // leaves it active, so the two cases end differently even though both show the built-in
        // icon.
        EXPECT_EQ(button->_icon->gameObject()->activeSelf(), !c.loads);
        engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(UIWelfareCenterTest, HiddenInReviewModeAndForOverseasUsersAndItsShowingSendsNoEvent) {
    GiftCenter(R"({"welfareCenter":{"iconDefaultFlag":true}})");
    auto* button = UIWelfareCenter::Create(Canvas(), {0.0f, 0.0f}, {240.0f, 100.0f});
    button->Setup();
    // Held by reference, so each case changes the data that ToggleVisual reads. Setup() ran once,
    // which means visibility is worked out anew on each toggle.
    auto& gameInformation = Base::TBBase::Instance()->RuntimeCoreData().gameInformationData;
    struct Case {
        const char* name;
        bool reviewMode;
        Base::TBBaseCountryCode country;
        bool shown;
    };
    // The visible case comes last, so it also shows that an earlier refusal does not stick.
    for (const auto& c : std::vector<Case>{{"review mode", true, Base::TBBaseCountryCode::CN, false},
                                           {"overseas", false, Base::TBBaseCountryCode::JP, false},
                                           {"at home", false, Base::TBBaseCountryCode::CN, true}}) {
        SCOPED_TRACE(c.name);
        gameInformation.reviewMode = c.reviewMode;
        gameInformation.countryCode = c.country;
        button->ToggleVisual(true, false);
        EXPECT_EQ(button->Shown(), c.shown);
        EXPECT_FALSE(log().Contains("GiftCenterEntranceShow")) << "its showing is told by the hub event";
    }
}

TEST_F(UIWelfareCenterTest, ATapReportsTheEntryAndOpensTheGiftCenterPage) {
    TapHubButton();
    EXPECT_TRUE(log().Contains("LogEvent GiftCenterEntranceClick {"));
    // No child data is set here, and the progress is then reported as 0 instead of holding back
    // the event.
    EXPECT_TRUE(log().Contains("LogEvent GiftCenter_Tap { CharProgress : 0"));
    // The trailing question mark shows that query parameters are appended to the configured
    // address.
    EXPECT_TRUE(log().Contains("open welfare center https://gift.quillora.test/welfare?"));
}

TEST_F(UIWelfareCenterTest, ATapCountsTheLearnedCharactersAsTheCardsEditionDoes) {
    // One lesson of chapter 1 teaching 1 and 2; the radical 20001 and the unlisted 77 are learnt
    // too, but no card counts them.
    LessonConfigsContainer catalogue;
    // The lesson teaches 1, 2 and the radical 20001, so the catalogue holds more than the child
    // has learnt, and the child's data holds more than the catalogue.
    catalogue.lessonConfigs.emplace_back(1, LessonInfo{LessonType::Lesson, 1, {1, 2, 20001}, "BGM_Lesson"},
                                         std::vector<LessonConfigsAction>{}, 1, std::vector<LessonConfigsTask>{}, 0);
    WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
    auto child = std::make_shared<DataManagement::StorageData>();
    child->Character = std::make_shared<DataManagement::CharactersData>();
    // Of the three learnt entries, 1 counts, 20001 is in the lesson but is a radical, and 77 is in
    // no lesson. Character 2 is taught but not learnt. That leaves a progress of 1.
    child->Character->characterDatas = {{1, 500, false, 1}, {20001, 500, false, 1}, {77, 600, false, 1}};
    DataManagement::RuntimeDataManager::StorageData = child;
    // The child's own count is checked first, so a wrong number in the event below points to the
    // reporting and not to the test data.
    ASSERT_EQ(child->Character->GetCharacterProgress(), 1);
    TapHubButton();
    EXPECT_TRUE(log().Contains("LogEvent GiftCenter_Tap { CharProgress : 1")) << log().Dump();
}

}  // namespace
}  // namespace TB::QL::Core
