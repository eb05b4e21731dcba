/*
 * Numbers property names in one process-wide table and keeps each material's values in a map by
 * those numbers. A setter records the kind along with the value, and a getter gives the value only
 * when the kind matches, else its default. Apart from that, a registry shares whole materials by
 * path. Reset empties the registry but not the name table, so the ids cached in function statics
 * stay valid.
 */
#include "engine/graphics/Material.h"

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

// Names by id and ids by name; ids are never reused, so they outlive test resets.
struct PropertyNames {
    // A name's index here is its id, so entries are only appended and both containers grow
    // together.
    std::vector<std::string> names;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> ids;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Registered() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    return materials;
}

const StaticStateReset reset("engine::Material", [] { Material::Reset(); });

}  // namespace

Material::Material(std::string name) : _name(std::move(name)) {}

int Material::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    if (const auto it = names.ids.find(name); it != names.ids.end()) return it->second;
    // The size before the append is the new name's index: the first name gets 0, the next 1.
    const int id = static_cast<int>(names.names.size());
    names.names.emplace_back(name);
    names.ids.emplace(std::string(name), id);
    return id;
}

// The reference points into the names vector, which may reallocate when PropertyToID adds a name;
// copy the string to keep it past that.
const std::string& Material::IDToProperty(int id) {
    static const std::string none;
    const PropertyNames& names = Names();
    return id >= 0 && id < static_cast<int>(names.names.size()) ? names.names[static_cast<size_t>(id)] : none;
}

int Material::ColorID() {
    static const int id = PropertyToID("_Color");
    return id;
}
int Material::MainTexID() {
    static const int id = PropertyToID("_MainTex");
    return id;
}
int Material::ExposureID() {
    static const int id = PropertyToID("_Exposure");
    return id;
}
int Material::LerpID() {
    static const int id = PropertyToID("_Lerp");
    return id;
}
int Material::ContrastID() {
    static const int id = PropertyToID("_Contrast");
    return id;
}
int Material::StrengthID() {
    static const int id = PropertyToID("_Strength");
    return id;
}

const Material::Property* Material::Find(int id) const {
    const auto it = _properties.find(id);
    return it == _properties.end() ? nullptr : &it->second;
}

// Asking about an unknown name gives it an id, but adds no property to the material.
bool Material::HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
bool Material::HasProperty(int id) const { return Find(id) != nullptr; }

Color Material::GetColor(int id) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Color ? p->color : Color::white();
}

void Material::SetColor(int id, const Color& color) {
    // Creates the property if absent. One of another kind is switched over; its old value stays in
    // the struct, but the getters' kind check hides it.
    Property& p = _properties[id];
    p.kind = Kind::Color;
    p.color = color;
}

float Material::GetFloat(int id) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Float ? p->value : 0.0f;
}

void Material::SetFloat(int id, float value) {
    Property& p = _properties[id];
    p.kind = Kind::Float;
    p.value = value;
}

const std::string& Material::GetTexture(int id) const {
    static const std::string none;
    const Property* p = Find(id);
    return p && p->kind == Kind::Texture ? p->texture : none;
}

void Material::SetTexture(int id, std::string texture) {
    Property& p = _properties[id];
    p.kind = Kind::Texture;
    p.texture = std::move(texture);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Merges: properties that only this material has stay, and its name is untouched.
    for (const auto& [id, property] : other._properties) _properties[id] = property;
}

Color Material::color() const { return GetColor(ColorID()); }

// A second registration under the same path replaces the first; those who loaded the earlier
// material keep it.
void Material::Register(std::string path, std::shared_ptr<Material> material) { Registered()[std::move(path)] = std::move(material); }

std::shared_ptr<Material> Material::Load(std::string_view path) {
    auto& materials = Registered();
    if (const auto it = materials.find(path); it != materials.end()) return it->second;
    Debug::LogWarning("Material: no material '" + std::string(path) + "' is registered");
    return nullptr;
}

void Material::Reset() { Registered().clear(); }

}  // namespace engine
