/*
 * Drives the app's popups from opening to answer. Open hands QLPopupManager a payload and a
 * callback that appends to answers, Shown runs frames until the popup can be looked up, and Settle
 * runs the time a closing popup needs. Only after Settle do the tests check the final answers and
 * that the stack is empty. The answers list grows with each popup, so loops that compare it clear
 * it before the next one opens. Buttons, back key, deep links and destruction are all used to
 * close popups, since the opener must hear about each.
 */
#include <gmock/gmock.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBUpdater/TBUpdater.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundTestSupport.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/Popup/QLUICanvas.h"
#include "app/shell/Popup/QRCodePopup.h"
#include "app/shell/Popup/SyncDataChooseDataPopup.h"
#include "app/shell/Popup/UpdatePopup.h"
#include "app/shell/QLDeepLinker.h"
#include "app/shell/UpdateChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/engine/ui/UITest.h"

namespace TB::QL {
namespace {

using Common::Popup::QLPopupManager;
using Common::Popup::QRCodePopup;
using Core::UpdatePopup;
using GameManagement::Service::SyncDataChooseDataPopup;
using ::testing::ElementsAre;

// The app's own popups on the popup stack, built from their registered templates.
class AppPopupsTest : public engine::ui::test::UITest {
protected:
    // Registration has to come before the first ShowPopup, which builds popups from these
    // templates.
    void SetUp() override {
        UITest::SetUp();
        Common::Popup::QLPopupTemplates::Register();
    }

    // The payload travels as std::any, so the compiler does not check it against T: the caller
    // must pass the popup's own data type, such as QRCodePopup::Data for QRCodePopup. The callback
    // records false as well as true, so the length of answers tells how often the opener was
    // called.
    template <class T>
    void Open(std::any param, std::optional<int> depth = {}) {
        QLPopupManager::ShowPopup<T>(std::move(param),
                                     std::function<void(bool)>([this](bool confirm) { answers.push_back(confirm); }), depth);
    }
    // Runs one second so the popup is up before the lookup. The result can be null, so callers
    // assert it before use.
    template <class T>
    T* Shown() {
        RunFor(1.0f);
        return QLPopupManager::GetPopup<T>();
    }
    void Settle() { RunFor(1.5f); }
    // The short run lets the key be handled, so two calls in a row count as two separate presses.
    void PressBack() {
        engine::Input::InjectBackKey();
        RunFor(0.1f);
    }
    static void DeepLink() {
        // Iterates over a copy, because a handler that closes its popup also takes itself off the
        // list while the loop is running.
        const auto handlers = QLDeepLinker::Handlers();
        for (const auto& handler : handlers) handler();
    }

    // The fields are filled by position, so reordering UpdatePopupData could swap the texts here
    // without a compile error.
    static UpdatePopup::UpdatePopupData Update(std::string message, bool required = false) {
        return {"发现新版本", std::move(message), "马上更新", "以后再说", required};
    }

    std::vector<bool> answers;
};

enum class Close { Confirm, Cancel, BackKey, DeepLink, Destroyed };

// The switch has no default, so a compiler can warn when a new way of closing lacks a name. The
// return after it covers values outside the enum.
const char* Name(Close close) {
    switch (close) {
        case Close::Confirm: return "confirm";
        case Close::Cancel: return "cancel";
        case Close::BackKey: return "back key";
        case Close::DeepLink: return "deep link";
        case Close::Destroyed: return "destroyed";
    }
    return "";
}

// However each popup closes, its opener hears exactly once, and only confirm answers true;
// nothing of the popup is left on screen, and no input stays blocked.
TEST_F(AppPopupsTest, EachPopupIsAnsweredOnceWhicheverWayItCloses) {
    // The popup's type is a template argument and cannot be kept in a list, so each case wraps it
    // in two functions. The lookup returns the common base, which holds the buttons the test
    // presses.
    struct Case {
        const char* popup;
        std::function<void()> open;
        std::function<Common::Popup::QLPopupBase*()> find;
    };
    const std::vector<Case> popups = {
        {"UpdatePopup", [this] { Open<UpdatePopup>(Update("更好的版本")); }, [] { return QLPopupManager::GetPopup<UpdatePopup>(); }},
        {"QRCodePopup", [this] { Open<QRCodePopup>(QRCodePopup::Data{"https://cards.example/?char=永", false}); },
         [] { return QLPopupManager::GetPopup<QRCodePopup>(); }},
    };
    for (const auto& popup : popups) {
        for (const Close close : {Close::Confirm, Close::Cancel, Close::BackKey, Close::DeepLink, Close::Destroyed}) {
            SCOPED_TRACE(std::string(popup.popup) + " by " + Name(close));
            answers.clear();
            popup.open();
            RunFor(1.0f);
            auto* shown = popup.find();
            ASSERT_NE(shown, nullptr);
            switch (close) {
                // Pressed twice on purpose: the second press reaches a popup that is already
                // closing and must not add another answer. The back key below is doubled for the
                // same reason.
                case Close::Confirm: shown->confirmButton->Press(); shown->confirmButton->Press(); break;
                case Close::Cancel: shown->cancelButton->Press(); break;
                case Close::BackKey: PressBack(); PressBack(); break;
                case Close::DeepLink: DeepLink(); break;
                // Destroying the object goes past the buttons and keys altogether, yet the opener
                // must still be told false.
                case Close::Destroyed: engine::Destroy(shown->gameObject()); break;
            }
            Settle();
            // Matches a list of exactly one element: true for Confirm, false for the other four
            // ways. A missing or a repeated answer fails as well as a wrong one.
            EXPECT_THAT(answers, ElementsAre(close == Close::Confirm));
            EXPECT_FALSE(QLPopupManager::IsShowing());
            // A handler left behind would be called by the next deep link, when its popup is
            // already gone.
            EXPECT_TRUE(QLDeepLinker::Handlers().empty());
        }
    }
}

// The progress choice answers only from its confirm page, true for the local progress; its
// cancel and the back key step back from there. On the main page the back key and a deep link
// answer false, as every popup's dismissal does.
TEST_F(AppPopupsTest, TheProgressChoiceAnswersOnceFromItsConfirmPageOrWhenDismissed) {
    // Local progress first, chapter 3 level 12, then the server's, chapter 2 level 7.
    const SyncDataChooseDataPopup::Data data{3, 12, 2, 7};
    // The two buttons change meaning with the page. On the main page confirmButton picks the local
    // progress and cancelButton the server's; on the confirm page they confirm and step back. So
    // confirm, confirm answers true, while cancel, confirm answers false.
    const struct {
        const char* way;
        std::function<void(SyncDataChooseDataPopup&)> act;
        std::vector<bool> expected;
    } cases[] = {
        {"local, confirmed", [](SyncDataChooseDataPopup& p) { p.confirmButton->Press(); p.confirmButton->Press(); }, {true}},
        {"server, confirmed", [](SyncDataChooseDataPopup& p) { p.cancelButton->Press(); p.confirmButton->Press(); }, {false}},
        {"local, stepped back, then server",
         [](SyncDataChooseDataPopup& p) {
             // Picks local, steps back, picks the server, confirms. The third press is a choice
             // and not a second step back, because the page has changed in between.
             p.confirmButton->Press();
             p.cancelButton->Press();
             p.cancelButton->Press();
             p.confirmButton->Press();
         },
         {false}},
        {"back key from the confirm page, then on the main page",
         [this](SyncDataChooseDataPopup& p) {
             p.confirmButton->Press();
             PressBack();
             // Checked between the two key presses, since the final list could not tell whether
             // the first press had already answered.
             EXPECT_FALSE(p.IsConfirmPage());
             EXPECT_TRUE(answers.empty());
             PressBack();
         },
         {false}},
        {"deep link on the confirm page", [](SyncDataChooseDataPopup& p) { p.confirmButton->Press(); DeepLink(); }, {false}},
        {"destroyed", [](SyncDataChooseDataPopup& p) { engine::Destroy(p.gameObject()); }, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        answers.clear();
        Open<SyncDataChooseDataPopup>(data);
        auto* popup = Shown<SyncDataChooseDataPopup>();
        ASSERT_NE(popup, nullptr);
        c.act(*popup);
        Settle();
        EXPECT_EQ(answers, c.expected);
        EXPECT_FALSE(QLPopupManager::IsShowing());
    }
}

TEST_F(AppPopupsTest, TheProgressChoiceShowsBothSidesAndNamesTheChosenOneOnItsConfirmPage) {
    Open<SyncDataChooseDataPopup>(SyncDataChooseDataPopup::Data{3, 12, 2, 7});
    auto* popup = Shown<SyncDataChooseDataPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localChapterText->text(), "第3章");
    EXPECT_EQ(popup->localIndexText->text(), "第12关");
    EXPECT_EQ(popup->serverChapterText->text(), "第2章");
    EXPECT_EQ(popup->serverIndexText->text(), "第7关");
    EXPECT_TRUE(popup->mainPage->activeSelf());
    EXPECT_FALSE(popup->confirmPage->activeSelf());
    EXPECT_EQ(popup->leftButtonText->text(), "回退进度");
    EXPECT_EQ(popup->rightButtonText->text(), "继续学习");
    EXPECT_EQ(popup->transform()->localScale().x, 1.0f) << "a landscape screen shows it at full size";

    // The question must name chapter 2 level 7, which shows that the choice made on the main page
    // is carried to the confirm page.
    popup->cancelButton->Press();  // the server's progress
    EXPECT_TRUE(popup->confirmPage->activeSelf());
    EXPECT_FALSE(popup->mainPage->activeSelf());
    EXPECT_EQ(popup->confirmText->text(), "确定从第2章第7关继续学习吗？");
    EXPECT_EQ(popup->leftButtonText->text(), "取消");
    EXPECT_EQ(popup->rightButtonText->text(), "确定");
    // Back to the main page first; pressed directly, confirmButton would have accepted the
    // server's progress.
    popup->cancelButton->Press();
    popup->confirmButton->Press();  // the local progress
    EXPECT_EQ(popup->confirmText->text(), "确定从第3章第12关继续学习吗？");
    // Choosing a side twice and stepping back once has told the opener nothing yet.
    EXPECT_TRUE(answers.empty());

    // On a narrow screen it shrinks with the screen's ratio, never below 0.3.
    popup->confirmButton->Press();
    // The first popup has to be gone before the resolution changes, so the scale is read from
    // popups opened on the narrow screen.
    Settle();
    // The scale is width / height / 1.1. For 1080 x 1920 that is 0.5625 / 1.1, about 0.511; for
    // 400 x 2000 it is 0.2 / 1.1, about 0.18, which is raised to 0.3.
    for (const auto& [width, height, scale] : {std::tuple{1080, 1920, 1080.0f / 1920.0f / 1.1f}, std::tuple{400, 2000, 0.3f}}) {
        engine::Screen::SetResolution(width, height);
        Open<SyncDataChooseDataPopup>(SyncDataChooseDataPopup::Data{});
        auto* narrow = Shown<SyncDataChooseDataPopup>();
        ASSERT_NE(narrow, nullptr);
        EXPECT_NEAR(narrow->transform()->localScale().x, scale, 1e-5f) << width << "x" << height;
        // The popup is still on its main page, so one back key closes it and the next round looks
        // up its own popup.
        PressBack();
        Settle();
    }
}

TEST_F(AppPopupsTest, AnUpdateMessageIsCutIntoStarredParagraphsOf22Characters) {
    // Each of these characters takes three bytes in UTF-8, so 22 characters are 66 bytes. The
    // substr calls below cut the text into 22, 22 and 6 characters.
    const std::string fifty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    const struct {
        const char* what;
        // Paragraphs are parted by two characters, a backslash and an n, not by a newline. Empty
        // paragraphs are dropped, but a wholly empty text still gives one blank line.
        std::string text;
        std::vector<std::string> lines;
        // Only the first line of a paragraph has its star on; lines it wraps onto do not, nor does
        // the blank line of an empty text.
        std::vector<bool> stars;
        // The text moves left by 30 (660 / 22) for each character of its longest line: "Faster"
        // gives -180, a full line -660. The wide character would bring its line to 23, so it moves
        // down whole and the longest line stays 21, giving -630.
        float shift;
    } cases[] = {
        {"two words joined by a backslash and n", "Faster\\nSafer", {"Faster", "Safer"}, {true, true}, -660.0f * 6 / 22},
        {"a 50-character paragraph", fifty, {fifty.substr(0, 66), fifty.substr(66, 66), fifty.substr(132)}, {true, false, false}, -660.0f},
        {"11 characters", "一二三四五六七八九十一", {"一二三四五六七八九十一"}, {true}, -330.0f},
        {"empty paragraphs", "\\n\\nA\\n", {"A"}, {true}, -30.0f},
        // A character beyond the basic plane counts two and is never split.
        {"a wide character at the end of a line", std::string(21, 'a') + "\U0001F600b", {std::string(21, 'a'), "\U0001F600b"}, {true, false}, -630.0f},
        {"nothing", "", {""}, {false}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        Open<UpdatePopup>(Update(c.text));
        auto* popup = Shown<UpdatePopup>();
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> texts;
        std::vector<bool> stars;
        for (const auto& line : popup->Lines()) {
            ASSERT_TRUE(line);
            EXPECT_EQ(line->transform()->parent(), popup->mainText.get());
            texts.push_back(line->text());
            // Each line carries a star object that is switched on or off, so Find is expected to
            // succeed for unstarred lines too.
            stars.push_back(line->transform()->Find(UpdatePopup::StarName)->gameObject()->activeSelf());
        }
        EXPECT_EQ(texts, c.lines);
        EXPECT_EQ(stars, c.stars);
        // Counts the children as well, so an object left under mainText that Lines() does not
        // report would be noticed.
        EXPECT_EQ(popup->mainText->childCount(), static_cast<int>(c.lines.size()));
        EXPECT_NEAR(popup->mainText->anchoredPosition().x, c.shift, 1e-3f);
        PressBack();
        Settle();
        EXPECT_THAT(answers, ElementsAre(false));
    }
}

// The checker shows the backend's game-customisable alert in the app's popup at depth 80; a
// required update has no cancel button, and its confirm goes on to the store (behind the gate).
TEST_F(AppPopupsTest, TheUpdateCheckerShowsTheBackendsAlertInTheAppsPopup) {
    // CheckForUpdates is given no updater, so one must exist and hold the backend's data before
    // the call.
    auto* updater = engine::GameObject::Create("TBUpdater")->AddComponent<Updater::TBUpdater>();
    updater->Initialize();
    // Inside the raw string the JSON holds an escaped backslash, so the parsed message contains a
    // backslash and an n, the separator the popup cuts at.
    updater->HandleOnReceiveData(
        R"({"gameCustomisable":{"title":"New","message":"Better\\nFaster","buttonOkay":"Update","buttonCancel":"Later",)"
        R"("isRequired":true,"appStoreUrl":"https://store.example/app"}})");
    int closed = 0;
    Core::UpdateChecker::CheckForUpdates([&] { ++closed; });
    EXPECT_TRUE(Core::UpdateChecker::IsOnScreen());
    auto* popup = Shown<UpdatePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Common::Popup::QLUICanvas::instance()->CameraDepth(), 80.0f);
    EXPECT_EQ(popup->titleText->text(), "New");
    EXPECT_EQ(popup->confirmButtonText->text(), "Update");
    // An ASSERT, because the next line indexes the second entry.
    ASSERT_EQ(popup->Lines().size(), 2u);
    EXPECT_EQ(popup->Lines()[1]->text(), "Faster");
    EXPECT_FALSE(popup->cancelButtonObject->activeSelf());
    // The callback must wait for the popup to close; merely showing the alert does not count.
    EXPECT_EQ(closed, 0);
    popup->confirmButton->Press();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Core::UpdateChecker::IsOnScreen());
    // closed only tells that the alert is gone; the log line shows that the okay tap was handled.
    EXPECT_TRUE(log().Contains("Okay button tapped."));
}

TEST_F(AppPopupsTest, TheQRCodePopupShowsItsTextsCodeAndVoiceAndDropsThePictureWithItself) {
    // The player is in place before the popup opens, because the hint is expected to be playing by
    // the time Shown returns.
    auto* player = TBCommon::testing::MakePlayer({{TBCommon::testing::Info(QRCodePopup::HintVO, {2.0f})}}, "Hub");
    player->gameObject()->AddComponent<Common::GeneralSoundPlayer>();
    Open<QRCodePopup>(QRCodePopup::Data{"https://cards.example/?char=永", true});
    auto* popup = Shown<QRCodePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Common::GeneralSoundPlayer::IsPlaying(QRCodePopup::HintVO));
    // Copied, because the name is looked up again after the popup has been closed.
    const std::string picture = popup->PictureName();
    ASSERT_FALSE(picture.empty());
    // The image refers to its texture by name, and the texture itself is found in TextureCache
    // under that name.
    EXPECT_EQ(popup->image->texture(), picture);
    const auto texture = engine::TextureCache::Find(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), QRCodePopup::QRCodeTextureSize);
    EXPECT_EQ(texture->height(), QRCodePopup::QRCodeTextureSize);
    popup->confirmButton->Press();
    Settle();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(engine::TextureCache::Find(picture), nullptr) << "the code's picture went with its popup";

    // A text that cannot be drawn leaves the picture out; the popup still answers.
    answers.clear();
    // An empty text gives the generator nothing to encode, so an error is logged and the picture
    // name stays empty.
    Open<QRCodePopup>(QRCodePopup::Data{"", false});
    auto* blank = Shown<QRCodePopup>();
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->PictureName().empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "QRCodeGenerator: there is no text to encode"));
    blank->cancelButton->Press();
    Settle();
    EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace TB::QL
