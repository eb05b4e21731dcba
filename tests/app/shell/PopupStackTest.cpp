/*
 * Opens popups on the shared canvas and follows them from show to answer, checking what an open
 * popup takes (input, audio, back key, deep links, camera depth) and that all of it is given back.
 * Open labels each popup's answer and appends it to one list, so the list shows who answered, with
 * what and in which order. Animated popups answer only after their hide animation, so the tests
 * press a control, let time run with Settle, and then read the list. The second fixture repeats
 * this for the auto-fit popup, whose closing routes are more varied.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/data/InstallationAudioBlocker.h"
#include "app/core/InputBlocker.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/Popup/ChangeProgressPopup.h"
#include "app/shell/Popup/EncouragePopup.h"
#include "app/shell/Popup/MessageConfirmNormalPopup.h"
#include "app/shell/Popup/OperationAskPopup.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/Popup/QLUICanvas.h"
#include "app/shell/Popup/QLWindowBase.h"
#include "app/shell/Popup/ResumeWindowPopup.h"
#include "app/shell/QLDeepLinker.h"
#include "app/studycenter/LessonStartPointCard.h"
#include "../studycenter/StudyCenterScreenFiles.h"
#include "engine/core/Camera.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "platform/engine/ui/UITest.h"

using namespace TB::QL::Common::Popup;
using Quillora::Popup::QLAutoFitPopup;
using TB::QL::Core::InputBlocker;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Message = QLMessagePopupBase::MessagePopupProxyParam;
using Cancel = QLMessagePopupBase::CancelButtonType;

// A window that closes itself with a "closed" answer.
class TestWindow : public QLWindowBase, public IOneInstancePopup {
public:
    // The answer is only stored here; DoCloseWindowLogic gives it when the window closes, and a
    // window without an opener stays silent.
    void DoLogic(std::function<void(bool)> answer) override { _answer = std::move(answer); }

protected:
    void DoCloseWindowLogic() override {
        if (_answer) _answer(false);
    }

private:
    std::function<void(bool)> _answer;
};

// A plain animated popup: confirm answers true, cancel false.
class TestPlainPopup : public QLPopupBase {
public:
    // The Move kind slides into place, which gives the deep link test a stretch of time in which
    // the popup is open but has not yet appeared.
    QLPopupType PopupType() const override { return QLPopupType::Move; }
    void DoLogic(std::function<void(bool)> answer) override { _answer = std::move(answer); }

protected:
    void OnConfirmButtonTap() override {
        if (_answer) _answer(true);
    }
    void OnCancelButtonTap() override {
        if (_answer) _answer(false);
    }

private:
    std::function<void(bool)> _answer;
};

class PopupStackTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        QLPopupTemplates::Register();
        TB::QL::LessonStartPointCard::RegisterTemplates();
        TB::QL::testing::WriteStudyCenterScreens(contentPath());
        // ShowPopup is given only a type, so the popup must be found through a registered prefab.
        // Both test popups are registered under QLPopup/ followed by their class name, and must be
        // before the first Open.
        engine::Resources::RegisterPrefab("QLPopup/TestPlainPopup", [](engine::Transform* parent) {
            auto* go = engine::GameObject::CreateUI("TestPlainPopup", parent);
            go->AddComponent<TestPlainPopup>();
            return go;
        });
        engine::Resources::RegisterPrefab("QLPopup/TestWindow", [](engine::Transform* parent) {
            auto* go = engine::GameObject::CreateUI("TestWindow", parent);
            go->AddComponent<TestWindow>();
            return go;
        });
    }

    template <class T>
    void Open(const std::string& name, std::any param, std::optional<int> depth = {}) {
        // The name is captured by value because the answer arrives long after Open has returned. A
        // confirm on "ask" is recorded as "ask: yes", anything else as "ask: no". Without a depth
        // the popup asks for no camera depth of its own.
        QLPopupManager::ShowPopup<T>(std::move(param), std::function<void(bool)>([this, name](bool confirm) {
                                         answers.push_back(name + (confirm ? ": yes" : ": no"));
                                     }),
                                     depth);
    }
    // The default of one second outlasts the show and hide animations of the popups that are
    // settled with it, so a popup asked to close has answered by then.
    void Settle(float seconds = 1.0f) { RunFor(seconds); }
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        // Long enough for the key to be handled but shorter than the hide animation, so a test can
        // still see that no answer has come yet.
        RunFor(0.1f);
    }
    static QLUICanvas* Canvas() { return QLUICanvas::instance(); }
    static void Press(engine::Ref<engine::ui::Button>& button) { button->Press(); }

    std::vector<std::string> answers;
};

TEST_F(PopupStackTest, PopupsStackBlockInputTakeTheBackKeyAndAnswerOnceHidden) {
    Open<OperationAskPopup>("ask", Message("解绑？", "解绑后需要重新绑定", "确定", "取消", Cancel::Text));
    Open<MessageConfirmNormalPopup>("notice", Message("已解绑", "", "好的", "", Cancel::None));
    // Both popups count as open although only the newer one is on top, and each holds its own
    // audio block, hence 2 below.
    EXPECT_EQ(QLPopupManager::OpenCount(), 2);
    EXPECT_FALSE(InputBlocker::AllowTap());
    EXPECT_FALSE(InputBlocker::AllowSwap());
    EXPECT_EQ(TB::QL::InstallationAudioBlocker::Instance().Count(), 2);
    ASSERT_NE(Canvas(), nullptr);
    EXPECT_TRUE(Canvas()->gameObject()->activeSelf());
    EXPECT_EQ(Canvas()->PlacedCount(), 2);
    auto* notice = QLPopupManager::GetPopup<MessageConfirmNormalPopup>();
    auto* ask = QLPopupManager::GetPopup<OperationAskPopup>();
    ASSERT_TRUE(notice && ask);
    EXPECT_EQ(notice->_mainMessage->text(), "已解绑");
    // The cover lies right below the newest popup.
    EXPECT_EQ(Canvas()->_screenCover->transform()->GetSiblingIndex() + 1, notice->transform()->GetSiblingIndex());
    EXPECT_GT(ask->transform()->GetSiblingIndex(), -1);
    Settle();

    // No cancel control on the notice, and its confirm button centred; the back key still answers
    // false, and only the top popup hears it.
    EXPECT_FALSE(notice->cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(notice->_leftTopCancelButton->gameObject()->activeSelf());
    EXPECT_EQ(notice->confirmButton->rectTransform()->anchoredPosition().x, 0.0f);
    PressBack();
    EXPECT_THAT(answers, IsEmpty());  // the hide takes 0.3 s
    // Once the rest of the hide has run, only the notice has answered; the popup beneath did not
    // react to the same key press.
    Settle();
    EXPECT_THAT(answers, ElementsAre("notice: no"));
    EXPECT_FALSE(QLPopupManager::IsPopupOnScreen<MessageConfirmNormalPopup>());

    EXPECT_TRUE(ask->cancelButton->gameObject()->activeSelf());
    ask->confirmButton->Press();
    // The second press lands while the popup is already hiding and must not add another answer.
    ask->confirmButton->Press();
    Settle();
    EXPECT_THAT(answers, ElementsAre("notice: no", "ask: yes"));
    EXPECT_FALSE(QLPopupManager::IsShowing());
    EXPECT_TRUE(InputBlocker::AllowTap());
    // Every block taken on opening must be released by now, or taps and sounds would stay blocked
    // with no popup on screen.
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
    EXPECT_EQ(TB::QL::InstallationAudioBlocker::Instance().Count(), 0);
    EXPECT_TRUE(TB::QL::Common::MobileKeyboardManager::Instance()->Listeners().empty());
    EXPECT_FALSE(Canvas()->gameObject()->activeSelf());
    EXPECT_EQ(engine::GameObject::Find("OperationAskPopup(Clone)"), nullptr);
}

TEST_F(PopupStackTest, ASecondPopupOfAOneInstanceTypeIsRefusedAndItsOpenerAnswered) {
    Open<TestWindow>("first", {});
    // The refused opener still gets its false answer, and at once, so it is not left waiting. The
    // depth of 100 it asked for must not reach the canvas either, as the check below shows.
    Open<TestWindow>("second", {}, 100);
    EXPECT_EQ(QLPopupManager::OpenCount(), 1);
    EXPECT_THAT(answers, ElementsAre("second: no"));
    EXPECT_EQ(Canvas()->CameraDepth(), QLPopupTemplates::CanvasCameraDepth);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "a TestWindow is open already"));
    // A window closes without a hide animation, so its answer is there without any Settle.
    QLPopupManager::GetPopup<TestWindow>()->DoAndroidBackButtonLogic();
    EXPECT_THAT(answers, ElementsAre("second: no", "first: no"));
    EXPECT_FALSE(QLPopupManager::IsShowing());
}

TEST_F(PopupStackTest, EveryPopupsCameraDepthHoldsUntilItClosesAndIsThenGivenBack) {
    Open<OperationAskPopup>("under", Message("a", "", "ok", "", Cancel::None), 100);
    Open<MessageConfirmNormalPopup>("plain", Message("b", "", "ok", "", Cancel::None));
    // The newest popup that asked for a depth decides: with 100, none and 80 stacked in that order
    // the canvas uses 80, not the highest value. When "over" closes the depth falls back to 100,
    // past "plain", which asked for none.
    Open<EncouragePopup>("over", Message("c", "", "ok", "", Cancel::None), 80);
    EXPECT_EQ(Canvas()->CameraDepth(), 80.0f);
    Settle();
    QLPopupManager::GetPopup<EncouragePopup>()->confirmButton->Press();
    Settle();
    EXPECT_EQ(Canvas()->CameraDepth(), 100.0f);
    // Hiding by type counts as a refusal for the opener. The opener is answered first and the hide
    // callback runs after it, which gives "plain: no" before "hidden".
    QLPopupManager::HidePopup<MessageConfirmNormalPopup>([this] { answers.push_back("hidden"); });
    Settle();
    // Closing a popup that set no depth must leave the depth of the one below untouched.
    EXPECT_EQ(Canvas()->CameraDepth(), 100.0f);
    QLPopupManager::GetPopup<OperationAskPopup>()->confirmButton->Press();
    Settle();
    EXPECT_EQ(Canvas()->CameraDepth(), QLPopupTemplates::CanvasCameraDepth);
    EXPECT_THAT(answers, ElementsAre("over: yes", "plain: no", "hidden", "under: yes"));
    bool calledAtOnce = false;
    // With no such popup open there is nothing to wait for, so the callback runs before the call
    // returns.
    QLPopupManager::HidePopup<OperationAskPopup>([&calledAtOnce] { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce);
}

TEST_F(PopupStackTest, TwoPopupsOfOneTypeAnswerTheirOwnOpeners) {
    Open<OperationAskPopup>("lower", Message("1", "", "ok", "no", Cancel::Text));
    Open<OperationAskPopup>("upper", Message("2", "", "ok", "no", Cancel::Text));
    Settle();
    // GetPopup takes only a type, which cannot tell two popups of one class apart, so the upper
    // one is picked from the scene objects. The text check below makes sure that the last one
    // found really is the upper.
    auto* upper = dynamic_cast<OperationAskPopup*>(engine::GameObject::FindObjectsOfType<OperationAskPopup>().back());
    ASSERT_NE(upper, nullptr);
    ASSERT_EQ(upper->_mainMessage->text(), "2");
    upper->cancelButton->Press();
    Settle();
    EXPECT_THAT(answers, ElementsAre("upper: no"));
    ASSERT_EQ(QLPopupManager::OpenCount(), 1);
    // The popup left over is the lower one, so the cancel went to the popup whose button was
    // pressed and not to the first of its type.
    EXPECT_EQ(QLPopupManager::GetPopup<OperationAskPopup>()->_mainMessage->text(), "1");
}

TEST_F(PopupStackTest, ADeepLinkClosesAPopupRightAfterItHasAppeared) {
    auto closeByDeepLink = [] {
        // The list is copied before the calls because a closing popup takes its handler out of the
        // registered ones, which would disturb a loop over the live list.
        const auto handlers = TB::QL::QLDeepLinker::Handlers();
        for (const auto& handler : handlers) handler();
    };
    Open<TestPlainPopup>("plain", {});
    // One frame is enough for the popup to register its deep link handler, far less than its show
    // animation needs.
    Step();
    ASSERT_EQ(TB::QL::QLDeepLinker::Handlers().size(), 1u);
    // The request comes in the middle of the show. It must be remembered and not lost, yet it may
    // not cut the animation short.
    closeByDeepLink();
    auto* popup = QLPopupManager::GetPopup<TestPlainPopup>();
    RunFor(0.6f);
    // Still dropping in: the answer waits until it has appeared.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_NE(popup->GetComponent<engine::RectTransform>()->anchoredPosition().y, 0.0f);
    // Time for the rest of the show and then the whole hide, so longer than the usual second.
    Settle(2.0f);
    EXPECT_THAT(answers, ElementsAre("plain: no"));
    EXPECT_TRUE(TB::QL::QLDeepLinker::Handlers().empty());

    // A mask popup that has appeared closes at once.
    Open<ResumeWindowPopup>("resume", {});
    Settle();
    closeByDeepLink();
    Settle();
    EXPECT_THAT(answers, ElementsAre("plain: no", "resume: no"));
}

TEST_F(PopupStackTest, HideAllLeavesThePopupsListedAndTheBackKeyRouted) {
    Open<ResumeWindowPopup>("resume", {});
    Settle();
    QLPopupManager::HideAll();
    Settle();
    // HideAll takes the popup off screen and frees input, but it neither answers the opener nor
    // removes the popup from the stack. The back key therefore still reaches it and brings the one
    // answer.
    EXPECT_TRUE(QLPopupManager::IsShowing());
    EXPECT_TRUE(InputBlocker::AllowTap());
    PressBack();
    Settle();
    EXPECT_THAT(answers, ElementsAre("resume: no"));
}

TEST_F(PopupStackTest, APopupDestroyedOutsideTheStackLeavesItAndItsOpenerHears) {
    Open<ResumeWindowPopup>("resume", {}, 100);
    Settle();
    // Destroy takes effect only as frames run, hence the step. The popup goes without its hide
    // animation, so the stack itself has to answer the opener and give back the input block and
    // the depth of 100.
    engine::Destroy(QLPopupManager::GetPopup<ResumeWindowPopup>()->gameObject());
    Step();
    EXPECT_THAT(answers, ElementsAre("resume: no"));
    EXPECT_FALSE(QLPopupManager::IsShowing());
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
    EXPECT_EQ(Canvas()->CameraDepth(), QLPopupTemplates::CanvasCameraDepth);
}

TEST_F(PopupStackTest, AMaskPopupThatAppearsAtOnceStillFadesItsMaskIn) {
    Open<ResumeWindowPopup>("resume", {});
    auto* popup = QLPopupManager::GetPopup<ResumeWindowPopup>();
    // Checked before any frame has run: the content must start at zero scale, or it would flash at
    // full size before growing.
    EXPECT_EQ(popup->_popupContent->localScale(), engine::Vector3::zero());
    RunFor(0.25f);
    // Scale kind: the content is still growing, the mask half way.
    EXPECT_GT(popup->_popupMask->color().a, 0.2f);
    EXPECT_LT(popup->_popupMask->color().a, 0.6f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(popup->_popupMask->color().a, 0.75f);
    EXPECT_EQ(popup->_popupContent->localScale(), engine::Vector3::one());
    EXPECT_EQ(Canvas()->CoverAlpha(), 0.0f);  // the canvas's cover stays out of a mask popup
}

TEST_F(PopupStackTest, TheStartPointPopupNamesTheLessonToJumpTo) {
    struct Case {
        TB::QL::LessonType type;
        int index;
        std::string title;
        bool jumpCard;
    };
    // The title depends on the lesson type: index 3 of a plain lesson reads 第3关, and index 2 of a
    // comprehensive one reads 拓展关2. A challenge gets neither a name nor a jump card, so its title
    // closes up around the gap and index 5 appears nowhere.
    for (const Case& c : {Case{TB::QL::LessonType::Lesson, 3, "您即将跳转至第3关开始学习", true},
                          Case{TB::QL::LessonType::LessonModularized, 12, "您即将跳转至第12关开始学习", true},
                          Case{TB::QL::LessonType::ComprehensiveModularized, 2, "您即将跳转至拓展关2开始学习", true},
                          Case{TB::QL::LessonType::Challenge, 5, "您即将跳转至开始学习", false}}) {
        ChangeProgressPopup::ChangeProgressPopupParams params;
        params.CurrentCardLessonConfigs.ID = 1;
        // Different ids for the two cards, so the check for 9 below proves that the jump card was
        // built from the jump configuration and not from the current one.
        params.JumpCardLessonConfigs.ID = 9;
        params.JumpCardLessonConfigs.MyLessonInfo.MyLessonType = c.type;
        params.JumpCardLessonConfigs.MyLessonInfo.LessonIndex = c.index;
        Open<ChangeProgressPopup>("change", params);
        auto* popup = QLPopupManager::GetPopup<ChangeProgressPopup>();
        EXPECT_EQ(popup->_title->text(), c.title);
        auto* current = popup->_currentCardTransform->GetComponentInChildren<TB::QL::LessonStartPointCard>();
        ASSERT_NE(current, nullptr);
        EXPECT_TRUE(current->ShowsTips());
        EXPECT_EQ(current->transform()->localScale(), engine::Vector3(0.7f, 0.7f, 0.7f));
        auto* jump = popup->_jumpCardTransform->GetComponentInChildren<TB::QL::LessonStartPointCard>();
        EXPECT_EQ(jump != nullptr, c.jumpCard);
        if (jump) {
            EXPECT_EQ(jump->LessonId(), 9);
        }
        // The popup must have appeared before the press and be gone before the next round, since
        // GetPopup looks it up by type again.
        Settle();
        popup->confirmButton->Press();
        Settle();
    }
    // A parameter of the wrong type must not keep the popup from opening, and it can still be
    // cancelled so that its opener hears.
    Open<ChangeProgressPopup>("wrong", std::string("not the params"));
    Settle();
    QLPopupManager::GetPopup<ChangeProgressPopup>()->cancelButton->Press();
    Settle();
    EXPECT_THAT(answers, ElementsAre("change: yes", "change: yes", "change: yes", "change: yes", "wrong: no"));
}

class AutoFitPopupTest : public PopupStackTest {
protected:
    QLAutoFitPopup* OpenAutoFit(const QLAutoFitPopup::QLAutoFitPopupConfiguration& configuration,
                                std::optional<int> depth = {}) {
        Open<QLAutoFitPopup>("autofit", configuration, depth);
        // The pointer is good only until this popup closes; tests that open several fetch a new
        // one each time.
        return QLPopupManager::GetPopup<QLAutoFitPopup>();
    }
    void ExpectClosedWith(const char* answer) {
        Settle();
        // The list must hold exactly this one answer, which also catches a second one. A test that
        // closes several popups therefore has to clear the list in between.
        EXPECT_THAT(answers, ElementsAre(answer));
        EXPECT_FALSE(QLPopupManager::IsShowing());
        EXPECT_EQ(InputBlocker::BlockerCount(), 0);
        EXPECT_EQ(TB::QL::InstallationAudioBlocker::Instance().Count(), 0);
        EXPECT_EQ(Canvas()->CameraDepth(), QLPopupTemplates::CanvasCameraDepth);
    }
    using Config = QLAutoFitPopup::QLAutoFitPopupConfiguration;
    using Header = QLAutoFitPopup::HeaderImage;
};

TEST_F(AutoFitPopupTest, TheButtonsAnswerOnceAndOnlyAfterTheShowAnimation) {
    auto* popup = OpenAutoFit(Config("要下载吗？", "下载", "以后", Header::Nubo_Happy, false, true));
    EXPECT_TRUE(popup->_leftButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->_leftButtonText->text(), "以后");
    // Presses on the right button and the mask during the show are dropped, not saved for later: a
    // saved right press would end in "yes", while the test ends in "no".
    popup->_rightButton->Press();
    popup->_maskButton->Press();
    Step();
    EXPECT_THAT(answers, IsEmpty());
    Settle();
    // The left button answers false and the right one true. Only the first press counts, so the
    // right press straight after it changes nothing.
    popup->_leftButton->Press();
    popup->_rightButton->Press();
    ExpectClosedWith("autofit: no");
}

TEST_F(AutoFitPopupTest, CancelMaskBackKeyAndDeepLinkEachCloseWithOneFalseAnswerAndGiveEverythingBack) {
    struct Case {
        const char* name;
        std::function<void(QLAutoFitPopup*)> close;
    };
    const std::vector<Case> cases = {
        {"cancel button", [](QLAutoFitPopup* popup) { popup->cancelButton->Press(); }},
        {"mask", [](QLAutoFitPopup* popup) { popup->_maskButton->Press(); }},
        {"back key", [](QLAutoFitPopup*) { engine::Input::InjectKeyPress(engine::KeyCode::Escape); }},
        {"deep link", [](QLAutoFitPopup*) {
             const auto handlers = TB::QL::QLDeepLinker::Handlers();
             for (const auto& handler : handlers) handler();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // The depth of 100 is asked for so that returning to the default afterwards is a real
        // change that can be checked in every round.
        auto* popup = OpenAutoFit(Config("网络离线", "确定", "取消", Header::Nubo_Annoyed, true, true), 100);
        Settle();
        EXPECT_EQ(Canvas()->CameraDepth(), 100.0f);
        c.close(popup);
        ExpectClosedWith("autofit: no");
    }
}

TEST_F(AutoFitPopupTest, ACancelDuringTheShowClosesItOnceItHasAppeared) {
    auto* popup = OpenAutoFit(Config("一个按钮", "确定", true, Header::None));
    EXPECT_FALSE(popup->_leftButton->gameObject()->activeSelf());
    // Unlike the right button and the mask, the cancel button is remembered when pressed during
    // the show. The popup first appears fully, then hides and answers false, with no second press.
    popup->cancelButton->Press();
    ExpectClosedWith("autofit: no");
}

TEST_F(AutoFitPopupTest, OnlyTheMatchingHeaderShowsAndLinksDoNotClose) {
    auto* popup = OpenAutoFit(Config("看<a href=\"https://example.com/help\">帮助</a>", "好", true, Header::Tobrik_Think));
    int shown = 0;
    // Counting the active pictures first rules out a second one; the next check then pins the
    // visible one to the last entry, which belongs to Tobrik_Think.
    for (const auto& header : popup->_headerIconConfigs) shown += header.target->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(popup->_headerIconConfigs.back().target->activeSelf());
    std::vector<std::string> links;
    popup->OnHrefTextTapped.Add([&links](std::string target) { links.push_back(target); });
    // A tapped link only passes its target to the listeners. The popup has to stay open and
    // unanswered, so that the right button can still answer true.
    popup->_messageText->OnLinkClicked.Invoke("https://example.com/help");
    Settle();
    EXPECT_THAT(links, ElementsAre("https://example.com/help"));
    EXPECT_TRUE(QLPopupManager::IsShowing());
    popup->_rightButton->Press();
    ExpectClosedWith("autofit: yes");

    answers.clear();
    // The value 42 matches none of the configured headers. All pictures must then stay hidden, and
    // the popup must still open and answer as usual.
    auto* none = OpenAutoFit(Config("无头像", "好", false, static_cast<Header>(42)));
    for (const auto& header : none->_headerIconConfigs) EXPECT_FALSE(header.target->activeSelf());
    Settle();
    none->_rightButton->Press();
    ExpectClosedWith("autofit: yes");
}

}  // namespace
