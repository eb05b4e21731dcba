#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A selectable that raises onClick when a pointer is released over it after going down on it,
// while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<>& onClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // Raises onClick as a tap would (when active and interactable): for code and tests.
    void Press();

private:
    UIEvent<> _onClick;

    ENGINE_DERIVED_FIELDS(Selectable)
};

}  // namespace engine::ui
