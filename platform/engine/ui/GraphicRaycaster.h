#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Canvas;

// Makes its canvas's graphics (those whose nearest canvas it is) targets of pointer hit tests.
// A canvas without one is seen, drawn, and never hit.
class GraphicRaycaster : public UIBehaviour {
public:
    GraphicRaycaster() : UIBehaviour(detail::UIKind::Raycaster) {}

    // Graphics facing away from the viewer are not hit.
    bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value);

    Canvas* canvas() const;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    bool _ignoreReversedGraphics = true;

    ENGINE_FIELDS(_ignoreReversedGraphics)
};

}  // namespace engine::ui
