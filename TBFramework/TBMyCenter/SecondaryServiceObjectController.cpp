/*
 * Wraps a service's content in a standard button and lists the button, not the content, with the
 * base controller. The button's template is built in code and registered by name, so
 * RegisterTemplate has to run before the first wrapped entry is added. As the base holds the
 * button's rectangle, removing the entry destroys the button together with the content inside it.
 */
#include "TBFramework/TBMyCenter/SecondaryServiceObjectController.h"

#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIBuilder.h"

namespace TB::MyCenter {
namespace {

constexpr engine::Vector2 ButtonSize{420.0f, 150.0f};

engine::GameObject* BuildButton(engine::Transform* parent) {
    engine::ui::UINode node(engine::GameObject::CreateUI(SecondaryServiceObjectController::DefaultSecondaryServiceButtonName, parent));
    node.Size(ButtonSize).AddImage(engine::Color(1.0f, 0.97f, 0.9f, 1.0f), "QLPopup/Button");
    node.Add<engine::ui::Button>();
    auto* element = node.Add<engine::ui::LayoutElement>();
    // The preferred size repeats the node's own size, so a parent layout that goes by preferred
    // sizes gives the button the same 420 by 150.
    element->SetPreferredWidth(ButtonSize.x);
    element->SetPreferredHeight(ButtonSize.y);
    return node.gameObject();
}

}  // namespace

void SecondaryServiceObjectController::RegisterTemplate() { engine::Resources::RegisterPrefab(DefaultSecondaryServiceButtonName, &BuildButton); }

ServiceObject* SecondaryServiceObjectController::AddNewServiceObject(const std::string& id, int order, engine::RectTransform* content,
                                                                     std::function<void()> tapAction) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(DefaultSecondaryServiceButtonName);
    engine::GameObject* made = prefab ? prefab->Instantiate() : nullptr;
    auto* button = made ? made->GetComponentInChildren<engine::ui::Button>(true) : nullptr;
    // Covers a missing template as well as one without a button. The content has not been moved
    // yet at this point.
    if (!button) {
        TBMyCenterLogger::LogError("SecondaryServiceObjectController",
                                   std::string("The template ") + DefaultSecondaryServiceButtonName + " is missing; the service " + id +
                                       " is not listed.");
        if (made) engine::Destroy(made);
        return nullptr;
    }
    // An empty action adds no listener, since calling an empty std::function throws.
    if (tapAction) button->onClick().AddListener([tapAction = std::move(tapAction)] { tapAction(); });
    made->SetName(id + "Button");  // so a tester can tap the entry by its service
    auto* rectangle = engine::RectTransform::Ensure(made);
    // Null content still gives a listed button, only an empty one.
    if (content) content->SetParent(rectangle, false);
    return ServiceObjectController::AddNewServiceObject(id, order, rectangle);
}

}  // namespace TB::MyCenter
