/*
 * Builds the label content of secondary entries and keeps it as named prefabs. Register stores a
 * builder under a name, and Instantiate later loads that prefab and makes a copy, so a name has to
 * be registered before a service asks for it.
 */
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"

#include "TBFramework/TBMyCenter/TBMyCenterLanguageTextSnippet.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::MyCenter {

engine::GameObject* TBMyCenterServiceContent::Build(engine::Transform* parent, const std::string& name, const std::string& label) {
    // The entry button's own look, so the label reads the same alone or inside the button.
    engine::ui::UINode root(engine::GameObject::CreateUI(name, parent));
    root.Size({420.0f, 150.0f}).AddImage(engine::Color(1.0f, 0.97f, 0.9f, 1.0f), "QLPopup/Button")->SetRaycastTarget(false);
    auto* text = root.Child("Text").Stretch(8.0f).AddText(label, 44);
    text->SetColor(engine::Color(0.3f, 0.22f, 0.15f, 1.0f));
    text->SetRaycastTarget(false);  // the wrapping button takes the tap
    // The label doubles as the text key, so changing its wording here also changes which
    // translation is looked up.
    text->gameObject()->AddComponent<TBMyCenterLanguageTextSnippet>()->SetText(label);
    return root.gameObject();
}

void TBMyCenterServiceContent::Register(const std::string& name, const std::string& label) {
    // Name and label are captured by value because the builder runs after this call has returned.
    engine::Resources::RegisterPrefab(name, [name, label](engine::Transform* parent) { return Build(parent, name, label); });
}

engine::GameObject* TBMyCenterServiceContent::Instantiate(const std::string& name, const std::string& serviceName) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(name);
    // A missing prefab and a failed instantiation both end as null, and the caller must check for
    // it.
    engine::GameObject* made = prefab ? prefab->Instantiate() : nullptr;
    if (!made) TBMyCenterLogger::LogError(serviceName, "The entry template " + name + " is missing; the service is not listed.");
    return made;
}

}  // namespace TB::MyCenter
