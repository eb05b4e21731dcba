#pragma once

#include "engine/core/Fields.h"
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

namespace detail {
// The components the UI pass treats specially, told apart without casting.
enum class UIKind : uint8_t { Other, Graphic, MaskableGraphic, Canvas, CanvasGroup, Raycaster, Mask, RectMask };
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

    // What the UI's passes (and the renderer) treat it as.
    detail::UIKind uiKind() const { return _uiKind; }
    // Roles the UI's passes look for, without casting every component.
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }
    virtual ILayoutIgnorer* AsLayoutIgnorer() { return nullptr; }

    // A world torn down ends its components without disabling them: the UI forgets them here.
    ~UIBehaviour() override;

protected:
    explicit UIBehaviour(detail::UIKind kind = detail::UIKind::Other);

    void Awake() override;

    // Its rect changed size, or the screen its canvas covers did.
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}

private:
    friend class UISystem;

    detail::UIKind _uiKind;
    Ref<RectTransform> _registeredOn;  // the rect whose uiComponents list it is in

    ENGINE_FIELDS()
};

}  // namespace engine::ui
