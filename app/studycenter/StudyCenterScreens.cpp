/*
 * Builds a screen from its prefab file and gives up the whole screen when a part is missing. The
 * constructor makes the root, each failed lookup marks the screen as failed, and Finish comes last
 * to hand over the root or destroy it.
 */
#include "app/studycenter/StudyCenterScreens.h"

#include <fmt/format.h>

#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Text.h"

namespace TB::QL {

StudyCenterScreen::StudyCenterScreen(const std::string& name, engine::Transform* parent) : _name(name) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(Folder + name);
    if (!prefab) {
        engine::Debug::LogError(fmt::format("quillora: study center: the screen file {}{} is missing", Folder, name));
        // With _root still null, ok() is false and later Node calls return null quietly, so a
        // missing file is logged once and not again for each part.
        return;
    }
    _root = prefab->Instantiate(parent);
    if (_root) _root->SetName(name);
}

engine::Transform* StudyCenterScreen::Node(const std::string& path) {
    if (!_root) return nullptr;
    if (path.empty()) return _root->transform();
    engine::Transform* node = _root->transform()->Find(path);
    if (!node) Missing(path);
    return node;
}

void StudyCenterScreen::Missing(const std::string& what) {
    engine::Debug::LogError(fmt::format("quillora: study center: the screen file {}{} has no {}", Folder, _name, what));
    _failed = true;
}

engine::GameObject* StudyCenterScreen::PlaceItem(const std::string& file, const std::string& name, engine::Transform* parent,
                                                 engine::Vector2 position, const std::string& text) {
    StudyCenterScreen item(file, parent);
    auto* label = item.Get<engine::ui::Text>("Text");
    // This also covers the label: a missing "Text" has marked the item as failed, so a root that
    // is not null means the label is there too.
    engine::GameObject* root = item.Finish();
    if (!root) return nullptr;
    root->SetName(name);
    engine::RectTransform::Ensure(root)->SetAnchoredPosition(position);
    label->SetText(text);
    return root;
}

engine::GameObject* StudyCenterScreen::Finish() {
    if (ok()) return _root;
    if (_root) engine::DestroyImmediate(_root);
    _root = nullptr;
    return nullptr;
}

}  // namespace TB::QL
