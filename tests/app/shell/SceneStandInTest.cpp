#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "app/core/SceneName.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/LoaderHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::testing {
namespace {

using DataManagement::LessonData;
using DataManagement::RuntimeDataManager;

class SceneStandInTest : public NavigationFixture {
protected:
    // Gives null when either the canvas or the button is absent, so the caller asserts on it. It
    // is called again after each load, because a button found in an earlier scene does not belong
    // to the new one.
    engine::Transform* LessonEntry() const {
        auto* canvas = engine::GameObject::Find("LessonSelectCanvas");
        return canvas ? canvas->transform()->Find("LessonCard/StartLessonButton") : nullptr;
    }
};

// The lesson selection is reached with the lesson just played as the current one (after a
// lesson's celebration): it still offers the lesson the progress makes next, and enters it.
TEST_F(SceneStandInTest, TheLessonSelectionOffersTheProgressLessonNotTheOneJustPlayed) {
    // The played lesson is made the current one before the scene loads; the offered lesson is what
    // the label must name and what the button must enter.
    struct Case {
        const char* name;
        std::vector<LessonData> lessons;
        int played;
        int offered;
    };
    // The second case tells the progress apart from simple counting: lesson 3 was just played and
    // 5 is unlocked, so the offer is 5, not 3 + 1 = 4. With an empty list the offer falls back to
    // lesson 1.
    const std::vector<Case> cases = {
        {"lessons 1 and 2 done, 3 unlocked",
         {{1, LessonData::Type::Learn}, {2, LessonData::Type::Learn}, {3, LessonData::Type::Unlock}},
         1,
         3},
        {"lesson 3 done, 5 unlocked", {{1, LessonData::Type::Learn}, {3, LessonData::Type::Learn}, {5, LessonData::Type::Unlock}}, 3, 5},
        {"a child with no progress yet", {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress and current lesson are both set before the load, so the screen comes up with
        // this case's data and not with that of the case before.
        child->Lesson = std::make_shared<DataManagement::LessonProgressData>(c.lessons, std::vector<DataManagement::ChallengeData>{}, false);
        RuntimeDataManager::SetCurrentLessonID(c.played);
        Common::LoaderHelper::LoadScene(Common::SceneName::LessonSelect);
        ASSERT_EQ(Settle(), "LessonSelect");
        engine::Transform* entry = LessonEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Find("Text")->GetComponent<engine::ui::Text>()->text(), "开始第 " + std::to_string(c.offered) + " 课");

        entry->GetComponent<engine::ui::Button>()->Press();
        EXPECT_EQ(Settle(), "Lesson");
        // In the first case the current lesson moves from 1 to 3 on the press. In the last it is 1
        // before and after, so there only the scene change shows that the press worked.
        EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), c.offered);
    }
}

// A stand-in says in Chinese where the child is; the pinyin and poem selections' card says their
// lessons are still to come. The back button is each screen's one thing to tap: nothing leads
// nowhere.
TEST_F(SceneStandInTest, EachStandInSaysWhereTheChildIsInChineseAndOffersOnlyItsWayBack) {
    struct Case {
        Common::SceneName scene;
        const char* titlePath;
        const char* title;
        const char* notice;  // the card's message, for a selection still to come
    };
    const std::vector<Case> cases = {
        {Common::SceneName::PinyinLessonSelect, "ComingSoonCard/Title", "拼音", "拼音课还在准备中，\n敬请期待！"},
        {Common::SceneName::PoemLessonSelect, "ComingSoonCard/Title", "古诗", "古诗课还在准备中，\n敬请期待！"},
        {Common::SceneName::Book, "Title", "绘本", nullptr},
        {Common::SceneName::CcLesson, "Title", "字卡课", nullptr},
        {Common::SceneName::QRCodeScan, "Title", "扫码识字", nullptr},
    };
    for (const Case& c : cases) {
        const std::string name = Common::ToString(c.scene);
        SCOPED_TRACE(name);
        Common::LoaderHelper::LoadScene(c.scene);
        ASSERT_EQ(Settle(), name);
        auto* canvas = engine::GameObject::Find(name + "Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::Transform* title = canvas->transform()->Find(c.titlePath);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text(), c.title);
        // The last three cases have a null notice, so their screens are not expected to have a
        // message card.
        if (c.notice) {
            engine::Transform* message = canvas->transform()->Find("ComingSoonCard/Message");
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->GetComponent<engine::ui::Text>()->text(), c.notice);
        }
        const auto buttons = canvas->GetComponentsInChildren<engine::ui::Button>(true);
        // An assertion and not an expectation, since the next line reads the first element and
        // must not do so on an empty list.
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->gameObject()->name(), "BackButton");
        for (const auto* text : canvas->GetComponentsInChildren<engine::ui::Text>(true)) {
            if (text->transform()->parent()->gameObject()->name() == "BackButton") continue;  // its arrow
            // The bytes are read as unsigned char because isalpha is undefined for negative
            // values, which the UTF-8 bytes of Chinese text would be where char is signed.
            for (const unsigned char ch : text->text()) EXPECT_FALSE(std::isalpha(ch)) << "Latin letters in \"" << text->text() << '"';
        }
    }
}

}  // namespace
}  // namespace TB::QL::testing
