#include "engine/ui/UIBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

UINode UINode::Child(std::string name) const {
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
    Child("Text").Stretch().AddText(std::move(label), fontSize)->SetRaycastTarget(false);
    return button;
}

UINode UIBuilder::CreateCanvas(std::string name, Transform* parent, Camera* camera, Vector2 referenceResolution,
                               float match) {
    UINode node(GameObject::CreateUI(std::move(name), parent));
    auto* canvas = node.Add<Canvas>();
    if (camera) {
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
    }
    if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) {
        auto* scaler = node.Add<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(referenceResolution);
        scaler->SetMatchWidthOrHeight(match);
    }
    node.Add<GraphicRaycaster>();
    return node;
}

EventSystem* UIBuilder::EnsureEventSystem() {
    if (EventSystem* current = EventSystem::current()) return current;
    GameObject* go = GameObject::Create("EventSystem");
    DontDestroyOnLoad(go);
    return go->AddComponent<EventSystem>();
}

}  // namespace engine::ui
