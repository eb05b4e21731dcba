#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontStyle.h"

namespace engine::ui {

class Button;
class EventSystem;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// A UI object being built in code: placement setters chain, widget adders answer the component.
// Prefab builders and screens make their trees with it:
//
//   UINode root = UIBuilder::CreateCanvas("Popup", parent);
//   UINode card = root.Child("Card").Size({800, 500});
//   card.AddImage(Color::white());
//   card.Child("Message").Stretch(40).AddText("Hello", 36);
//   Button* ok = card.Child("OK").Anchors({0.5f, 0}, {0.5f, 0}).Position({0, 80}).AddButton("OK");
class UINode {
public:
    UINode() = default;
    explicit UINode(GameObject* gameObject) : _gameObject(gameObject) {}

    GameObject* gameObject() const { return _gameObject; }
    RectTransform* rectTransform() const { return RectTransform::Ensure(_gameObject); }
    explicit operator bool() const { return _gameObject != nullptr; }

    // A new UI object under this one, at its anchors.
    UINode Child(std::string name) const;

    UINode& Anchors(Vector2 min, Vector2 max);
    UINode& Pivot(Vector2 pivot);
    UINode& Position(Vector2 anchoredPosition);
    UINode& Size(Vector2 sizeDelta);
    // Fills the parent, `inset` in from each edge.
    UINode& Stretch(float inset = 0.0f);
    UINode& Active(bool active);

    template <class T, class... Args>
    T* Add(Args&&... args) const {
        return _gameObject->AddComponent<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T* Get() const {
        return _gameObject->GetComponent<T>();
    }

    Image* AddImage(const Color& color = Color::white(), std::string sprite = {}) const;
    Text* AddText(std::string text, int fontSize = 14, TextAnchor alignment = TextAnchor::MiddleCenter) const;
    // An image to press, with a child "Text" holding the label (stretched over it).
    Button* AddButton(std::string label, int fontSize = 14) const;
    // A box ("Background", with its "Checkmark") and a "Label" beside it.
    Toggle* AddToggle(std::string label, bool isOn = false, int fontSize = 14) const;
    // A "Background" bar, a "Fill" in its "Fill Area" and a "Handle" in its "Handle Slide Area".
    Slider* AddSlider(float minValue = 0.0f, float maxValue = 1.0f, float value = 0.0f) const;
    // A box with a "Placeholder" and a "Text" inside it.
    InputField* AddInputField(std::string placeholder, int fontSize = 14) const;
    // A "Viewport" (masking) with a "Content" anchored to its top edge, scrolling vertically.
    ScrollRect* AddScrollView(Vector2 contentSize) const;

private:
    GameObject* _gameObject = nullptr;
};

class UIBuilder {
public:
    // A root canvas with a GraphicRaycaster; a camera canvas when a camera is given. With a
    // reference resolution, a CanvasScaler scales it with the screen (matching `match`).
    static UINode CreateCanvas(std::string name, Transform* parent = nullptr, Camera* camera = nullptr,
                               Vector2 referenceResolution = Vector2::zero(), float match = 0.0f);
    // The current event system, made (on an object "EventSystem" kept across scene loads)
    // when there is none.
    static EventSystem* EnsureEventSystem();

    // The tag of an object holding a carousel's cards: a card cut by the screen's edge is the next
    // one peeking in, a swipe away, not a card laid out off the screen.
    static constexpr const char* CarouselTag = "Carousel";
    // The layer of the canvases that overlay cameras draw.
    static constexpr int OverlayLayer = 5;
    // An overlay camera kept to its canvas: the canvas on the overlay layer and the camera seeing
    // that layer only, so it draws its own screen (and what lies inside it) and never the world
    // again over the screens below it.
    static void KeepCameraToCanvas(Camera& camera, const UINode& canvas);
};

}  // namespace engine::ui
