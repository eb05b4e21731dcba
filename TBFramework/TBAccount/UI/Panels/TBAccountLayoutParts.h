#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/UI/TBAccountToggle.h"
#include "TBFramework/TBAccount/UI/TBAccountUIErrorPopupComponent.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI::LayoutParts {

// The sign-in screens' layout files hold plain UI parts; the panels find them by child name and
// put their account widgets onto them.

inline engine::GameObject* Node(engine::Transform* from, const std::string& path) {
    engine::Transform* found = from ? from->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

template <class T>
T* At(engine::Transform* from, const std::string& path) {
    engine::Transform* found = from ? from->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

template <class T>
T* Add(engine::Transform* from, const std::string& path) {
    engine::GameObject* node = Node(from, path);
    return node ? node->AddComponent<T>() : nullptr;
}

// The inline error box "ErrorPopup" with its "Message" and "ErrorCode" labels, or none.
inline TBAccountUIErrorPopupComponent* AddErrorBox(engine::Transform* card) {
    auto* box = Add<TBAccountUIErrorPopupComponent>(card, "ErrorPopup");
    if (!box) return nullptr;
    box->_messageText = At<engine::ui::Text>(card, "ErrorPopup/Message");
    box->_errorCodeText = At<engine::ui::Text>(card, "ErrorPopup/ErrorCode");
    return box;
}

// A terms box "PATH" with its hint "PATH/UncheckedMark" (shown when continue is tapped unticked), or none.
inline TBAccountToggle* AddTermsBox(engine::Transform* card, const std::string& path) {
    auto* box = Add<TBAccountToggle>(card, path);
    if (engine::GameObject* mark = box ? Node(card, path + "/UncheckedMark") : nullptr) box->_uncheckedMarks.emplace_back(mark);
    return box;
}

// One layout of a panel's file ("Landscape" or "Portrait", each with a "Card"): false when a
// part the panel needs is missing.
template <class Panel>
using AttachLayout = std::function<bool(engine::Transform* layout, engine::Transform* card, Panel& panel)>;

// The panel from its layout file, with the panel's class on the root and both layouts attached;
// none (logged) without the file or with a part missing.
template <class Panel>
engine::GameObject* Build(engine::Transform* parent, const std::string& layoutPath, const AttachLayout<Panel>& attach) {
    engine::ui::UIBuilder::EnsureEventSystem();
    const engine::Prefab* layout = engine::Resources::LoadPrefab(layoutPath);
    engine::GameObject* root = layout ? layout->Instantiate(parent) : nullptr;
    if (!root) {
        Core::TBAccountLogger::LogError(Panel::ClassName, "No layout at " + layoutPath);
        return nullptr;
    }
    root->SetName(Panel::ClassName);
    auto* panel = root->AddComponent<Panel>();
    for (const bool landscape : {true, false}) {
        engine::Transform* side = root->transform()->Find(landscape ? "Landscape" : "Portrait");
        engine::Transform* card = side ? side->Find("Card") : nullptr;
        if (!card || !attach(side, card, *panel)) {
            Core::TBAccountLogger::LogError(Panel::ClassName, "The layout at " + layoutPath + " lacks a part the panel needs");
            engine::DestroyImmediate(root);
            return nullptr;
        }
        (landscape ? panel->_landscapeUIComponet : panel->_portraitUIComponet) = side->gameObject();
    }
    return root;
}

}  // namespace TB::Account::UI::LayoutParts
