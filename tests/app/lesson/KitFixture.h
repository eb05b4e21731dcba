#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../../TBFramework/common/Input/TouchKit.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "../../TBFramework/common/SoundTestSupport.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/Activity.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/TapChecker.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/LessonUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::testing {

// A lesson scene as the interactive kit sees it: a 2D raycast camera, the lesson utilities, a
// sound hub that knows the kit's sounds (what plays is written to `sounds`), and a journal of
// activity starts and finishes with their times.
class KitTest : public TBCommon::testing::TouchKitTest {
protected:
    void SetUp() override {
        TouchKitTest::SetUp();
        Base::TBFrameworkRegistry::RegisterTypes();
        Core::ActivitiesRegistry::RegisterTypes();
        LessonRegistry::RegisterTypes();
        // The kit's cards draw their characters.
        SVGCharacter::CharacterRenderUtility::RegisterContentTypes();
        SVGCharacter::CharacterRenderUtility::RegisterTemplates();
        MakeCamera("camera", 0, TBCommon::TBRaycastMode::Raycast2D);
        std::vector<std::shared_ptr<TBCommon::SoundInfo>> list;
        for (const char* name : {"QL_SFX_TapRight", "QL_SFX_TapWrong", "QL_SFX_TapRightBoard", "QL_SFX_TapWrongBoard",
                                 "QL_SFX_DragPick", "QL_SFX_DragPut", "QL_SFX_DragDrop", "QL_SFX_BoardMoveDown",
                                 "QL_SFX_BoardMoveUp", "QL_SFX_BoardDrag", "Hint_VO", "Second_VO", "Wrong_VO"})
            list.push_back(TBCommon::testing::Info(name, {0.1f}));
        auto* hub = engine::GameObject::Create("Hub")->AddComponent<Core::ActivitySoundManager>();
        hub->soundPlayer = TBCommon::testing::MakePlayer({list});
        hub->Initialize();
        Core::ActivitySoundManager::OnSoundPlay().Add([this](const std::string& name) { sounds.push_back(name); });
        utils = engine::GameObject::Create("LessonUtils")->AddComponent<LessonUtils>();
        utils->Initialize();
        auto& finished = Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>();
        finished.Subscribe([this](Core::Activity* a) { journal.push_back("finish " + a->gameObject()->name()); });
    }

    // An object at `at` that a finger can tap: a 2D collider, a receiver and a tap checker.
    engine::GameObject* Tappable(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<TBCommon::TBRaycastReceiver>();
        go->AddComponent<Core::TapChecker>();
        return go;
    }

    // A table under everything that fingers drag objects over (made once).
    engine::GameObject* Table() {
        if (!table) {
            table = engine::GameObject::Create("table");
            table->transform()->SetPosition({0, 0, 1});
            table->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        }
        return table;
    }

    // An object at `at` that follows a finger over the table in one frame.
    TBCommon::TBDrag2D* DragOnTable(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<TBCommon::TBRaycastReceiver>();
        TBCommon::TBDragSettings settings;
        settings.moveSpeed = 100;
        auto* drag = go->AddComponent<TBCommon::TBDrag2D>(settings);
        drag->dragAreaController.AddDragCollider(Table()->GetComponent<engine::BoxCollider2D>());
        return drag;
    }

    // A finger that picks up what is at `from`, moves to `to` in a frame and lets go.
    void DragTo(engine::Vector3 from, engine::Vector3 to) {
        Down(0, from);
        Step();
        Move(0, to);
        Step();
        Step();
        Up(0);
        Step();
    }

    void Tap(engine::Vector3 at) {
        Down(0, at);
        Step();
        Up(0);
        Step();
    }

    // A dictionary of the first `count` of 一, 二 and 三 (ids 1 to 3).
    void WriteFirstCharacters(std::size_t count) {
        const std::vector<Character> all = {Character(1, "一", "一", "yi-1", 1, "一", {}, {}), Character(2, "二", "二", "e-4r", 2, "二", {}, {}),
                                            Character(3, "三", "三", "sa-1n", 3, "三", {}, {})};
        CharacterDictionary dictionary;
        dictionary.characters.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
    }

    int Count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

    LessonUtils* utils = nullptr;
    engine::GameObject* table = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> journal;
};

}  // namespace TB::QL::Lesson::testing
