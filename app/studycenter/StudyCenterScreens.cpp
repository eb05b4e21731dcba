#include "app/studycenter/StudyCenterScreens.h"

#include <fmt/format.h>

#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

StudyCenterScreen::StudyCenterScreen(const std::string& name, engine::Transform* parent) : _name(name) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(Folder + name);
    if (!prefab) {
        engine::Debug::LogError(fmt::format("quillora: study center: the screen file {}{} is missing", Folder, name));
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

engine::GameObject* StudyCenterScreen::Finish() {
    if (ok()) return _root;
    if (_root) engine::DestroyImmediate(_root);
    _root = nullptr;
    return nullptr;
}

}  // namespace TB::QL
