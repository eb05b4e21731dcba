/*
 * Checks that SVG documents embedded in a prefab can be read before the prefab is built, and that
 * the built pictures end up with the right graphics. The order matters: the prefab is loaded, its
 * tree is handed to QueuePictures, the reading is awaited, and only then is the sector built and
 * its renderers inspected.
 */
#include "app/lesson/PrefabPicturesAhead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/SvgReadAhead.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

// The raw string keeps its backslashes, so this form can be pasted inside a JSON string; once
// parsed it equals DotText.
constexpr const char* Dot = R"(<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#fc0\"/></svg>)";
constexpr const char* DotText = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#fc0"/></svg>)";

class PrefabPicturesAheadTest : public engine::testing::EngineTest {};

// The sector's own documents are queued at the scales its pictures read them at (none or less
// than none: the default), two pictures of one document twice; a picture named as a resource is
// read as it wakes. Built, every picture is the one it would have read itself.
TEST_F(PrefabPicturesAheadTest, ABuiltSectorTakesEveryPictureItsPrefabCarries) {
    WriteResource("Pictures/Star.svg", DotText);
    // Left open after pixelsPerUnit, so each child below supplies its own scale and the closing
    // braces.
    const std::string picture = R"({"type": "SvgPicture", "fields": {"svg": ")" + std::string(Dot) + R"(", "pixelsPerUnit": )";
    WriteResource("Test/Sector.prefab.json", R"({"root": {"name": "Sector", "children": [
        {"name": "Big", "components": [)" + picture + R"(20}}]},
        {"name": "Plain", "active": false, "components": [)" + picture + R"(0}}]},
        {"name": "Twin", "components": [)" + picture + R"(20}}]},
        {"name": "Named", "components": [{"type": "SvgPicture", "fields": {"picture": {"resource": "Pictures/Star"}}}]}]}})");
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Test/Sector", &errors);
    ASSERT_TRUE(file) << errors.ToString();

    const auto pictures = PrefabPicturesAhead::QueuePictures(file->tree());
    ASSERT_TRUE(pictures);
    // Big, Plain and Twin count; Named refers to a resource and does not.
    EXPECT_EQ(pictures->queued(), 3);
    // Sleeps up to 5000 times for 1 ms without stepping the engine, so the reading has to advance
    // without frames.
    for (int i = 0; i < 5000 && !pictures->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(pictures->IsDone());

    auto* root = file->Build();
    // Plain is stored inactive, so it is switched on before its renderer is checked.
    root->transform()->Find("Plain")->gameObject()->SetActive(true);
    for (const auto& [name, scale] : {std::pair{"Big", 20.0f}, {"Plain", 100.0f}, {"Twin", 20.0f}, {"Named", 100.0f}}) {
        const auto* renderer = root->transform()->Find(name)->gameObject()->GetComponent<engine::vector::VectorRenderer>();
        ASSERT_TRUE(renderer && renderer->vectorGraphics()) << name;
        // Big and Twin share one document at one scale, yet each graphic carries the name of its
        // own object.
        EXPECT_EQ(renderer->vectorGraphics()->name(), name);
        EXPECT_EQ(renderer->vectorGraphics()->pixelsPerUnit(), scale) << name;
    }
    // Read at the scales the pictures read them at.
    engine::vector::SvgImportSettings big;
    big.pixelsPerUnit = 20;
    // Looked up by the unescaped text, first at scale 20 and then at the default settings, under a
    // name that no object of the sector has.
    EXPECT_TRUE(engine::vector::SvgReadAhead::Take(DotText, big, "Extra"));
    EXPECT_TRUE(engine::vector::SvgReadAhead::Take(DotText, {}, "Extra"));
}

TEST_F(PrefabPicturesAheadTest, ASectorWithoutDocumentsOfItsOwnQueuesNothing) {
    WriteResource("Test/Bare.prefab.json", R"({"root": {"name": "Bare", "components": [{"type": "SvgPicture", "fields": {"svg": ""}}]}})");
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Test/Bare", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    // With nothing to queue the result is null, not a handle with a count of 0, so callers must
    // check it before use.
    EXPECT_EQ(PrefabPicturesAhead::QueuePictures(file->tree()), nullptr);
}

}  // namespace
}  // namespace TB::QL::Lesson
