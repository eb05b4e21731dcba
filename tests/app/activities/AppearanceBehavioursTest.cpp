/*
 * Checks the behaviours that change how objects look or whether they show: colour and shader-value
 * blends, on/off switches, the blink, sorting orders, hiding by name and the background blend.
 * Apart from the background, the tests set public fields, call DoInitialize and StartInteract,
 * then look at the target and, where a callback was passed, at the shared `reports` counter. The
 * counter adds up over several starts, so a test either resets it or expects the running total.
 * The background is driven directly through SetBlend and OnStart and reports nothing here.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "app/activities/ActiveBehaviour.h"
#include "app/activities/BackgroundTrasition.h"
#include "app/activities/ChangeAlphaBehaviour.h"
#include "app/activities/ChangeBlackWhiteLevelBehaviour.h"
#include "app/activities/ChangeColorBehaviour.h"
#include "app/activities/ChangeExposureBehaviour.h"
#include "app/activities/ChangeSortingBehaviour.h"
#include "app/activities/EnableBehaviour.h"
#include "app/activities/HideObjectBehavior.h"
#include "app/activities/RadicalBlinkBehaviour.h"
#include "app/activities/SetSortingBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using testing::Reports;

// The sampled curves end at 0.2 s or 0.4 s, so steps of 0.1 s fall on their halves or quarters and
// the expected values stay simple.
constexpr float Frame = 0.1f;

class AppearanceBehavioursTest : public engine::testing::EngineTest {
protected:
    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    engine::vector::VectorRenderer* Svg(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::vector::VectorRenderer>();
    }
    // Steps frames of `Frame` seconds and samples `value` after each, until `seconds` have passed.
    template <class F>
    std::vector<float> Sample(float seconds, F value) {
        std::vector<float> values;
        // The small margin absorbs the rounding that builds up when 0.1 is added repeatedly.
        // Without it the last sample could be lost, and callers count on getting three values for
        // 0.3 s.
        for (float t = Frame; t <= seconds + 1e-4f; t += Frame) {
            Step(Frame);
            values.push_back(value());
        }
        return values;
    }
    Reports reports;
};

::testing::Matcher<std::vector<float>> Near(std::vector<float> wanted) {
    // Each value may be off by 0.001, but the number of values has to match exactly, so a missing
    // or extra sample fails as well.
    std::vector<::testing::Matcher<float>> each;
    for (float v : wanted) each.push_back(::testing::FloatNear(v, 1e-3f));
    return ::testing::ElementsAreArray(each);
}

// The curve-driven blends last their curve's last key and apply the value at each frame's
// elapsed time, the first one frame after the start.
TEST_F(AppearanceBehavioursTest, CurveDrivenBlendsRunForTheirLastKeyWithTheValueAtEachFrame) {
    const auto curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.4f, 0.0f);

    auto* alpha = Make<ChangeAlphaBehaviour>("Alpha");
    auto* faded = Svg("Faded");
    alpha->svgs = {faded};
    alpha->SetCurve(curve);

    auto* colour = Make<ChangeColorBehaviour>("Colour");
    auto* tinted = Svg("Tinted");
    colour->svgs = {tinted};
    // The curve is the weight between the two colours. From black to white the red channel
    // therefore equals the curve: 0.25 after the first frame, 1 after the fourth.
    colour->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 1.0f);
    colour->startColor = engine::Color::black();
    colour->endColor = engine::Color::white();

    auto* grey = Make<ChangeBlackWhiteLevelBehaviour>("Grey");
    auto* greyed = Svg("Greyed");
    grey->svgs = {greyed};
    grey->curve = curve;  // 1 to 0: from the start level to endLevel
    grey->setStartLevel = true;
    grey->startLevel = 1.0f;
    grey->endLevel = 0.0f;

    auto* exposure = Make<ChangeExposureBehaviour>("Exposure");
    auto* exposed = Svg("Exposed");
    exposure->svgs = {exposed};
    // Here the curve gives the exposure itself and not a weight, so it may go above 1: it rises by
    // 0.25 a frame, from 1.25 to 2.
    exposure->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.4f, 2.0f);

    struct Case {
        const char* what;
        InteractBehaviourTrigger* behaviour;
        // Read through a function so that the sampler gets the current value after every step.
        std::function<float()> value;
        std::vector<float> samples;
    } cases[] = {
        {"alpha", alpha, [&] { return faded->color().a; }, {0.75f, 0.5f, 0.25f, 0.0f}},
        {"colour", colour, [&] { return tinted->color().r; }, {0.25f, 0.5f, 0.75f, 1.0f}},
        {"grey level", grey, [&] { return greyed->material()->GetFloat("_Lerp"); }, {0.75f, 0.5f, 0.25f, 0.0f}},
        {"exposure", exposure, [&] { return exposed->material()->GetFloat("_Exposure"); }, {1.25f, 1.5f, 1.75f, 2.0f}},
    };
    for (auto& c : cases) {
        reports.count = 0;
        c.behaviour->DoInitialize();
        c.behaviour->StartInteract(reports.Callback());
        EXPECT_EQ(reports.count, 0) << c.what;
        // Only three of the four frames are sampled. The fourth is stepped separately below, which
        // pins the report to exactly the frame that reaches the key at 0.4 s.
        const auto values = Sample(0.3f, c.value);
        EXPECT_EQ(reports.count, 0) << c.what << ": still short of the last key";
        EXPECT_THAT(values, Near({c.samples[0], c.samples[1], c.samples[2]})) << c.what;
        Step(Frame);
        EXPECT_NEAR(c.value(), c.samples[3], 1e-3f) << c.what;
        EXPECT_EQ(reports.count, 1) << c.what << ": ends with the frame that reaches the last key";
    }
    EXPECT_FLOAT_EQ(faded->color().r, 1.0f) << "a fade keeps the colour";
}

TEST_F(AppearanceBehavioursTest, CurveEdgesLastKeyAtZeroLoopingCurvesAndInactiveObjects) {
    auto* faded = Svg("Faded");
    const auto start = [&](const engine::AnimationCurve& curve, bool active) {
        auto* alpha = Make<ChangeAlphaBehaviour>("Alpha");
        alpha->svgs = {faded};
        alpha->curve = curve;
        alpha->DoInitialize();
        // Deactivated only after DoInitialize, so the inactive case tests the start alone and not
        // initialisation on an inactive object.
        alpha->gameObject()->SetActive(active);
        reports.count = 0;
        alpha->StartInteract(reports.Callback());
        return alpha;
    };
    faded->SetColor(engine::Color::white());
    start(engine::AnimationCurve({{0.0f, 0.6f}}), true);
    EXPECT_EQ(reports.count, 1) << "a last key at 0 reports inside the start";

    // No frame is stepped before the checks, so the start itself has to apply the curve's value at
    // its last key, 0.2 at 1 s, and report.
    start(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f), false);
    EXPECT_EQ(reports.count, 1) << "an inactive fade jumps to its end";
    EXPECT_NEAR(faded->color().a, 0.2f, 1e-4f);

    auto looping = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.2f, 0.0f);
    looping.postWrapMode = engine::WrapMode::Loop;
    start(looping, true);
    // Two seconds are ten rounds of the 0.2 s curve, far past the point where it would have ended
    // without looping.
    RunFor(2.0f);
    EXPECT_EQ(reports.count, 0) << "a repeating curve never ends";
}

TEST_F(AppearanceBehavioursTest, ColourBlendsFromTheFirstTargetWithoutAStartColour) {
    auto* colour = Make<ChangeColorBehaviour>("Colour");
    auto* tinted = Svg("Tinted");
    tinted->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    colour->svgs = {tinted};
    // With this off, the blend begins at the first target's own colour, here red, and `startColor`
    // plays no part. After 0.1 s the curve is at 0.5, so red has dropped from 1 to 0.5 and blue
    // has risen from 0 to 0.5.
    colour->setStartColor = false;
    colour->endColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    colour->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 1.0f);
    colour->DoInitialize();
    colour->StartInteract(nullptr);
    Step(Frame);
    EXPECT_NEAR(tinted->color().r, 0.5f, 1e-3f);
    EXPECT_NEAR(tinted->color().b, 0.5f, 1e-3f);
}

TEST_F(AppearanceBehavioursTest, SwitchesWithAndWithoutDuration) {
    auto* component = Make<testing::BehaviourProbe>("Component");
    auto* enable = Make<EnableBehaviour>("Enable");
    enable->targetBehaviour = component;
    enable->enableType = EnableBehaviour::EnableType::Toggle;
    enable->duration = 2.0f;
    enable->DoInitialize();
    enable->StartInteract(reports.Callback());
    EXPECT_FALSE(component->enabled()) << "flips at once";
    // The two runs bracket the end of the 2 s duration: nothing has changed at 1.9 s, and at 2.1 s
    // the component is on again and the report is in.
    RunFor(1.9f);
    EXPECT_FALSE(component->enabled());
    EXPECT_EQ(reports.count, 0);
    RunFor(0.2f);
    EXPECT_TRUE(component->enabled()) << "and back after the duration";
    EXPECT_EQ(reports.count, 1);

    auto* object = engine::GameObject::Create("Object");
    object->SetActive(false);
    auto* active = Make<ActiveBehaviour>("Active");
    active->visuals = {object};
    active->activeType = ActiveBehaviour::ActiveType::Active;
    active->duration = 1.0f;
    active->DoInitialize();
    reports.count = 0;
    active->StartInteract(reports.Callback());
    EXPECT_TRUE(object->activeSelf());
    RunFor(0.9f);
    EXPECT_EQ(reports.count, 0);
    RunFor(0.2f);
    EXPECT_EQ(reports.count, 1);
    EXPECT_TRUE(object->activeSelf()) << "set active again, it stays active";

    // The same behaviour is started again with new fields and without a second DoInitialize, so
    // the start has to read them afresh. The counter is not reset either, which is why 2 is
    // expected.
    active->activeType = ActiveBehaviour::ActiveType::Toggle;
    active->duration = -1.0f;
    active->StartInteract(reports.Callback());
    EXPECT_EQ(reports.count, 2) << "without a duration it reports at once";
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(AppearanceBehavioursTest, RadicalBlinkFlashesThenReports) {
    for (const bool keepShown : {true, false}) {
        auto* radical = engine::GameObject::Create("Radical");
        radical->SetActive(false);
        auto* blink = Make<RadicalBlinkBehaviour>("Blink");
        blink->_radicalObject = radical;
        blink->_keepShown = keepShown;
        blink->DoInitialize();
        reports.count = 0;
        blink->StartInteract(reports.Callback());
        // Checkpoints half-way through each 0.2 s phase: shown, hidden, shown, hidden, shown.
        std::vector<bool> shown;
        float at = 0.0f;
        for (float checkpoint : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            // RunFor takes a span and not a point in time, so only the distance from the last
            // checkpoint is run: 0.1 s first, then 0.2 s each time.
            RunFor(checkpoint - at);
            at = checkpoint;
            shown.push_back(radical->activeSelf());
        }
        EXPECT_THAT(shown, ::testing::ElementsAre(true, false, true, false, true)) << keepShown;
        // The checkpoint at 0.9 s separates the two endings. Kept shown, the blink is over once
        // the fifth phase begins at 0.8 s. Otherwise that phase still has to run out, and by 1.1 s
        // the object is hidden and the report has come.
        EXPECT_EQ(reports.count, keepShown ? 1 : 0) << keepShown << ": kept shown, it reports after 0.8 s";
        RunFor(0.2f);
        EXPECT_EQ(reports.count, 1) << keepShown;
        EXPECT_EQ(radical->activeSelf(), keepShown);
    }
}

TEST_F(AppearanceBehavioursTest, SortingChangesOncePerLife) {
    auto* root = engine::GameObject::Create("Root");
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    auto* renderer = child->AddComponent<engine::vector::VectorRenderer>();
    renderer->SetSortingOrder(5);
    auto* change = Make<ChangeSortingBehaviour>("Change");
    change->target = root;
    change->sortingOrderOffset = 3;
    change->DoInitialize();
    change->StartInteract(reports.Callback());
    // The second start must not add the offset again: 5 + 3 = 8, while applying it twice would
    // give 11.
    change->StartInteract(reports.Callback());
    EXPECT_EQ(renderer->sortingOrder(), 8) << "renderers when there is no sorting group, once";
    EXPECT_EQ(reports.count, 2) << "every start reports";

    // The child now has both a group and a renderer. The order set here is absolute and not an
    // offset, and the renderer's 8 from the first half shows that it was left alone.
    auto* group = child->AddComponent<engine::SortingGroup>();
    auto* set = Make<SetSortingBehaviour>("Set");
    set->target = root;
    set->targetSortingOrder = 40;
    set->DoInitialize();
    set->StartInteract(nullptr);
    EXPECT_EQ(group->sortingOrder(), 40);
    EXPECT_EQ(renderer->sortingOrder(), 8) << "a sorting group takes the order instead";
}

TEST_F(AppearanceBehavioursTest, HideObjectDeactivatesNamedObjectsOfItsSubtree) {
    auto* hider = Make<HideObjectBehavior>("Scene");
    // Two children share a name, so hiding must not stop at the first match, and "Keep" shows that
    // other names are left alone.
    for (const char* name : {"Hint", "Keep", "Hint"}) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(hider->transform());
    }
    hider->_hidingNames = {"Hint"};
    hider->DoInitialize();
    hider->StartInteract(reports.Callback());
    int hints = 0;
    for (int i = 0; i < hider->transform()->childCount(); ++i) {
        auto* child = hider->transform()->GetChild(i)->gameObject();
        if (child->name() == "Hint") {
            ++hints;
            EXPECT_FALSE(child->activeSelf());
        } else {
            EXPECT_TRUE(child->activeSelf());
        }
    }
    // Proves that the loop really met both objects; with none found, its checks would pass without
    // testing anything.
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(reports.count, 0) << "it never passes control on";
}

TEST_F(AppearanceBehavioursTest, BackgroundBlendFadesGroupsByWeightAndWalksKeyColours) {
    auto* background = Make<BackgroundTrasition>("Background");
    std::vector<engine::vector::VectorRenderer*> groupRenderers;
    for (float weight : {1.0f, 1.0f, 3.0f}) {
        BackgroundTrasition::SVGGroup group;
        group.Weight = weight;
        groupRenderers.push_back(Svg("Group"));
        group.Renders = {groupRenderers.back()};
        background->svgGroups.push_back(group);
    }
    auto* sky = engine::GameObject::Create("Sky")->AddComponent<engine::SpriteRenderer>();
    BackgroundTrasition::ChangeColorRender render;
    // A key's weight is the length of the segment leading to it, so the first key's weight does
    // not count and the total is 1 + 3 = 4. Black to red covers 0 to 1, red to white 1 to 4.
    render.Render = sky;
    render.colors = {{1.0f, engine::Color::black()}, {1.0f, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)},
                     {3.0f, engine::Color::white()}};
    background->renders = {render};
    auto* mover = engine::GameObject::Create("Mover")->transform();
    auto* from = engine::GameObject::Create("From")->transform();
    auto* to = engine::GameObject::Create("To")->transform();
    to->SetLocalPosition({4.0f, 0.0f, 0.0f});
    background->movingObjects = {{mover, from, to}};

    background->SetBlend(0.5f);
    EXPECT_FLOAT_EQ(groupRenderers[0]->color().a, 1.0f) << "group 0 is never changed";
    // Leaving out group 0, the weights add up to 4, and a blend of 0.5 uses up 2 of them. Group 1
    // takes the first 1 and is fully faded; the other 1 is a third of group 2's weight of 3, which
    // leaves it at 1 - 1/3 = 2/3.
    EXPECT_NEAR(groupRenderers[1]->color().a, 0.0f, 1e-5f);
    EXPECT_NEAR(groupRenderers[2]->color().a, 2.0f / 3.0f, 1e-5f);
    // S = 4, S × t = 2: the second segment, a third of the way from red to white.
    EXPECT_NEAR(sky->color().r, 1.0f, 1e-5f);
    // Red is 1 at both ends of this segment, so it is the green channel that shows how far the
    // blend has come.
    EXPECT_NEAR(sky->color().g, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(mover->localPosition().x, 2.0f, 1e-5f);

    // The timeline start tweens the blend to 0 for "Night".
    background->OnStart("", "Night");
    // The blend moves over time, so it is read only after 2.2 s, when the tween has finished.
    // Group 2 being opaque again shows that the renderers follow the tweened blend and not just
    // the stored number.
    RunFor(2.2f);
    EXPECT_NEAR(background->Blend(), 0.0f, 1e-4f);
    EXPECT_NEAR(groupRenderers[2]->color().a, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace TB::QL::Core
