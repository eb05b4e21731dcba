#pragma once

#include <functional>
#include <string>

#include "app/core/SceneName.h"
#include "app/shell/BaseScene.h"

namespace TB::QL::Core {

// The controller of a scene whose own controller is still to come: it initialises at once,
// releases the loader's cover and is ready for interaction once started, so the app can move
// between all of its scenes through the loader. Every one shows where the child is, in Chinese,
// and has a way out: its back button, tapped or by the back key (twice, the button's two-tap
// rule), leads to the main hub. The lesson selection also offers the child's current lesson (the
// one the progress makes next); the pinyin and poem selections say that their lessons are still to
// come.
class SceneStandIn : public DataManagement::BaseScene {
public:
    // Builds a scene of that name: one root object of the name, carrying the stand-in, and its
    // screen: a backdrop with the scene's title and its back button. The selections stand on the
    // hub's sky with a card: the lesson selection's holds a button into the current lesson, the
    // pinyin and poem selections' the word that their lessons are still to come.
    static void Build(const std::string& sceneName);

    bool ReadyForInteraction() const override { return _ready; }
    void SetReadyForInteraction(bool ready) override { _ready = ready; }
    UIBackButton* BackButton() const override { return _backButton; }

protected:
    engine::Routine DoInitialize(std::function<void()> done) override;
    void DoStart() override;

private:
    void GoBack();

    bool _ready = false;
    UIBackButton* _backButton = nullptr;
    Common::SceneName _backTarget = Common::SceneName::MainHub;
};

}  // namespace TB::QL::Core
