/*
 * Builds a small page-turn prefab as JSON text, loads it through ContentFiles, and checks the
 * objects that come out, how their clips run and how PrefabWriter writes them back. PageTurn joins
 * three fragments of component fields into one object tree, so a test swaps a single fragment and
 * leaves the rest valid. The fixture's Load writes that text as a resource before reading it, and
 * Find then reaches into the built tree. The error tests use the same path and compare the
 * messages gathered in ContentErrors.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/PrefabWriter.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// A page turn: a camera that takes the page, a sheet of 16 x 10 bent by two bones, and the
// clip that swings the sheet's spine over (its edge curling on the way). The sheet waits hidden.
std::string PageTurn(const std::string& cameraFields, const std::string& meshFields, const std::string& animationFields) {
    // The ids tie the fragments together: 5 is Spine and 6 is Edge, and the mesh fields name their
    // bones by these numbers. Changing an id here means changing Mesh_ and the error case that
    // expects id 9 to be absent. Curve paths start below Sheet, which holds the Animation, hence
    // "Bones/Spine" and not "Visual/Sheet/Bones/Spine".
    return R"({"root": {"id": 1, "name": "PageTurn", "children": [{"id": 2, "name": "Visual", "active": false, "children": [
      {"name": "SnapshotCamera", "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera", "fields": )" +
           cameraFields + R"(}]},
      {"name": "Sheet", "components": [{"type": "Animation", "fields": )" +
           animationFields + R"(}], "children": [
        {"name": "Mesh", "components": [{"type": "SkinnedMeshRenderer", "fields": )" +
           meshFields + R"(}]},
        {"name": "Bones", "children": [{"id": 5, "name": "Spine", "children": [{"id": 6, "name": "Edge"}]}]}]}]}]}})";
}

// The far clip plane is left out on purpose of the check below that an absent field keeps its
// default of 1000.
constexpr const char* Camera_ = R"({"_depth": -1, "_orthographic": true, "_orthographicSize": 4, "_cullingMask": 5, "_clearFlags": "SolidColor",
                                    "_backgroundColor": [1, 1, 1, 1]})";
// The bones are listed in the order the test reads them, so index 1 is Edge.
constexpr const char* Mesh_ = R"({"_rootBone": 5, "_bones": [5, 6], "_meshSize": [16, 10, 0]})";
// PageTurning gives no wrap mode and is expected to stop at its end, while Flutter asks to loop.
// Automatic play is off, so waking the sheet does not start the default clip and a test has to
// call Play itself.
constexpr const char* Clips_ = R"({"_clips": [
    {"name": "PageTurning", "length": 1, "curves": [{"path": "Bones/Spine", "property": "localEulerAngles.y", "keys": [[0, 0], [1, 180]]},
                                                     {"path": "Bones/Spine/Edge", "property": "localEulerAngles.y", "keys": [[0, 0], [0.5, 30], [1, 0]]}]},
    {"name": "Flutter", "length": 2, "wrapMode": "Loop", "curves": [{"path": "Bones/Spine/Edge", "property": "localScale.y", "keys": [[0, 1], [1, 0.5], [2, 1]]}]}],
  "_default": "PageTurning", "_playAutomatically": false})";

class AnimationContentTest : public testing::EngineTest {
protected:
    // Returns null when the file does not load, with the reasons left in errors, so callers print
    // errors in their assertion. The path is given without its ending: "Test/PageTurn" is written
    // as "Test/PageTurn.prefab.json" and loaded as "Test/PageTurn".
    GameObject* Load(const std::string& path, const std::string& text, ContentErrors& errors) {
        WriteResource(path + ".prefab.json", text);
        auto file = ContentFiles::LoadPrefab(path, &errors);
        return file ? file->Build() : nullptr;
    }
    // The path starts below the root, so it begins with "Visual" and leaves out "PageTurn".
    static Transform* Find(GameObject* root, const char* path) { return root->transform()->Find(path); }
};

// Everything up to SetActive runs while Visual is inactive, which shows that fields, references
// and clips are in place before anything below it wakes.
TEST_F(AnimationContentTest, APageTurnFromAFileHasItsCameraSheetAndClipsAndTurnsWhileHidden) {
    ContentErrors errors;
    GameObject* turn = Load("Test/PageTurn", PageTurn(Camera_, Mesh_, Clips_), errors);
    ASSERT_TRUE(turn) << errors.ToString();

    // The true argument takes in inactive objects; without it the search would pass over
    // everything below the hidden Visual.
    auto* camera = turn->GetComponentInChildren<Camera>(true);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 4.0f);
    EXPECT_EQ(camera->depth(), -1.0f);
    EXPECT_EQ(camera->cullingMask(), 5);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor().g, 1.0f);
    EXPECT_EQ(camera->farClipPlane(), 1000.0f) << "what a file leaves out keeps its default";

    auto* mesh = turn->GetComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_TRUE(mesh);
    // Compares pointers, so the id 5 in the file must have become the very Spine of this tree and
    // not just an object of the same name.
    EXPECT_EQ(mesh->rootBone(), Find(turn, "Visual/Sheet/Bones/Spine"));
    ASSERT_EQ(mesh->bones().size(), 2u);
    EXPECT_EQ(mesh->bones()[1], Find(turn, "Visual/Sheet/Bones/Spine/Edge"));
    EXPECT_EQ(mesh->meshSize().x, 16.0f);

    // The sheet has not woken, yet its clips are there to be played by name.
    auto* animation = turn->GetComponentInChildren<Animation>(true);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->GetClipCount(), 2);
    ASSERT_TRUE(animation->defaultState());
    EXPECT_EQ(animation->defaultState()->name(), "PageTurning");
    AnimationState* turning = animation->GetState("PageTurning");
    ASSERT_TRUE(turning);
    EXPECT_EQ(turning->length(), 1.0f);
    EXPECT_EQ(animation->GetState("Flutter")->wrapMode(), WrapMode::Loop);

    // Play comes before the activation: the request made on a sleeping sheet has to last until it
    // wakes, since automatic play is off and nothing else would start the clip.
    ASSERT_TRUE(animation->Play("PageTurning"));
    Find(turn, "Visual")->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(mesh->localBounds().size().y, 10.0f) << "awake, the sheet covers its size";
    RunFor(0.5f);
    // Half a second is the middle of the one-second clip, so the spine stands halfway between 0
    // and 180 degrees. The tolerance of 4 degrees leaves room for the frame at which the run ends.
    EXPECT_NEAR(Find(turn, "Visual/Sheet/Bones/Spine")->localEulerAngles().y, 90.0f, 4.0f);
    // 0.5 + 0.6 = 1.1 seconds, just past the clip's end, so it has stopped and the spine keeps the
    // last key's 180 degrees.
    RunFor(0.6f);
    EXPECT_FALSE(animation->isPlaying()) << "a clip played once stops at its end";
    EXPECT_NEAR(Find(turn, "Visual/Sheet/Bones/Spine")->localEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(AnimationContentTest, ACopyTurnsOnItsOwnAndWritingGivesTheSamePageTurnBack) {
    ContentErrors errors;
    GameObject* turn = Load("Test/PageTurn", PageTurn(Camera_, Mesh_, Clips_), errors);
    ASSERT_TRUE(turn) << errors.ToString();
    auto* original = turn->GetComponentInChildren<Animation>(true);
    // Set before the copy is made, and not present in the file, so the copy can only have got 0.5
    // from the original's state.
    original->GetState("PageTurning")->SetSpeed(0.5f);

    GameObject* copy = Instantiate(turn);
    auto* copied = copy->GetComponentInChildren<Animation>(true);
    ASSERT_TRUE(copied && copied != original);
    ASSERT_EQ(copied->GetClipCount(), 2);
    EXPECT_EQ(copied->GetState("PageTurning")->speed(), 0.5f) << "a state's settings go with its copy";
    // Compares addresses: both states refer to one clip object, while speed and playing belong to
    // each component's own state.
    EXPECT_EQ(&copied->GetState("PageTurning")->clip(), &original->GetState("PageTurning")->clip()) << "the clips are shared";
    copied->Play("PageTurning");
    EXPECT_FALSE(original->isPlaying());
    auto* mesh = copy->GetComponentInChildren<SkinnedMeshRenderer>(true);
    // A copy whose references were not moved over to its own tree would still name the original's
    // Spine here, and its mesh would bend with the wrong bones.
    EXPECT_EQ(mesh->rootBone(), Find(copy, "Visual/Sheet/Bones/Spine")) << "the bones are the copy's own";
    EXPECT_EQ(copy->GetComponentInChildren<Camera>(true)->orthographicSize(), 4.0f);

    // Writes the loaded original, not the copy. The same errors object serves the load, the write
    // and the second load, so it must still be empty here.
    const std::string written = PrefabWriter::WritePrefab(*turn, errors, "PageTurn.prefab.json");
    ASSERT_TRUE(errors.empty()) << errors.ToString();
    // The written text goes under a new name because "Test/PageTurn" has already been read.
    GameObject* again = Load("Test/Again", written, errors);
    ASSERT_TRUE(again) << errors.ToString() << "\n" << written;
    auto* reread = again->GetComponentInChildren<Animation>(true);
    ASSERT_EQ(reread->GetClipCount(), 2);
    const AnimationClip& clip = reread->GetState("PageTurning")->clip();
    ASSERT_EQ(clip.curves().size(), 2u);
    EXPECT_EQ(clip.curves()[1].path, "Bones/Spine/Edge");
    EXPECT_EQ(clip.curves()[1].keys.size(), 3u);
    // False has to be written out, because a file without this field plays automatically.
    EXPECT_FALSE(reread->playAutomatically());
    // The bones were written as ids again, and these must lead to the objects of the new tree,
    // whatever numbers the writer chose.
    EXPECT_EQ(again->GetComponentInChildren<SkinnedMeshRenderer>(true)->bones()[1], Find(again, "Visual/Sheet/Bones/Spine/Edge"));
    EXPECT_EQ(again->GetComponentInChildren<Camera>(true)->clearFlags(), CameraClearFlags::SolidColor);
}

TEST_F(AnimationContentTest, AFileThatNamesNoDefaultPlaysItsFirstClipOnStart) {
    ContentErrors errors;
    // Neither a default nor automatic play is mentioned, so both fall back: the only clip becomes
    // the default and starts when the sheet wakes.
    const std::string clips = R"({"_clips": [{"name": "Wobble", "length": 2, "curves": [{"path": "Bones/Spine", "property": "localScale.x", "keys": [[0, 1], [2, 3]]}]}]})";
    GameObject* turn = Load("Test/Wobble", PageTurn(Camera_, Mesh_, clips), errors);
    ASSERT_TRUE(turn) << errors.ToString();
    auto* animation = turn->GetComponentInChildren<Animation>(true);
    ASSERT_TRUE(animation->defaultState());
    EXPECT_EQ(animation->defaultState()->name(), "Wobble");
    Find(turn, "Visual")->gameObject()->SetActive(true);
    RunFor(1.0f);
    EXPECT_TRUE(animation->IsPlaying("Wobble")) << "it plays automatically unless told not to";
    // One second is the middle of the two-second clip, so the scale is halfway between 1 and 3.
    EXPECT_NEAR(Find(turn, "Visual/Sheet/Bones/Spine")->localScale().x, 2.0f, 0.1f);
}

TEST_F(AnimationContentTest, AClipAddedInCodeIsWrittenAndAClipMadeInCodeIsAnError) {
    auto* object = GameObject::Create("Coded");
    auto* animation = object->AddComponent<Animation>();
    // This clip is made of curves, which can be written as content, unlike the function-driven
    // clip further down. The empty path means the object that holds the Animation.
    animation->AddClip(std::make_shared<AnimationClip>("Keyed", 1.0f, std::vector<AnimationCurveBinding>{{"", AnimatedProperty::PositionX, {{0, 0}, {1, 2}}}}));
    ContentErrors errors;
    // Writes the object afresh at each call, so the second call sees the removal, and gathers any
    // messages in the shared errors.
    const auto clipsOf = [&] {
        const auto written = nlohmann::json::parse(PrefabWriter::WritePrefab(*object, errors, "Coded.prefab.json"));
        // The Animation is the only component added, so it is at index 0. The document is const,
        // and a const lookup needs its key to exist, so "_clips" has to be written even when the
        // list is empty. The list is returned by value and outlives the parsed document.
        return written["root"]["components"][0]["fields"]["_clips"];
    };
    const auto clips = clipsOf();
    EXPECT_TRUE(errors.empty()) << errors.ToString();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]["name"], "Keyed");
    EXPECT_EQ(clips[0]["curves"][0]["keys"][1][1], 2.0);
    animation->RemoveClip("Keyed");
    EXPECT_TRUE(clipsOf().empty()) << "a removed clip goes from the file too";

    // A clip posed by a function has no curves to put in a file, so writing must report it by
    // name.
    animation->AddClip(std::make_shared<AnimationClip>("Sampled", 1.0f, [](GameObject&, float) {}));
    PrefabWriter::WritePrefab(*object, errors, "Coded.prefab.json");
    EXPECT_THAT(errors.ToString(), HasSubstr("the clip 'Sampled' is made in code"));
}

TEST_F(AnimationContentTest, ABadPageTurnFailsNamingThePlaceInTheFile) {
    // Tells which of the three fragments a case replaces; the other two stay as in the good page
    // turn, so the expected message can only come from the replaced one.
    enum Part { OfCamera, OfMesh, OfClips };
    struct Case {
        Part part;
        const char* fields;
        const char* error;
    };
    // A message gives the object path, the component type and then the field, with indexes from 0.
    // For example, "_bones": [5, 9] fails at _bones[1], because 5 is Spine and no object has the
    // id 9.
    const Case cases[] = {
        {OfCamera, R"({"_clearFlags": "Sky"})", "/PageTurn/Visual/SnapshotCamera/Camera._clearFlags: expected one of: Skybox, SolidColor, Depth, Nothing"},
        {OfCamera, R"({"_orthographicSize": "big"})", "/PageTurn/Visual/SnapshotCamera/Camera._orthographicSize: expected a number"},
        {OfCamera, R"({"_targetTexture": null})", "/PageTurn/Visual/SnapshotCamera/Camera._targetTexture: unknown field"},
        {OfMesh, R"({"_rootBone": "Spine"})", "/PageTurn/Visual/Sheet/Mesh/SkinnedMeshRenderer._rootBone: expected a reference: a local id (1 or more) or null"},
        {OfMesh, R"({"_bones": [5, 9]})", "/PageTurn/Visual/Sheet/Mesh/SkinnedMeshRenderer._bones[1]: no object or component has the id 9"},
        {OfMesh, R"({"_meshSize": [16, 10]})", "/PageTurn/Visual/Sheet/Mesh/SkinnedMeshRenderer._meshSize: expected an array of 3 numbers"},
        {OfClips, R"({"_clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})", "/PageTurn/Visual/Sheet/Animation._clips[1]: a second clip named 'A'"},
        {OfClips, R"({"_clips": [null]})", "/PageTurn/Visual/Sheet/Animation._clips[0]: expected a clip"},
        {OfClips, R"({"_clips": {"name": "A"}})", "/PageTurn/Visual/Sheet/Animation._clips: expected an array"},
        {OfClips, R"({"_clips": [{"length": 1}]})", "/PageTurn/Visual/Sheet/Animation._clips[0]: a clip needs a name"},
        {OfClips, R"({"_clips": [{"name": "A", "length": 1, "curves": [{"path": "Bones", "property": "localScale.w", "keys": [[0, 1]]}]}]})", "/PageTurn/Visual/Sheet/Animation._clips[0].curves[0].property: expected one of: localPosition.x"},
        {OfClips, R"({"_clips": [{"name": "A", "length": 1, "curves": [{"property": "active", "keys": [[2, 1]]}]}]})", "/PageTurn/Visual/Sheet/Animation._clips[0].curves[0].keys[0]: a key's time lies outside the clip"},
        {OfClips, R"({"_clips": [{"name": "A", "speed": 2}]})", "/PageTurn/Visual/Sheet/Animation._clips[0].speed: unknown member"},
        {OfClips, R"({"_playAutomatically": 1})", "/PageTurn/Visual/Sheet/Animation._playAutomatically: expected true or false"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Files are read once a run: each broken one has a name of its own.
        ContentErrors errors;
        const std::string text = PageTurn(c.part == OfCamera ? c.fields : Camera_, c.part == OfMesh ? c.fields : Mesh_, c.part == OfClips ? c.fields : Clips_);
        // The counter goes up with each case, giving Test/Broken0, Test/Broken1 and so on. The
        // expected error is printed on failure to tell which row it was.
        EXPECT_FALSE(Load("Test/Broken" + std::to_string(n++), text, errors)) << c.error;
        // Matches a part of the text, since some rows give only the start of a message, such as
        // the list of properties that begins with localPosition.x.
        EXPECT_THAT(errors.ToString(), HasSubstr(c.error)) << c.error;
    }
}

}  // namespace
}  // namespace engine
