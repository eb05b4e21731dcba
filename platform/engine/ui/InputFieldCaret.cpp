/*
 * Draws a text field's caret bar or selection highlight as a mesh on a child object of the label.
 * For finds or creates that child, Show stores a new State and marks the vertices dirty, and
 * OnPopulateMesh lays the label's text out again to find where the characters stand. Positions in
 * the State are indices into those laid-out characters.
 */
#include "engine/ui/InputFieldCaret.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

// Reuses a caret already among the label's direct children, so repeated calls do not stack up
// objects.
InputFieldCaret* InputFieldCaret::For(Text& label) {
    Transform* at = label.transform();
    for (int i = 0; i < at->childCount(); ++i)
        if (auto* caret = at->GetChild(i)->GetComponent<InputFieldCaret>()) return caret;
    GameObject* made = GameObject::CreateUI("InputFieldCaret", at);
    RectTransform* rect = RectTransform::Ensure(made);
    // Stretched over the whole label with the same pivot, so the label's layout coordinates can be
    // used for the vertices unchanged.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetPivot(label.rectTransform()->pivot());
    auto* caret = made->AddComponent<InputFieldCaret>();
    // Lies over the label, so it must not catch the pointer itself.
    caret->SetRaycastTarget(false);
    caret->_label = &label;
    return caret;
}

void InputFieldCaret::Show(const State& state) {
    // Called every frame by the field; an equal state costs no mesh rebuild.
    if (state == _state) return;
    _state = state;
    SetVerticesDirty();
}

void InputFieldCaret::Quad(VertexHelper& vh, const Rect& r, const Color& color) const {
    const Color32 c(color);
    vh.AddUIVertexQuad({UIVertex{Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(0.0f, 1.0f)},
                        UIVertex{Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(1.0f, 1.0f)},
                        UIVertex{Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(1.0f, 0.0f)},
                        UIVertex{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(0.0f, 0.0f)}});
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // Stays empty unless the caret bar is really drawn below.
    _caretRect = Rect();
    Text* label = _label.get();
    if (!label) return;
    const Vector2 size = label->rectTransform()->rect().size();
    const TextGenerationSettings settings = label->GetGenerationSettings(size);
    TextGenerator layout;
    layout.Populate(label->text(), settings);
    const auto& chars = layout.characters();
    const int count = static_cast<int>(chars.size());
    // Line height taken as 1.2 times the font size in use, preferring the best-fit size when there
    // is one.
    const float height = static_cast<float>(layout.fontSizeUsedForBestFit() > 0 ? layout.fontSizeUsedForBestFit() : label->fontSize()) * 1.2f;
    // Where the pen stands before code point `at` (after the last one at the end): x and the line's top.
    const auto pen = [&](int at) -> Vector2 {
        if (at < count && at >= 0) return chars[static_cast<size_t>(at)].cursorPos;
        if (count > 0) return chars.back().cursorPos + Vector2(chars.back().charWidth, 0.0f);
        const Rect box(-settings.pivot.x * size.x, -settings.pivot.y * size.y, size.x, size.y);
        // Only reached without any characters: the place comes from the alignment, numbered row by
        // row in threes. Value 4 gives column 1 and row 1, the centre, with the top half a line
        // above it.
        const int anchor = static_cast<int>(settings.textAnchor);
        const int column = anchor % 3, row = anchor / 3;
        const float x = column == 0 ? box.xMin() : column == 1 ? box.center().x : box.xMax();
        const float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + height * 0.5f : box.yMin() + height;
        return {x, top};
    };
    // Clamped because the layout may hold fewer characters than the state's positions count.
    const int from = std::clamp(std::min(_state.caret, _state.anchor), 0, count);
    const int to = std::clamp(std::max(_state.caret, _state.anchor), 0, count);
    if (from != to) {
        for (int i = from; i < to; ++i) {
            const UICharInfo& c = chars[static_cast<size_t>(i)];
            // One box per character, so a selection over several lines needs no extra handling.
            // The minimum width of 1 keeps characters without width visible.
            Quad(vh, Rect(c.cursorPos.x, c.cursorPos.y - height, std::max(c.charWidth, 1.0f), height), _state.selectionColor);
        }
        return;
    }
    if (!_state.caretOn) return;
    const Vector2 at = pen(std::clamp(_state.caret, 0, count));
    // Centred on the pen position and hanging down from the line's top.
    _caretRect = Rect(at.x - _state.caretWidth * 0.5f, at.y - height, _state.caretWidth, height);
    Quad(vh, _caretRect, _state.caretColor);
}

}  // namespace engine::ui
