#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Settings for a whole subtree: its alpha multiplies the drawn alpha of every graphic below,
// `interactable` off makes every selectable below non-interactable, `blocksRaycasts` off makes
// the graphics below invisible to pointer hit tests (the pointer reaches what lies under them).
// A group with ignoreParentGroups set is not affected by groups above it.
class CanvasGroup : public UIBehaviour {
public:
    CanvasGroup() : UIBehaviour(detail::UIKind::CanvasGroup) {}

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void OnTransformParentChanged() override { Changed(); }

private:
    void Changed();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    ENGINE_FIELDS(_alpha, _interactable, _blocksRaycasts, _ignoreParentGroups)
};

}  // namespace engine::ui
