/*
 * Checks how an ending series turns one loop template into a loop per character and plays them one
 * after another. The fixture builds the template with three places, looks and sparkles and an
 * observable marker; Setup then copies it, dresses each loop by its index and chains the loops'
 * delays to the series' own delay. Starting that delay sets the whole chain going, so the tests
 * read its progress from the markers as time runs. A second Setup must leave nothing of the first
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/activities/ActiveBehaviour.h"
#include "app/activities/DelayBehaviour.h"
#include "app/lesson/modularized/EndingLoop.h"
#include "app/lesson/modularized/EndingRead.h"
#include "app/lesson/modularized/EndingSeries.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"
#include "engine/testing/LogCapture.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using engine::GameObject;
using engine::Vector3;

// An ending series as the content builds it: one loop template with three box places, looks and
// sparkles, and a chain after its delay that raises a marker of its own.
class EndingSeriesTest : public Lesson::testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Setup looks characters up by id, so ids 1 to 3 have to exist; 99 in the second test
        // stays unknown.
        WriteFirstCharacters(3);

        auto* root = GameObject::Create("EndingSeries_Default");
        series = root->AddComponent<EndingSeries>();
        series->readCharacters = GameObject::Create("ReadCharacters", root->transform())->AddComponent<Core::DelayBehaviour>();
        // This half second passes before the first loop's marker rises. No delay is set on the
        // loop template here.
        series->readCharacters->SetDelay(0.5f);
        // The template gets a parent of its own where its copies join it, so counting that
        // parent's children counts the loops.
        auto* loops = GameObject::Create("Loops", root->transform());
        auto* loopObject = GameObject::Create("Loop", loops->transform());
        auto* loop = loopObject->AddComponent<EndingLoop>();
        loop->boxPositions = GameObject::Create("Positions", loopObject->transform())->transform();
        // Looks, sparkles and the character's text hang under the box and move with it when a loop
        // takes its place.
        loop->box = GameObject::Create("Box", loopObject->transform())->transform();
        loop->boxVisuals = GameObject::Create("Looks", loop->box)->transform();
        loop->animations = GameObject::Create("Animations", loop->box)->transform();
        for (int k = 0; k < 3; ++k) {
            // The places stand at x = -4, 0 and 4, so a loop's position tells its index.
            GameObject::Create("Position" + std::to_string(k), loop->boxPositions)->transform()->SetPosition({-4.0f + 4.0f * static_cast<float>(k), 1, 0});
            GameObject::Create("Look" + std::to_string(k), loop->boxVisuals);
            GameObject::Create("Sparkle" + std::to_string(k), loop->animations);
        }
        loop->characterMesh = GameObject::Create("Character", loop->box)->AddComponent<engine::TextMesh>();
        loop->read = GameObject::Create("Read", loopObject->transform())->AddComponent<EndingRead>();
        auto* delay = GameObject::Create("Delay", loopObject->transform());
        loop->readCharacterBehaviour = delay->AddComponent<Core::DelayBehaviour>();
        // The marker starts hidden, so its active flag records that the chain behind the delay has
        // run. It lies inside the loop, so copying the loop copies it too; the copied behaviour
        // must then raise the copy's marker and not the template's.
        auto* marker = GameObject::Create("Marker", loopObject->transform());
        marker->SetActive(false);
        auto* raise = delay->AddComponent<Core::ActiveBehaviour>();
        raise->SetVisuals({marker});
        raise->SetType(Core::ActiveBehaviour::ActiveType::Active);
        loop->readCharacterBehaviour->finishListeners.emplace_back(raise);
        series->loopReference = loop;
    }

    // Looks the marker up by name below the given loop, so a copy yields its own marker.
    static GameObject* Marker(const EndingLoop* loop) { return loop->transform()->Find("Marker")->gameObject(); }

    EndingSeries* series = nullptr;
};

TEST_F(EndingSeriesTest, EachCharactersLoopTakesItsOwnPlaceAndLookAndStartsASecondAfterTheLast) {
    series->Setup({1, 2, 3});
    const auto& loops = series->Loops();
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(loops[0], series->loopReference) << "the template is the first loop";
    ASSERT_EQ(series->readCharacters->finishListeners.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EndingLoop* loop = loops[i];
        EXPECT_EQ(loop->box->position(), (Vector3{-4.0f + 4.0f * static_cast<float>(i), 1, 0}));
        // Sparkles and looks are treated differently: the sparkles of other places are removed,
        // while all three looks stay and only the matching one is active.
        ASSERT_EQ(loop->animations->childCount(), 1) << "only its own sparkle is left";
        EXPECT_EQ(loop->animations->GetChild(0)->gameObject()->name(), "Sparkle" + std::to_string(i));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(loop->boxVisuals->GetChild(k)->gameObject()->activeSelf(), k == static_cast<int>(i));
        EXPECT_EQ(loop->characterMesh->text(), std::vector<std::string>({"一", "二", "三"})[i]);
        ASSERT_NE(loop->read->_myCharacter, nullptr);
        // Loops count from 0 and the character ids from 1.
        EXPECT_EQ(loop->read->_myCharacter->ID, static_cast<int>(i) + 1);
        EXPECT_EQ(series->readCharacters->finishListeners[i].get(), loop->readCharacterBehaviour) << "chained in loop order";
        if (i > 0) {
            EXPECT_NE(Marker(loop), Marker(loops[0])) << "each copy raises its own marker";
        }
    }

    // The delay is initialized before it starts. No callback is passed, because the loops hang on
    // its finish listeners.
    series->readCharacters->DoInitialize();
    series->readCharacters->StartInteract({});
    // Reads the markers afresh at each call, in loop order, so one comparison covers all the loops
    // at that moment.
    const auto raised = [&] {
        std::vector<bool> up;
        for (const auto* loop : loops) up.push_back(Marker(loop)->activeSelf());
        return up;
    };
    // Marker i rises at 0.5 + i seconds. The checks at 0.45, 0.55, 1.55 and 2.55 s sit just before
    // the first rise and shortly after each one.
    RunFor(0.45f);
    EXPECT_EQ(raised(), (std::vector<bool>{false, false, false})) << "the series' own delay first";
    RunFor(0.1f);
    EXPECT_EQ(raised(), (std::vector<bool>{true, false, false}));
    RunFor(1.0f);
    EXPECT_EQ(raised(), (std::vector<bool>{true, true, false}));
    RunFor(1.0f);
    EXPECT_EQ(raised(), (std::vector<bool>{true, true, true}));
}

TEST_F(EndingSeriesTest, ASecondSetupReplacesTheCopiesAndAnUnknownCharacterIsLogged) {
    // Fills the series first, so that the second Setup finds two copies and three chained
    // listeners to replace.
    series->Setup({1, 2, 3});
    // Created after the first Setup, so it captures the log of the second one alone.
    engine::testing::LogCapture log;
    series->Setup({2, 99});
    EXPECT_TRUE(log.Contains("EndingSeries: no character 99"));
    ASSERT_EQ(series->Loops().size(), 2u);
    // Two loops are the template and one copy. The unknown character 99 still keeps its loop and
    // its place in the chain.
    EXPECT_EQ(series->loopReference->transform()->parent()->childCount(), 2) << "the earlier copies are gone";
    EXPECT_EQ(series->readCharacters->finishListeners.size(), 2u) << "the chain is replaced, not added to";
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
