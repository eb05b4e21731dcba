#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// What a renderer draws with: a bag of named properties (colours, floats, textures by resource
// name) that its shader reads. The software renderer honours these (absent ones act as noted):
//   _Color     tint multiplied into every pixel (white)
//   _MainTex   the texture drawn instead of the renderer's own picture (none)
//   _Exposure  colour channels multiplied by it, an exposure boost above 1 (1)
//   _Lerp      how much colour is left: 0 grey, 1 full colour (1)
//   _Contrast  distance from mid grey multiplied by it (1)
//   _Strength  how much of the exposure, grey and contrast effects shows: 0 none, 1 all (1)
// Renderers share a material until one asks for its own (Renderer::material), which gives it a
// copy named "<name> (Instance)". Property ids (PropertyToID) stand for names, as shaders look
// them up once. Main thread only.
class Material {
public:
    explicit Material(std::string name = "Default-Material");
    // A copy of another material's properties, its own from then on.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The same id for the same name, for the process.
    static int PropertyToID(std::string_view name);
    static const std::string& IDToProperty(int id);

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;
    // Colours and floats of a property never set read as white and 0.
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetColor(std::string_view name, const Color& color) { SetColor(PropertyToID(name), color); }
    void SetColor(int id, const Color& color);
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetFloat(int id, float value);
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    const std::string& GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    const std::string& GetTexture(int id) const;
    void SetTexture(std::string_view name, std::string texture) { SetTexture(PropertyToID(name), std::move(texture)); }
    void SetTexture(int id, std::string texture);
    // Every property of the other material, over this one's.
    void CopyPropertiesFromMaterial(const Material& other);

    // _Color and _MainTex.
    Color color() const;
    void SetColor(const Color& color) { SetColor(ColorID(), color); }
    const std::string& mainTexture() const { return GetTexture(MainTexID()); }
    void SetMainTexture(std::string texture) { SetTexture(MainTexID(), std::move(texture)); }

    static int ColorID();
    static int MainTexID();
    static int ExposureID();
    static int LerpID();
    static int ContrastID();
    static int StrengthID();

    // Materials by resource path ("Materials/SVGHighlight"): registered by the content's set-up,
    // shared by whoever loads them. None (and a warning) for a path never registered.
    static void Register(std::string path, std::shared_ptr<Material> material);
    static std::shared_ptr<Material> Load(std::string_view path);
    // Forgets the registered materials. Registered with StaticState.
    static void Reset();

private:
    enum class Kind { Color, Float, Texture };
    struct Property {
        Kind kind = Kind::Float;
        Color color;
        float value = 0.0f;
        std::string texture;
    };
    const Property* Find(int id) const;

    std::string _name;
    std::map<int, Property> _properties;
};

}  // namespace engine
