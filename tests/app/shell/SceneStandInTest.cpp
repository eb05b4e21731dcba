#include <gtest/gtest.h>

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
    engine::Transform* LessonEntry() const {
        auto* canvas = engine::GameObject::Find("LessonSelectCanvas");
        return canvas ? canvas->transform()->Find("LessonCard/StartLessonButton") : nullptr;
    }
};

// The lesson selection is reached with the lesson just played as the current one (after a
// lesson's celebration): it still offers the lesson the progress makes next, and enters it.
TEST_F(SceneStandInTest, TheLessonSelectionOffersTheProgressLessonNotTheOneJustPlayed) {
    struct Case {
        const char* name;
        std::vector<LessonData> lessons;
        int played;
        int offered;
    };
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
        child->Lesson = std::make_shared<DataManagement::LessonProgressData>(c.lessons, std::vector<DataManagement::ChallengeData>{}, false);
        RuntimeDataManager::SetCurrentLessonID(c.played);
        Common::LoaderHelper::LoadScene(Common::SceneName::LessonSelect);
        ASSERT_EQ(Settle(), "LessonSelect");
        engine::Transform* entry = LessonEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Find("Text")->GetComponent<engine::ui::Text>()->text(), "开始第 " + std::to_string(c.offered) + " 课");

        entry->GetComponent<engine::ui::Button>()->Press();
        EXPECT_EQ(Settle(), "Lesson");
        EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), c.offered);
    }
}

}  // namespace
}  // namespace TB::QL::testing
