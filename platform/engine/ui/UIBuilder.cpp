/*
 * Builds UI objects and whole widgets in code. A UINode wraps one game object: the placement
 * setters write its RectTransform and return the node for chaining, while the widget adders create
 * a component with its child objects and wire them together through the component's setters.
 * UIBuilder supplies the canvas such a tree hangs from and the event system for its input.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

UINode UINode::Child(std::string name) const {
    // An empty node gives the child no parent, so it is made at the top.
    return UINode(GameObject::CreateUI(std::move(name), _gameObject ? _gameObject->transform() : nullptr));
}

UINode& UINode::Anchors(Vector2 min, Vector2 max) {
    rectTransform()->SetAnchors(min, max);
    return *this;
}

UINode& UINode::Pivot(Vector2 pivot) {
    rectTransform()->SetPivot(pivot);
    return *this;
}

UINode& UINode::Position(Vector2 anchoredPosition) {
    rectTransform()->SetAnchoredPosition(anchoredPosition);
    return *this;
}

UINode& UINode::Size(Vector2 sizeDelta) {
    rectTransform()->SetSizeDelta(sizeDelta);
    return *this;
}

UINode& UINode::Stretch(float inset) {
    RectTransform* rect = rectTransform();
    // Anchors go to the parent's corners first, as the offsets are measured from them. The far
    // corner takes the negative inset: 10 gives (10, 10) and (-10, -10).
    rect->SetAnchors(Vector2::zero(), Vector2::one());
    rect->SetOffsetMin(Vector2(inset, inset));
    rect->SetOffsetMax(Vector2(-inset, -inset));
    return *this;
}

UINode& UINode::Active(bool active) {
    _gameObject->SetActive(active);
    return *this;
}

Image* UINode::AddImage(const Color& color, std::string sprite) const {
    auto* image = Add<Image>();
    image->SetColor(color);
    if (!sprite.empty()) image->SetSprite(std::move(sprite));
    return image;
}

Text* UINode::AddText(std::string text, int fontSize, TextAnchor alignment) const {
    auto* label = Add<Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetText(std::move(text));
    return label;
}

Button* UINode::AddButton(std::string label, int fontSize) const {
    Image* background = AddImage();
    auto* button = Add<Button>();
    button->SetTargetGraphic(background);
    // The label takes no raycasts, so a press lands on the background image.
    Child("Text").Stretch().AddText(std::move(label), fontSize)->SetRaycastTarget(false);
    return button;
}

Toggle* UINode::AddToggle(std::string label, bool isOn, int fontSize) const {
    auto* toggle = Add<Toggle>();
    // Sizes follow the font: at 14 the box is 21 wide, the checkmark sits 4.2 in from its edges
    // and the label starts at 27.3, which leaves a gap of 6.3.
    const float side = static_cast<float>(fontSize) * 1.5f;
    UINode box = Child("Background").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size({side, side});
    Image* background = box.AddImage();
    Image* checkmark = box.Child("Checkmark").Stretch(side * 0.2f).AddImage(Color(0.2f, 0.2f, 0.2f, 1.0f));
    checkmark->SetRaycastTarget(false);
    Text* text = Child("Label").Stretch().AddText(std::move(label), fontSize, TextAnchor::MiddleLeft);
    text->rectTransform()->SetOffsetMin(Vector2(side * 1.3f, 0.0f));  // a tap on the label flips it too
    toggle->SetTargetGraphic(background);
    // Comes before the value: SetGraphic hides the checkmark at once while the toggle is still
    // off, and the silent setter then fades it in if isOn is true.
    toggle->SetGraphic(checkmark);
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

Slider* UINode::AddSlider(float minValue, float maxValue, float value) const {
    auto* slider = Add<Slider>();
    Child("Background").Stretch().AddImage(Color(0.8f, 0.8f, 0.8f, 1.0f));
    UINode fill = Child("Fill Area").Stretch().Child("Fill").Stretch();
    fill.AddImage(Color(0.3f, 0.6f, 1.0f, 1.0f))->SetRaycastTarget(false);
    // Size after Stretch replaces the size the stretch left, so the order of the two calls
    // matters.
    UINode handle = Child("Handle Slide Area").Stretch().Child("Handle").Stretch().Size({20, 0});
    Image* knob = handle.AddImage();
    slider->SetFillRect(fill.rectTransform());
    slider->SetHandleRect(handle.rectTransform());
    slider->SetTargetGraphic(knob);
    // Both ends of the range go in before the value, so the value meets its final range.
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetValueWithoutNotify(value);
    return slider;
}

InputField* UINode::AddInputField(std::string placeholder, int fontSize) const {
    Image* box = AddImage();
    auto* field = Add<InputField>();
    // Hint and text share inset, size and alignment, so typed text appears where the placeholder
    // stood.
    Text* hint = Child("Placeholder").Stretch(10).AddText(std::move(placeholder), fontSize, TextAnchor::MiddleLeft);
    hint->SetFontStyle(FontStyle::Italic);
    hint->SetColor(Color(0.2f, 0.2f, 0.2f, 0.5f));
    hint->SetRaycastTarget(false);
    Text* text = Child("Text").Stretch(10).AddText("", fontSize, TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    field->SetTargetGraphic(box);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

ScrollRect* UINode::AddScrollView(Vector2 contentSize) const {
    auto* scroll = Add<ScrollRect>();
    UINode viewport = Child("Viewport").Stretch();
    viewport.Add<RectMask2D>();
    viewport.AddImage(Color(1, 1, 1, 0));  // catches drags between the items
    // Anchored along the whole top edge, so 0 in x means as wide as the viewport: {0, 900} is full
    // width and 900 tall.
    UINode content = viewport.Child("Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, contentSize.y});
    // A given width pins the content to the top left corner at its own size instead: {600, 900} is
    // exactly 600 wide.
    if (contentSize.x > 0.0f) content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(contentSize);
    scroll->SetViewport(viewport.rectTransform());
    scroll->SetContent(content.rectTransform());
    scroll->SetHorizontal(false);
    return scroll;
}

UINode UIBuilder::CreateCanvas(std::string name, Transform* parent, Camera* camera, Vector2 referenceResolution,
                               float match) {
    UINode node(GameObject::CreateUI(std::move(name), parent));
    auto* canvas = node.Add<Canvas>();
    if (camera) {
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
    }
    // Both sides must be positive; with the default zero no scaler is added and the canvas keeps
    // its own scale factor.
    if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) {
        auto* scaler = node.Add<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(referenceResolution);
        scaler->SetMatchWidthOrHeight(match);
    }
    node.Add<GraphicRaycaster>();
    return node;
}

void UIBuilder::KeepCameraToCanvas(Camera& camera, const UINode& canvas) {
    canvas.gameObject()->SetLayer(OverlayLayer);
    // One bit per layer: 1 << 5 is 32, which replaces whatever the camera drew before.
    camera.SetCullingMask(1 << OverlayLayer);
}

EventSystem* UIBuilder::EnsureEventSystem() {
    // While one is current it is returned as it stands, so repeated calls make no second system.
    if (EventSystem* current = EventSystem::current()) return current;
    GameObject* go = GameObject::Create("EventSystem");
    DontDestroyOnLoad(go);
    return go->AddComponent<EventSystem>();
}

}  // namespace engine::ui
