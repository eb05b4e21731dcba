#pragma once

#include <functional>

#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {
class UIBackButton;
}

namespace TB::QL::DataManagement {

// Base of every scene controller. A scene made during a load waits for the loader's events: it
// ends on FadeInFinish (the scene being left), initialises on ReadyToFadeOut while the screen is
// still covered and releases the cover when ready, and starts on FadeOutFinish. A scene made with
// no load running (the first scene of the process) runs its own start flow: DoInitialize, then
// DoStart no earlier than 0.5 s later and never before the initialisation has called back.
//
// Subclasses run the base DoInitialize to its end first, then their own initialisation, and call
// the done callback once ready; a scene that never calls it keeps the loader's cover up. The
// first scene to initialise while none is current becomes BaseInstance. Main thread only.
class BaseScene : public engine::Behaviour, public Utils::IEventListener<Core::LoaderEventType> {
public:
    // The current scene; none when there is none.
    static BaseScene* BaseInstance();
    // When a current scene may still skip (once per scene), runs its DoSkipLogic.
    static void TrySkip();

    // The scene started without a running load, through its own start flow.
    bool IsInEditorTest = false;

    void OnEvent(Core::LoaderEventType type) final;
    virtual bool ReadyForInteraction() const = 0;
    virtual void SetReadyForInteraction(bool ready) = 0;
    // The scene's back button; the base has none.
    virtual Core::UIBackButton* BackButton() const { return nullptr; }

    // Clears BaseInstance when it is this scene.
    void ClearStaticReference();

    ~BaseScene() override;

protected:
    // Decides between the loader's events and the own start flow; subclasses that override it
    // call it.
    void Awake() override;
    // The destroy hook: subclasses that override it call it.
    void OnDestroy() override;
    virtual void OnLoaderEvent(Core::LoaderEventType type);
    virtual void ReleaseLoader();
    // The base routine makes the scene current when none is, logs, starts the game manager's
    // initialisation and waits a frame; it does not call `done`.
    virtual engine::Routine DoInitialize(std::function<void()> done);
    virtual void DoStart() = 0;
    virtual void DoEnd();
    virtual void InitializeProgressManager();
    virtual void DoSkipLogic() {}

private:
    engine::Routine StartFlow();

    bool _canSkip = true;
};

}  // namespace TB::QL::DataManagement
