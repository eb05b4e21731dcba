#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace TB::QL::StartScene {

// The card rain that covers the way into the hub: character cards fall through the view from
// above, each on its own random path, and the callback comes once the last one has landed.
// Heights are in the scene's world units (StartSceneAnimationHelper::UnitPixels). Main thread only.
class CardsFallAnimaiton : public engine::Behaviour {
public:
    // The card template: copies of it fall.
    engine::GameObject* card = nullptr;
    int cardCount = 12;
    // The characters the cards show.
    std::vector<std::string> _visualNames;
    std::vector<engine::Transform*> cards;

    // Makes the cards, each with a random character, all hidden.
    void Initialize();
    void Play(float startHeight, float fallDownHeight, std::function<void()> callback);

protected:
    void OnDestroy() override;
};

}  // namespace TB::QL::StartScene
