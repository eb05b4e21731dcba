/*
 * Covers the study result popup at two levels. The text builders are static and are called
 * directly with short tags, so the exact strings can be compared. The live popup is opened through
 * QLPopupManager, which needs the template registered in SetUp, and its labels, cards and buttons
 * are then read or pressed. Open passes the parameter as a std::any plus an answer callback, and
 * the answers collect in the fixture for the tests to compare.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/core/RunModes.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/QLLogger.h"
#include "app/hub/LearningReport/StudyAchievementPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/engine/ui/UITest.h"

namespace TB::QL::LearningReport {
namespace {

using Common::Popup::QLPopupManager;

TEST(StudyAchievementTextsTest, StudyTimeAndDescriptionCarryTheirColourTags) {
    struct Case {
        int seconds;
        const char* minutes;
        const char* rest;
    };
    // 125 seconds split into 2 minutes and 5 seconds. 3600 reads as 60 minutes because there is no
    // hour unit, and a negative duration reads as zero instead of printing a minus sign.
    for (const auto& c : std::vector<Case>{{125, "2", "5"}, {0, "0", "0"}, {59, "0", "59"}, {3600, "60", "0"}, {-5, "0", "0"}}) {
        EXPECT_EQ(StudyAchievementPopup::SessionDurationText(c.seconds, "<n>", "<t>"),
                  std::string("<n>") + c.minutes + "</color><t>分</color><n>" + c.rest + "</color><t>秒</color>")
            << c.seconds;
    }
    // The arguments are days, learnt and total. The percentage fits 50 plus half the learnt share:
    // 1 of 3 gives 50 + 16.67 = 66.67.
    EXPECT_EQ(StudyAchievementPopup::DescriptionText(3, 1, 3, "<n>"),
              "这是在Tobrik坚持学习识字的第<n>3</color>天，学习了<n>1</color>个汉字，\n超过<n>66.67%</color>的同龄人！");
}

class StudyAchievementPopupTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Common::Popup::QLPopupTemplates::Register();
        StudyAchievementPopup::RegisterTemplate();
        Base::TBBaseTestMode::Instance()->SetEnabled(true);  // analytics events reach the log
        QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        RunModes::EditorDirectRunMode = false;
    }
    // Returns null when the popup did not open, so callers assert the pointer before use. The
    // second of running time lets the opening finish first.
    StudyAchievementPopup* Open(StudyAchievementPopupParam param) {
        QLPopupManager::ShowPopup<StudyAchievementPopup>(std::any(std::move(param)),
                                                         std::function<void(bool)>([this](bool confirm) { answers.push_back(confirm); }));
        RunFor(1.0f);
        return QLPopupManager::GetPopup<StudyAchievementPopup>();
    }
    // One entry per answer, so a repeated answer shows up as a second element.
    std::vector<bool> answers;
};

TEST_F(StudyAchievementPopupTest, ItShowsTheFiguresACardPerCharacterAndHandsEachShareItsParameter) {
    StudyAchievementPopupParam param;
    param.SessionDuration = 125;
    param.StudiedDays = 4;
    param.LearnedCharacterCount = 2;
    param.TotalCharacterCount = 4;
    // Three names against a learnt count of 2: the cards must follow the names, while the
    // percentage follows the counts.
    param.CharacterNames = {"一", "二", "三"};
    std::vector<std::string> shares;
    StudyAchievementPopup* seen = nullptr;  // the one popup, still open after both shares
    param.ShareToFriendCallback = [&](const StudyAchievementPopupParam& p, engine::ui::Button* friends, engine::ui::Button* moments) {
        // The suffix appears only when both button pointers are non-null, so the string compared
        // below also checks the buttons handed over.
        shares.push_back("friends " + std::to_string(p.StudiedDays) + (friends && moments ? " with both buttons" : ""));
    };
    param.ShareToMomentCallback = [&](const StudyAchievementPopupParam& p, engine::ui::Button*, engine::ui::Button*) {
        shares.push_back("moments " + std::to_string(p.CharacterNames.size()));
    };
    auto* popup = Open(param);
    ASSERT_NE(popup, nullptr);
    seen = popup;
    EXPECT_TRUE(log().Contains("LogEvent StudyResultPopup_Show {"));
    EXPECT_EQ(popup->_sessionDurationText->text(),
              "<color=#F9772E>2</color><color=#8A5A2B>分</color><color=#F9772E>5</color><color=#8A5A2B>秒</color>");
    EXPECT_NE(popup->_descriptionText->text().find("第<color=#F9772E>4</color>天"), std::string::npos);
    // 2 learnt of 4 gives 50 + 25 = 75.00.
    EXPECT_NE(popup->_descriptionText->text().find("<color=#F9772E>75.00%</color>"), std::string::npos);

    // A card per character, in order, upright at z 0.
    std::vector<std::string> cards;
    auto* parent = popup->_cardsParent.get();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* card = parent->GetChild(i);
        EXPECT_EQ(card->localScale().x, 1.0f);
        EXPECT_EQ(card->localPosition().z, 0.0f);
        // Fatal, because the next line takes child 0, which is where a card keeps its text.
        ASSERT_GT(card->childCount(), 0);
        auto* text = card->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>();
        ASSERT_NE(text, nullptr);
        cards.push_back(text->text());
    }
    EXPECT_EQ(cards, (std::vector<std::string>{"一", "二", "三"}));

    // No frames run between the presses and the check, so the share callbacks have to be called
    // within Press itself.
    popup->_shareToFriendsButton->Press();
    popup->_shareToMomentButton->Press();
    EXPECT_EQ(shares, (std::vector<std::string>{"friends 4 with both buttons", "moments 3"}));
    EXPECT_TRUE(answers.empty()) << "sharing leaves the popup open";
    EXPECT_EQ(seen, QLPopupManager::GetPopup<StudyAchievementPopup>());
}

TEST_F(StudyAchievementPopupTest, CancelAnswersFalseOnce) {
    auto* popup = Open({});
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->cancelButton);
    popup->cancelButton->Press();
    // The second press comes before any frame has run, so the first one has to block the button at
    // once, not when the closing finishes.
    popup->cancelButton->Press();
    EXPECT_FALSE(popup->cancelButton->interactable());
    RunFor(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// With a total of 0 the learnt count stands in for it: 3 of 3 gives 50 + 50 = 100.00, and the log
// records the odd total.
TEST_F(StudyAchievementPopupTest, ATotalOfNoCharactersReadsAsTheLearntOnesNotInfinity) {
    StudyAchievementPopupParam param;
    param.LearnedCharacterCount = 3;
    param.TotalCharacterCount = 0;
    auto* popup = Open(param);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->_descriptionText->text().find("<color=#F9772E>100.00%</color>"), std::string::npos)
        << popup->_descriptionText->text();
    EXPECT_TRUE(log().Contains("StudyAchievementPopup: a total of 0 characters"));
}

}  // namespace
}  // namespace TB::QL::LearningReport
