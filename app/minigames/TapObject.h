#pragma once

#include <functional>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

// The tappable object behind one answer of a tap game: its own tap checker and any child ones
// count as a tap on it; right, wrong and (dis)enabled each raise an event and start a chain.
class TapObject : public engine::Behaviour {
public:
    using TapCallback = std::function<void(TapObject*)>;

    std::vector<engine::Ref<Core::TapChecker>> childTapChecker;
    engine::Ref<Core::FinishListener> OnCorrectBehaviour;
    engine::Ref<Core::FinishListener> OnWrongBehaviour;
    engine::Ref<Core::FinishListener> OnDisableBehaviour;
    engine::Ref<Core::FinishListener> OnEnableBehaviour;

    engine::Event<> OnCorrectEvent;
    engine::Event<> OnWrongEvent;
    engine::Event<> OnDisableEvent;
    engine::Event<> OnEnableEvent;

    const std::vector<engine::Ref<Core::TapChecker>>& ChildTapChecker() const { return childTapChecker; }
    // Points every tap checker of the object at `callback` and readies the chains.
    void Setup(TapCallback callback);
    void PlayCorrectTap();
    void PlayWrongTap();
    void PlayInteractable(bool interactable);
    // Its own tap checker, or the first among its children.
    Core::TapChecker* OwnTapChecker();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(const Core::TapInfo& tap);
    void ToggleCheckers(bool enable);

    engine::Ref<Core::TapChecker> _tapChecker;
    TapCallback onTapCallback;

    ENGINE_FIELDS(childTapChecker, OnCorrectBehaviour, OnWrongBehaviour, OnDisableBehaviour, OnEnableBehaviour)
};

}  // namespace TB::QL::Minigame
