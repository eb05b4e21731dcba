#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::MainHub {

// A dot on a hub icon, shown while any badge of its group is visible. Main thread only.
class MainHubBadgeIcon : public engine::Behaviour {
public:
    enum class Type { GradeRead = 2, MiniGame = 3, LessonPhase1 = 51, LessonPhase2 = 52, LessonPhase3 = 53 };

    Type type = Type::MiniGame;
    engine::Ref<engine::GameObject> icon;

    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _subscribed = false;
};

}  // namespace TB::QL::MainHub
