/*
 * Gives the scene activity tests a ready lesson scene: known voices, a separate player for
 * feedback and reward, and helpers that build activities and their objects. A test makes an
 * activity, fills its lists with the helpers' objects and then calls Begin, after which touches
 * take effect.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "KitFixture.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"

namespace TB::QL::Lesson::testing {

// The kit's lesson scene with a sector's utilities holder; the scene activities' voices are known
// to the sound hub, and the lesson's general sounds (feedback, reward) go to a player of their own.
class SceneActivitiesTest : public KitTest {
protected:
    void SetUp() override {
        // The base set-up comes first because utils, used below, is not made here.
        KitTest::SetUp();
        std::vector<std::shared_ptr<TBCommon::SoundInfo>> voices;
        for (const char* name : {"Attach_1", "Attach_2", "Attach_3", "Count_1", "Count_2"})
            voices.push_back(TBCommon::testing::Info(name, {0.1f}));
        Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer({voices}, "Voices"));
        // The names are lookup keys, so tests must ask for them in exactly this spelling,
        // "Negtive" included.
        general = TBCommon::testing::MakePlayer(
            {{TBCommon::testing::Info("Good"), TBCommon::testing::Info("Negtive"), TBCommon::testing::Info("Reward")}}, "General");
        utils->soundPlayer = general;
        holder = engine::GameObject::Create("Holder")->AddComponent<LessonUtilsHolder>();
        holder->SetUtils(utils);
    }

    template <class T>
    T* Make(const std::string& name) {
        auto* activity = engine::GameObject::Create(name)->AddComponent<T>();
        // Decided at compile time, so T may also be an activity that has no SetUtils.
        if constexpr (std::is_base_of_v<CharacterActivity, T>) activity->SetUtils(holder);
        return activity;
    }

    void Begin(Core::Activity* activity) {
        // Initialising comes before the start, and the closing step gives the activity one frame
        // before the first touch.
        activity->InitializeActivity();
        activity->StartActivity({});
        activity->ToggleEnable(true);
        Step();
    }

    static bool Finished(const Core::Activity* activity) { return activity->State() == Core::Activity::ActivityState::Finished; }

    engine::Collider2D* Area(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({2, 2});
        return box;
    }

    // A general tap object that counts as right.
    template <class T = GeneralTapObject>
    T* TapObject(GeneralTapActivity* activity, const std::string& name, engine::Vector3 at, bool correct = true) {
        auto* object = Tappable(name, at)->AddComponent<T>();
        object->correct = correct;
        // Objects are listed in the order they are made, so a test can match them by index with
        // places or numbers.
        activity->tapObjects.push_back(object);
        return object;
    }

    static engine::GameObject* Hidden(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        go->SetActive(false);
        return go;
    }

    TBCommon::SoundPlayer* general = nullptr;
    LessonUtilsHolder* holder = nullptr;
};

}  // namespace TB::QL::Lesson::testing
