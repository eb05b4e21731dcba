/*
 * Loads a figure whose Animator carries its controller inside the prefab text, then checks its
 * playback, copying, writing and error messages. FigurePrefab places a controller and a picture in
 * the tree, LoadFigure writes and builds it, and Errors parses a controller by itself where no
 * figure is needed. Playback is driven by calling Advance directly, so the clip times in the
 * checks follow from the steps given. Good and bad controllers go through the same content code,
 * with failures gathered in ContentErrors.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/serialization/AnimatorControllerFile.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/PrefabWriter.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorRenderer.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// A figure: a body that bobs while idle and an arm that waves; its shut eyes show for a blink.
// "Waiting" sends any state to Wait; Wave goes back to Idle at its end.
constexpr const char* Controller = R"({"name": "Figure",
  "parameters": [{"name": "Waiting", "type": "Bool"}, {"name": "RandomSeed", "type": "Float", "default": 0.5}],
  "clips": [
    {"name": "Idle", "length": 2, "wrapMode": "Loop", "curves": [
      {"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [1, 0.5], [2, 0]]},
      {"path": "Body/Shut", "property": "active", "keys": [[0, 0], [1.5, 1], [1.7, 0]]}]},
    {"name": "Wave", "length": 1, "curves": [
      {"path": "Body/Arm", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 40], [1, 0]]},
      {"path": "", "property": "localScale.x", "keys": [[0, 2]]}]},
    {"name": "Wait", "length": 1, "wrapMode": "Loop", "curves": [{"path": "Body", "property": "localScale.y", "keys": [[0, 0.9]]}]}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "motion": "Idle"},
    {"name": "Wave", "motion": "Wave", "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]},
    {"name": "Wait", "motion": "Wait", "transitions": [
      {"destination": "Idle", "conditions": [{"mode": "IfNot", "parameter": "Waiting"}], "duration": 0}]}],
    "anyStateTransitions": [{"destination": "Wait", "conditions": [{"mode": "If", "parameter": "Waiting"}], "duration": 0}]}]})";

// The attributes use single quotes because the whole text is placed inside a double-quoted JSON
// string without escaping.
constexpr const char* Circle = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><circle cx='50' cy='50' r='40' fill='#f90'/></svg>";

// The controller goes in as a JSON object and the picture as a JSON string, so the controller must
// be valid JSON for the prefab around it to parse. Arm and Shut are children of Body, which is why
// the curves name them "Body/Arm" and "Body/Shut".
std::string FigurePrefab(const std::string& controller, const std::string& svg = Circle) {
    return R"({"root": {"name": "Figure", "components": [{"type": "Animator", "fields": {"_controller": )" + controller +
           R"(}}], "children": [{"name": "Body", "components": [{"type": "SvgPicture", "fields": {"svg": ")" + svg + R"(", "sortingOrder": 3}}],
      "children": [{"name": "Arm"}, {"name": "Shut", "active": false}]}]}})";
}

class AnimatorContentTest : public testing::EngineTest {
protected:
    // Returns null when loading fails, after reporting the errors, so tests assert on the result
    // before using it.
    GameObject* LoadFigure(const std::string& controller = Controller, const std::string& svg = Circle) {
        // Files are read once a run: each kind of figure has its own.
        const std::string path = svg.empty() ? "Test/PlainFigure" : "Test/Figure";
        WriteResource(path + ".prefab.json", FigurePrefab(controller, svg));
        ContentErrors errors;
        auto file = ContentFiles::LoadPrefab(path, &errors);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a pointer. The next line therefore has to check the file again.
        EXPECT_TRUE(file) << errors.ToString();
        return file ? file->Build() : nullptr;
    }
    // For text that must fail: it reports a parse that succeeds and hands back the messages for
    // matching. The file name passed here is what the messages start with.
    static std::string Errors(const std::string& text) {
        ContentErrors errors;
        EXPECT_FALSE(AnimatorControllerFile::Parse(text, "Figure.controller.json", errors));
        return errors.ToString();
    }
};

TEST_F(AnimatorContentTest, AFigureFromAFilePlaysItsStatesCurvesAndTransitions) {
    GameObject* figure = LoadFigure();
    ASSERT_TRUE(figure);
    auto* animator = figure->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController());
    Transform* body = figure->transform()->Find("Body");
    GameObject* shut = figure->transform()->Find("Body/Shut")->gameObject();
    // No time has passed yet, so this is the layer's default state, and RandomSeed has the default
    // from the file.
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("RandomSeed"), 0.5f);
    // The picture is drawn by a renderer of its own, in its drawing order.
    auto* renderer = body->gameObject()->GetComponent<vector::VectorRenderer>();
    ASSERT_TRUE(renderer && renderer->vectorGraphics());
    EXPECT_EQ(renderer->sortingOrder(), 3);

    animator->Advance(0.5f);
    // At 0.5 s the body is halfway between the keys at 0 s and 1 s, so its height is half of 0.5.
    EXPECT_NEAR(body->localPosition().y, 0.25f, 1e-4f);
    EXPECT_FALSE(shut->activeSelf());
    animator->Advance(1.1f);  // 1.6 s: the blink
    EXPECT_TRUE(shut->activeSelf());
    // 1.8 s in all, past the key at 1.7 that shuts the eyes' object off again.
    animator->Advance(0.2f);
    EXPECT_FALSE(shut->activeSelf());

    animator->Play("Wave");
    animator->Advance(0.25f);
    // A quarter second is halfway to the key at 0.5 s, so the arm is at half of 40 degrees.
    EXPECT_NEAR(figure->transform()->Find("Body/Arm")->localEulerAngles().z, 20.0f, 1e-3f);
    // The curve with the empty path acts on the figure itself, and its single key holds 2 from the
    // start.
    EXPECT_FLOAT_EQ(figure->transform()->localScale().x, 2.0f);
    // 0.25 + 0.8 = 1.05 s passes the exit time of 1, a whole length of the one-second clip. The
    // transition has a duration of 0, so Idle is current at once with no fade between.
    animator->Advance(0.8f);  // past its end: back to Idle
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");

    // Wait is entered through the any-state transition, as Idle has no transition of its own. A
    // small step is enough, because conditions are tested during Advance and both transitions take
    // no time.
    animator->SetBool("Waiting", true);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Wait");
    animator->SetBool("Waiting", false);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorContentTest, ACopyPlaysOnItsOwnAndWritingGivesTheSameFigureBack) {
    GameObject* figure = LoadFigure();
    ASSERT_TRUE(figure);
    GameObject* copy = Instantiate(figure);
    auto* copied = copy->GetComponent<Animator>();
    // The controller is shared by pointer, while the current state belongs to each Animator:
    // playing Wave on the copy leaves the original in Idle.
    ASSERT_EQ(copied->runtimeAnimatorController(), figure->GetComponent<Animator>()->runtimeAnimatorController());
    copied->Play("Wave");
    EXPECT_EQ(copied->GetCurrentStateName(0), "Wave");
    EXPECT_EQ(figure->GetComponent<Animator>()->GetCurrentStateName(0), "Idle");
    // The copy shares the drawn picture rather than drawing a second one.
    EXPECT_EQ(copy->transform()->Find("Body")->gameObject()->GetComponents<vector::VectorRenderer>().size(), 1u);

    // Written without its picture, whose renderer is made when it wakes.
    GameObject* plain = Instantiate(LoadFigure(Controller, ""));
    ContentErrors errors;
    const std::string written = PrefabWriter::WritePrefab(*plain, errors, "Figure.prefab.json");
    ASSERT_TRUE(errors.empty()) << errors.ToString();
    // Written under a name not used before, so that the load below reads this text.
    WriteResource("Test/Again.prefab.json", written);
    auto again = ContentFiles::LoadPrefab("Test/Again", &errors);
    ASSERT_TRUE(again) << errors.ToString();
    GameObject* reread = again->Build();
    // The comparison is with the first figure, not with the plain one that was written; both come
    // from the same Controller text, so their layers must agree.
    const auto& a = *figure->GetComponent<Animator>()->runtimeAnimatorController();
    const auto& b = *reread->GetComponent<Animator>()->runtimeAnimatorController();
    ASSERT_EQ(b.layers.size(), 1u);
    ASSERT_EQ(b.layers[0].states.size(), a.layers[0].states.size());
    EXPECT_EQ(b.layers[0].defaultState, "Idle");
    EXPECT_EQ(b.layers[0].anyStateTransitions.size(), 1u);
    EXPECT_EQ(b.parameters.size(), 2u);
    // States keep their order, so index 1 is Wave. In the file a state only names its clip; after
    // loading, motion points to the clip itself, with its curves.
    const auto& wave = *b.layers[0].states[1].motion;
    ASSERT_EQ(wave.curves().size(), 2u);
    EXPECT_EQ(wave.curves()[0].path, "Body/Arm");
    // The file's "localEulerAngles.z" is read into this property, so the name has to survive both
    // the writing and the reading.
    EXPECT_EQ(wave.curves()[0].property, AnimatedProperty::RotationZ);
    EXPECT_EQ(wave.curves()[0].keys.size(), 3u);
}

TEST_F(AnimatorContentTest, AControllerMadeInCodeHasNoContentFormToWrite) {
    auto* object = GameObject::Create("Coded");
    auto controller = std::make_shared<AnimatorController>("Coded");
    // The clip is posed by a function and has no curves, so the controller works at run time but
    // cannot be put into a file.
    controller->AddState(0, "Idle", std::make_shared<AnimationClip>("idle", 1.0f, [](GameObject&, float) {}));
    object->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    ContentErrors errors;
    PrefabWriter::WritePrefab(*object, errors, "Coded.prefab.json");
    EXPECT_THAT(errors.ToString(), HasSubstr("the clip 'idle' is made in code"));
}

TEST_F(AnimatorContentTest, ACurveOfAnObjectTheFigureLacksIsLoggedWhenItWakes) {
    std::string controller = Controller;
    // The 10 characters are Body/Arm with its two quotes. Searching with the quotes matches the
    // whole path and not a part of a longer one.
    controller.replace(controller.find("\"Body/Arm\""), 10, "\"Body/Leg\"");
    // A path with no object behind it does not stop the load: the figure is still built, and the
    // fault appears in the log, naming the clip, the figure and the path.
    ASSERT_TRUE(LoadFigure(controller));
    EXPECT_TRUE(log().Contains(LogType::Error, "the clip 'Wave' of 'Figure' animates 'Body/Leg', which is not under it"));
}

TEST_F(AnimatorContentTest, ABadControllerFailsNamingTheFileAndThePlaceInIt) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text is a whole controller with one fault, and the expected part names the place, with
    // indexes from 0. For example, keys at 0.5 and then 0.2 fail at keys[1], the first key out of
    // order. The last text breaks off in the middle, so only the file name is expected of the
    // message.
    const Case cases[] = {
        {R"([])", "Figure.controller.json: expected an object: the animator controller"},
        {R"({"states": []})", "Figure.controller.json: .states: unknown member"},
        {R"({"parameters": [{"name": "A", "type": "Vector"}]})", ".parameters[0].type: expected one of: Float, Int, Bool, Trigger"},
        {R"({"parameters": [{"name": "A", "type": "Bool"}, {"name": "A", "type": "Int"}]})", ".parameters[1]: a second parameter named 'A'"},
        {R"({"parameters": [{"name": "T", "type": "Trigger", "default": true}]})", ".parameters[0].default: a trigger has no default"},
        {R"({"clips": [{"name": "C", "length": 1, "curves": [{"path": "A", "property": "colour", "keys": [[0, 1]]}]}]})",
         ".clips[0].curves[0].property: expected one of: localPosition.x"},
        {R"({"clips": [{"name": "C", "length": 1, "curves": [{"property": "active", "keys": [[0.5, 1], [0.2, 0]]}]}]})",
         ".clips[0].curves[0].keys[1]: keys go in time order"},
        {R"({"clips": [{"name": "C", "length": 1, "curves": [{"property": "active", "keys": [[2, 1]]}]}]})",
         ".clips[0].curves[0].keys[0]: a key's time lies outside the clip"},
        {R"({"clips": [{"name": "C", "length": 1, "curves": [{"property": "active", "keys": [[0, "x"]]}]}]})",
         ".clips[0].curves[0].keys[0]: expected a key: [time, value]"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "motion": "Nope"}]}]})", ".layers[0].states[0].motion: there is no clip 'Nope'"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S"}, {"name": "S"}]}]})", ".layers[0].states[1]: a second state named 'S'"},
        {R"({"layers": [{"name": "L", "defaultState": "Gone", "states": [{"name": "S"}]}]})", ".layers[0].defaultState: there is no state 'Gone'"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"destination": "Away", "hasExitTime": true}]}]}]})",
         ".layers[0].states[0].transitions[0]: there is no state 'Away' in the layer"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S"}], "anyStateTransitions": [{"destination": "S", "conditions": [{"mode": "If", "parameter": "Missing"}]}]}]})",
         ".layers[0].anyStateTransitions[0].conditions[0]: there is no parameter 'Missing'"},
        {R"({"parameters": [{"name": "F", "type": "Float"}], "layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"destination": "S", "conditions": [{"mode": "Equals", "parameter": "F", "threshold": 1}]}]}]}]})",
         "the mode Equals does not test a Float parameter ('F')"},
        {R"({"layers": [{"name": "L", "defaultWeight": 3}]})", ".layers[0].defaultWeight: a weight from 0 to 1"},
        {"{\"name\": ", "Figure.controller.json"},
    };
    // The controller text is printed on a mismatch, since the rows have no names of their own.
    for (const Case& c : cases) EXPECT_THAT(Errors(c.text), HasSubstr(c.error)) << c.text;
}

TEST_F(AnimatorContentTest, ABadControllerInAPrefabKeepsThePrefabFromLoading) {
    // The prefab is sound apart from a state that names a clip the controller does not have.
    WriteResource("Test/Broken.prefab.json", FigurePrefab(R"({"layers": [{"name": "L", "states": [{"name": "S", "motion": "Nope"}]}]})"));
    ContentErrors errors;
    EXPECT_FALSE(ContentFiles::LoadPrefab("Test/Broken", &errors));
    // The place is joined from both levels: the prefab file, the object and component, the
    // _controller field, and then the path within the controller as it reads when parsed alone.
    EXPECT_THAT(errors.ToString(), HasSubstr("Broken.prefab.json: /Figure/Animator._controller.layers[0].states[0].motion: there is no clip 'Nope'"));
}

}  // namespace
}  // namespace engine
