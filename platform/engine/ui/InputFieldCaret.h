#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine::ui {

class Text;

// What a text field draws over its label while it is focused: a translucent band behind each
// selected character and, without a selection, the caret bar where typing goes. It sits on a
// child of the label over the label's rect and lays the label's shown text out as the label
// does, so it follows wrapping and alignment. Positions are code points of the shown text (a
// password's asterisks, the IME's composition included). Takes no taps. Main thread only.
class InputFieldCaret : public MaskableGraphic {
public:
    struct State {
        int caret = 0;
        int anchor = 0;
        bool caretOn = false;
        Color caretColor = Color::black();
        Color selectionColor{0.66f, 0.81f, 1.0f, 0.55f};
        float caretWidth = 3.0f;
        bool operator==(const State&) const = default;
    };

    // Made under the label on first use, over its rect.
    static InputFieldCaret* For(Text& label);

    void Show(const State& state);
    const State& state() const { return _state; }
    // The bar's rect in the label's local space (zero size while it is off or a selection shows).
    const Rect& caretRect() const { return _caretRect; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Quad(VertexHelper& vh, const Rect& r, const Color& color) const;

    Ref<Text> _label;
    State _state;
    Rect _caretRect;
};

}  // namespace engine::ui
