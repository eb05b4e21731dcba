/*
 * Prints UI objects as indented text. DumpTree writes one line per object and recurses into its
 * children, Describe appends what the object's components show, and the small helpers format
 * strings, numbers and colours. ActiveTree starts a tree at each active root canvas. The dump
 * reads state through getters and does not run a layout itself, so it shows the UI as last
 * updated.
 */
#include "engine/ui/UIDump.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// Keeps a text on one line and its end unmistakable: a newline becomes backslash n, and quotes and
// backslashes get a backslash before them. Other characters, tabs included, pass unchanged.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// %g drops trailing zeros and keeps six significant digits: 1.0 prints as 1, 0.25 as 0.25 and
// 1234567 as 1.23457e+06. The buffer has room to spare for that.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string ColorText(const Color& color) { return "#" + Color::ToHtmlStringRGBA(color); }

// Goes through the components in their order on the object and appends a piece for each known
// kind; the rest add nothing. The chain stops at the first cast that succeeds, so a type derived
// from an earlier one is described as that one.
void Describe(const GameObject* go, std::string& line) {
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* component = go->GetComponentAt(i);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // Only behaviours can be disabled; for another component the cast gives null and the mark
        // stays empty.
        const std::string off = behaviour && !behaviour->enabled() ? " (disabled)" : "";
        if (auto* canvas = dynamic_cast<Canvas*>(component)) {
            line += std::string(" Canvas[") + ToString(canvas->renderMode());
            if (Camera* camera = canvas->worldCamera()) {
                line += " camera " + Quote(camera->gameObject()->name()) + " depth " + Number(camera->depth());
            }
            line += " order " + std::to_string(canvas->sortingOrder()) + " scale " + Number(canvas->scaleFactor());
            // Only a root canvas prints its size, as in 1280x720.
            if (canvas->isRootCanvas()) {
                const Rect r = canvas->rectTransform()->rect();
                line += " " + Number(r.width) + "x" + Number(r.height);
            }
            line += "]" + off;
        } else if (auto* text = dynamic_cast<Text*>(component)) {
            line += " Text " + Quote(text->text()) + off;
        } else if (auto* image = dynamic_cast<Image*>(component)) {
            line += " Image";
            // Sprite, tint and fill are left out when empty, white or not a filled image, which
            // keeps plain images to one word.
            if (!image->activeSprite().empty()) line += " " + Quote(image->activeSprite());
            if (image->color() != Color::white()) line += " " + ColorText(image->color());
            if (image->type() == Image::Type::Filled) line += " fill " + Number(image->fillAmount());
            line += off;
        } else if (auto* raw = dynamic_cast<RawImage*>(component)) {
            line += " RawImage";
            if (!raw->texture().empty()) line += " " + Quote(raw->texture());
            line += off;
        } else if (auto* button = dynamic_cast<Button*>(component)) {
            line += std::string(" Button") + (button->IsInteractable() ? "" : " not-interactable");
            // The label is a Text found through the button's object, so it is printed here and
            // again on the line of the object that holds it.
            if (auto* label = go->GetComponentInChildren<Text>(true)) line += " " + Quote(label->text());
            line += off;
        } else if (auto* toggle = dynamic_cast<Toggle*>(component)) {
            line += std::string(" Toggle ") + (toggle->isOn() ? "on" : "off") +
                    (toggle->IsInteractable() ? "" : " not-interactable") + off;
        } else if (auto* slider = dynamic_cast<Slider*>(component)) {
            // A slider halfway through its default range prints as Slider 0.5 of 0..1.
            line += " Slider " + Number(slider->value()) + " of " + Number(slider->minValue()) + ".." +
                    Number(slider->maxValue()) + (slider->IsInteractable() ? "" : " not-interactable") + off;
        } else if (auto* field = dynamic_cast<InputField*>(component)) {
            line += " InputField " + Quote(field->text()) + (field->isFocused() ? " focused" : "") +
                    (field->IsInteractable() ? "" : " not-interactable") + off;
        } else if (auto* scroll = dynamic_cast<ScrollRect*>(component)) {
            const Vector2 at = scroll->normalizedPosition();
            line += " ScrollRect[" + Number(at.x) + ", " + Number(at.y) + "]" + off;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            line += " CanvasGroup[alpha " + Number(group->alpha()) + (group->interactable() ? "" : " not-interactable") +
                    (group->blocksRaycasts() ? "" : " no-raycasts") + "]" + off;
        }
    }
}

void DumpTree(const GameObject* go, int depth, std::string& out) {
    // Two spaces per level, so a grandchild of the root starts four in.
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += Quote(go->name());
    // Tests the object's own switch, not its parents': the walk stops at an inactive object, so
    // the ones below it are not reached.
    if (!go->activeSelf()) {
        out += line + " (inactive)\n";
        return;
    }
    Describe(go, line);
    out += line + "\n";
    const Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) DumpTree(t->GetChild(i)->gameObject(), depth + 1, out);
}

}  // namespace

std::string UIDump::Tree(const GameObject* root) {
    std::string out;
    if (root) DumpTree(root, 0, out);
    return out;
}

std::string UIDump::ActiveTree() {
    std::string out;
    for (Canvas* canvas : UISystem::canvases()) {
        // Nested canvases are printed inside their root's tree, so listing them here would show
        // them twice.
        if (canvas->isRootCanvas() && canvas->gameObject()->activeInHierarchy()) out += Tree(canvas->gameObject());
    }
    return out;
}

}  // namespace engine::ui
