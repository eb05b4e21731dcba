#pragma once

#include <functional>
#include <string>

#include "app/shell/BaseScene.h"

namespace TB::QL::Core {

// The controller of a scene whose own controller is still to come: it initialises at once,
// releases the loader's cover and is ready for interaction once started, so the app can move
// between all of its scenes through the loader.
class SceneStandIn : public DataManagement::BaseScene {
public:
    // Builds a scene of that name: one root object of the name, carrying the stand-in (and, for
    // the main hub, a plain screen of the hub with boxes where its parts will go).
    static void Build(const std::string& sceneName);

    bool ReadyForInteraction() const override { return _ready; }
    void SetReadyForInteraction(bool ready) override { _ready = ready; }

protected:
    engine::Routine DoInitialize(std::function<void()> done) override;
    void DoStart() override;

private:
    bool _ready = false;
};

}  // namespace TB::QL::Core
