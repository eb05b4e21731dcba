#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"

namespace engine::ui {

class ILayoutElement;
class ILayoutController;

namespace detail {
// The components the UI pass treats specially, told apart without casting.
enum class UIKind : uint8_t { Other, Graphic, Canvas, CanvasGroup, Raycaster, Mask, RectMask };
}  // namespace detail

// Base of every UI component. It lives on an object with a RectTransform (it puts one in
// place of a plain Transform when it wakes), and hears of the UI's structural news: its rect
// changed size, its object moved to another parent, a canvas group above it changed.
class UIBehaviour : public Behaviour {
public:
    // The object's RectTransform (made on first use).
    RectTransform* rectTransform() const;
    // Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }

    // Roles the UI's passes look for, without casting every component.
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }

protected:
    explicit UIBehaviour(detail::UIKind kind = detail::UIKind::Other);

    void Awake() override;

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}

private:
    friend class UISystem;

    detail::UIKind _uiKind;
};

}  // namespace engine::ui
