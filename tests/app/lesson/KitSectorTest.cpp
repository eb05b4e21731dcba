/*
 * Plays a generated sector prefab from the project's content from its tapping step to the start of
 * its writing step, using only touches. The set-up copies the prefabs and pictures from the source
 * tree into the test's resources, and the activity manager then builds, initializes and begins the
 * steps. Start events fill `starts`, which the test uses both to wait for a step and to check the
 * order. Every wait has a frame limit, so a sector that gets stuck fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/activities/ActivityManager.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/FileText.h"

namespace TB::QL::Lesson {
namespace {

// The generated first sector of lesson 2, played by a finger: it taps the sector's character
// among the others and drags its picture onto it, and the sector goes on to its writing.
class KitSectorTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const std::string content = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/";
        // Holds the resource path without an extension: the copy below adds .prefab.json, while
        // LoadPrefab takes the path as it is.
        path = LessonFlowDataCreator::GetPhase1SectorPrefabPath(LessonType::Lesson, 2, 1);
        // Keeps each file's relative path, so that the lookups which work on the real content also
        // work on the copies.
        for (const std::string& file : {path, std::string("Lesson/LessonSectors/Common/CharacterCard"),
                                        std::string("Lesson/LessonSectors/Common/TapTarget")})
            WriteResource(file + ".prefab.json", engine::testing::FileText(content + file + ".prefab.json"));
        // The pictures its cards show.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content + "Pictures"))
            if (entry.is_regular_file())
                WriteResource(std::filesystem::relative(entry.path(), content).generic_string(), engine::testing::FileText(entry.path()));
        // Subscribed before any activity exists, so not even the first start is missed.
        auto& started = Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityStartEvent>();
        started.Subscribe([this](Core::Activity* a) { starts.push_back(a->gameObject()->name()); });
    }

    // A step that finishes inside its start publishes its start after the next step's.
    bool Started(const std::string& name) const { return std::find(starts.begin(), starts.end(), name) != starts.end(); }
    // Returns at once if the step has already started, and gives up after 600 frames. It looks
    // through the whole list and not just its end, since a later step may be published first.
    bool RunUntilStarted(const std::string& name) {
        for (int frame = 0; frame < 600 && !Started(name); ++frame) Step();
        return Started(name);
    }

    // Gives the first match in child order, or null if there is none; callers assert the result
    // before they use it. `pick` is a plain function pointer, so a lambda passed here cannot
    // capture anything.
    template <class T>
    T* Find(engine::GameObject* root, bool (*pick)(T*)) {
        for (auto* c : root->GetComponentsInChildren<T>(true))
            if (pick(c)) return c;
        return nullptr;
    }

    std::string path;
    std::vector<std::string> starts;
};

TEST_F(KitSectorTest, AFingerTapsTheRightCharacterAndDragsItsPictureOntoIt) {
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab(path, &errors);
    ASSERT_TRUE(file) << errors.ToString();
    engine::GameObject* root = file->Build();
    auto* manager = root->GetComponent<Core::ActivityManager>();
    manager->FindActivities();
    // Initialization is a coroutine and needs frames to get through, hence the 0.2 s before the
    // sector begins.
    manager->StartCoroutine(manager->InitializeActivities(1));
    RunFor(0.2f);
    bool ended = false;
    manager->BeginActivity([&] { ended = true; }, nullptr);

    ASSERT_TRUE(RunUntilStarted("TapCharacter")) << ::testing::PrintToString(starts);
    auto* tap = root->GetComponentInChildren<GeneralTapActivity>(true);
    auto* right = Find<GeneralTapObject>(root, [](GeneralTapObject* o) { return o->IsCorrect(); });
    auto* wrong = Find<GeneralTapObject>(root, [](GeneralTapObject* o) { return !o->IsCorrect(); });
    ASSERT_TRUE(tap && right && wrong);
    Step();
    // The position is read at the moment of the tap, so the test does not depend on where the
    // sector lays out its cards.
    Tap(wrong->transform()->position());
    EXPECT_EQ(Count("QL_SFX_TapWrong"), 1);
    EXPECT_FALSE(Started("DragPicture")) << "a wrong tap does not end it";
    Tap(right->transform()->position());
    EXPECT_EQ(Count("QL_SFX_TapRight"), 1);

    ASSERT_TRUE(RunUntilStarted("DragPicture"));
    auto* attach = root->GetComponentInChildren<GeneralAttachActivity>(true);
    auto* area = root->GetComponentInChildren<LessonAttachArea>(true);
    // rfind with position 0 can match only at the start of the name, which makes this a test for
    // the prefix "Picture_".
    auto* picture = Find<LessonDragItem>(root, [](LessonDragItem* i) { return i->gameObject()->name().rfind("Picture_", 0) == 0; });
    ASSERT_TRUE(attach && area && picture);
    Step();
    // Both ends are read before the finger goes down: the picture moves during the drag, and a
    // path worked out from its current place would shift with it.
    const engine::Vector3 from = picture->transform()->position();
    const engine::Vector3 to = area->transform()->position();
    Down(0, from);
    Step();
    // Moves a tenth of the way per frame, halfway at i = 5 and exactly onto the area at i = 10,
    // like a sliding finger and not a jump.
    for (int i = 1; i <= 10; ++i) {
        Move(0, from + (to - from) * (static_cast<float>(i) / 10.0f));
        Step();
    }
    for (int i = 0; i < 40; ++i) Step();  // the item catches up with the finger
    Up(0);
    Step();
    EXPECT_EQ(area->CurrentAttachedItemCount(), 1);
    // Leaves as soon as another step is the latest to start, or after 300 frames; the checks below
    // then tell the two apart.
    for (int frame = 0; frame < 300 && starts.back() == "DragPicture"; ++frame) Step();
    EXPECT_TRUE(Started("Write"));
    const auto drag = std::find(starts.begin(), starts.end(), "DragPicture");
    // DragPicture is known to be in the list, so drag + 1 is at most end(); this check keeps the
    // next line from reading past the last entry.
    ASSERT_NE(drag + 1, starts.end());
    EXPECT_EQ(*(drag + 1), "Write") << "placed, rewarded, and on to the writing";
}

}  // namespace
}  // namespace TB::QL::Lesson
