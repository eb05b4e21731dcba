#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace TB::QL::Cards {

// The card hub's head icon: the active child's head and name once a user is logged in, both heads
// and no name otherwise.
class HubIconHead : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _maleHead;
    engine::Ref<engine::GameObject> _femaleHead;
    engine::Ref<engine::ui::Text> _childName;
    engine::Ref<engine::GameObject> _childNameHolder;

    void SetHead();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleOnLoginStateChanged(bool loggedIn);

    bool _subscribed = false;
};

}  // namespace TB::QL::Cards
