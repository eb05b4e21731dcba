/*
 * Fills one cell of the grid and runs its two fades. Setup gives the cell its character, colours
 * and tap callback; AppearRoutine then fades the cell's own text in or out, while FadeOutCopy
 * fades a temporary text laid over it. Each fade has its own tween handle, killed before a new
 * fade takes it and again in OnDestroy. The coroutines wait on the handle as well as on a done
 * flag, so a killed tween does not leave them hanging.
 */
#include "app/hub/CharacterLibrary/CharacterGrid.h"

#include <utility>

#include "app/data/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/Shortcuts.h"

namespace TB::QL::CharacterLibrary {
namespace {

const engine::Color Grey(0.62f, 0.62f, 0.62f, 1.0f);
const engine::Color Black(0.1f, 0.1f, 0.1f, 1.0f);

engine::Color TextColor(CharacterGrid::Type type) { return type == CharacterGrid::Type::Gray ? Grey : Black; }

// The getter and setter hold a Ref and not the raw pointer, so a tween step that comes after the
// text is destroyed does nothing.
tween::Tween FadeText(engine::ui::Text* text, float end, float duration) {
    engine::Ref<engine::ui::Text> ref(text);
    return tween::ToAlpha([ref] { return ref ? ref->color() : engine::Color(); },
                          [ref](engine::Color c) {
                              if (ref) ref->SetColor(c);
                          },
                          end, duration)
        .SetTarget(text);
}

}  // namespace

const char* ToString(CharacterGrid::Type type) {
    switch (type) {
        case CharacterGrid::Type::Gray: return "Gray";
        case CharacterGrid::Type::White: return "White";
        case CharacterGrid::Type::Green: return "Green";
        case CharacterGrid::Type::Red: return "Red";
        case CharacterGrid::Type::Purple: return "Purple";
        case CharacterGrid::Type::Empty: return "Empty";
    }
    return "Unknown";
}

// Can be called repeatedly on one cell. The button gets a single listener, guarded by _bound,
// which reads _tapCallback at tap time, so a later Setup changes the callback without adding a
// second one. If no button is found, the next Setup looks again.
void CharacterGrid::Setup(const Character* character, Type type, TapCallback tapCallback) {
    MyCharacter = character;
    if (_svgTextMesh) {
        _svgTextMesh->SetText(character ? character->CharacterName : std::string());
        _svgTextMesh->SetColor(TextColor(type));
    }
    GridType = type;
    ShowBackground(type);
    _tapCallback = std::move(tapCallback);
    if (!_bound) {
        if (auto* button = GetComponentInChildren<engine::ui::Button>(true)) {
            button->onClick().AddListener(engine::Delegate<void()>(this, [this] {
                if (_tapCallback) _tapCallback(this);
            }));
            _bound = true;
        }
    }
}

// Changes the text and its colour but leaves GridType, the background and the tap callback as
// Setup made them.
void CharacterGrid::SetCharacter(const Character* character, Type colorType) {
    MyCharacter = character;
    UpdateVisual(colorType);
}

void CharacterGrid::UpdateVisual(Type colorType) {
    // With no character the old text stays; Setup is the call that blanks it.
    if (!MyCharacter || !_svgTextMesh) return;
    _svgTextMesh->SetText(MyCharacter->CharacterName);
    _svgTextMesh->SetColor(TextColor(colorType));
}

void CharacterGrid::ShowBackground(Type type) {
    // The enum value is the index, so gridAssets must follow the order of Type: Gray takes entry 0
    // and Empty entry 5.
    if (grid) grid->SetColor(gridAssets[static_cast<size_t>(type)]);
}

void CharacterGrid::PlayAppearAnimation(bool toImportant, std::function<void()> callback, bool withBackground) {
    // Set before the fade starts, so a tap during it already counts as a tap on an empty slot. In
    // the other direction GridType is left to the caller.
    if (!toImportant) GridType = Type::Empty;
    StartCoroutine(AppearRoutine(toImportant, std::move(callback), withBackground));
}

engine::Routine CharacterGrid::AppearRoutine(bool toImportant, std::function<void()> callback, bool withBackground) {
    const Type end = toImportant ? Type::Purple : Type::Empty;
    // With a background change the cell starts on the opposite look and switches once the fade
    // ends: Empty then Purple when filling, Purple then Empty when clearing. Without one the final
    // background shows at once.
    ShowBackground(withBackground ? (toImportant ? Type::Empty : Type::Purple) : end);
    if (_svgTextMesh) _svgTextMesh->SetAlpha(toImportant ? 0.0f : 1.0f);
    co_await engine::WaitForSeconds(0.5f);
    _appearTweener.Kill();
    const float alpha = toImportant ? 1.0f : 0.0f;
    const float duration = toImportant ? 0.7f : 0.5f;
    bool done = false;
    if (_svgTextMesh) {
        // The completion callback writes to a local of this coroutine, so the tween must not
        // outlive the coroutine's frame.
        _appearTweener = FadeText(_svgTextMesh.get(), alpha, duration).OnComplete([&done] { done = true; });
        CharacterGrid* self = this;
        engine::WaitUntil faded([self, &done] { return done || !self->_appearTweener; });
        co_await faded;
        // Sets the exact end value, which also covers a tween killed halfway; the background and
        // callback steps below still follow.
        _svgTextMesh->SetAlpha(alpha);
    }
    if (withBackground) ShowBackground(end);
    if (callback) callback();
}

void CharacterGrid::PlayCharacterAppearAnimation(const Character* character) {
    if (character) StartCoroutine(FadeOutCopy(character));
}

// Despite the caller's name, the given character disappears here: its copy starts opaque at the
// place of the cell's text, holds for half a second and fades in another half. The character is
// read before the first wait and not after it.
engine::Routine CharacterGrid::FadeOutCopy(const Character* character) {
    if (!_svgTextMesh) co_return;
    auto* source = _svgTextMesh.get();
    auto* sourceRect = engine::RectTransform::Ensure(source->gameObject());
    auto* copyObject = engine::GameObject::CreateUI(source->gameObject()->name() + " (fading)", sourceRect->parent());
    auto* rect = engine::RectTransform::Ensure(copyObject);
    rect->SetAnchorMin(sourceRect->anchorMin());
    rect->SetAnchorMax(sourceRect->anchorMax());
    rect->SetSizeDelta(sourceRect->sizeDelta());
    rect->SetAnchoredPosition(sourceRect->anchoredPosition());
    rect->SetLocalScale(sourceRect->localScale());
    auto* copy = copyObject->AddComponent<engine::ui::Text>();
    copy->SetFontSize(source->fontSize());
    copy->SetAlignment(source->alignment());
    copy->SetText(character->CharacterName);
    engine::Color color = source->color();
    // The source may be at alpha 0 just then, as AppearRoutine sets it when filling a slot, so the
    // copy takes its colour but not its transparency.
    color.a = 1.0f;
    copy->SetColor(color);
    // The copy can be destroyed during either wait, so the raw copy pointer is used only after
    // this reference has been checked.
    engine::Ref<engine::GameObject> copyRef(copyObject);
    co_await engine::WaitForSeconds(0.5f);
    _disappearTweener.Kill();
    if (!copyRef) co_return;
    bool done = false;
    _disappearTweener = FadeText(copy, 0.0f, 0.5f).OnComplete([&done] { done = true; });
    CharacterGrid* self = this;
    engine::WaitUntil faded([self, &done, copyRef] { return done || !copyRef || !self->_disappearTweener; });
    co_await faded;
    if (copyRef) {
        copy->SetAlpha(0.0f);
        engine::Destroy(copyRef.get());
    }
}

void CharacterGrid::OnDestroy() {
    _appearTweener.Kill();
    _disappearTweener.Kill();
}

}  // namespace TB::QL::CharacterLibrary
