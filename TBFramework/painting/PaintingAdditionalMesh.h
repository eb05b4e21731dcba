#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Texture2D.h"

namespace TB::Painting {

class Painting;

// Another mesh that shows a painting's texture: hits on it count as hits on the painting.
class PaintingAdditionalMesh : public engine::Behaviour {
public:
    engine::Ref<Painting> _painting;
    std::string _textureName;

    void Initialize(Painting* textureDrawer, const std::string& textureName);
    Painting* GetPainting() const { return _painting.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleTextureSet(engine::Texture2D* texture);
    bool _initialized = false;

    ENGINE_FIELDS(_painting, _textureName)
};

}  // namespace TB::Painting
