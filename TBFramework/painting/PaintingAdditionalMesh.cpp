/*
 * Puts a painting's texture on this object's material under the painting's texture key. It
 * subscribes to the painting's texture event and, if the painting was initialised earlier, applies
 * the texture at once, so either may be set up first.
 */
#include "TBFramework/painting/PaintingAdditionalMesh.h"

#include "TBFramework/painting/Painting.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/MeshCollider.h"

namespace TB::Painting {

void PaintingAdditionalMesh::Awake() {
    if (_painting) Initialize(_painting.get(), _textureName);
}

void PaintingAdditionalMesh::Initialize(Painting* textureDrawer, const std::string& textureName) {
    if (_initialized || !textureDrawer) return;
    // Set before subscribing, so a repeated call can't add the handler twice.
    _initialized = true;
    _painting = textureDrawer;
    _textureName = textureName;
    if (!gameObject()->GetComponent<engine::MeshCollider>()) {
        engine::Debug::Log("You forgot about Mesh Collider :(, adding one...");
        gameObject()->AddComponent<engine::MeshCollider>();
    }
    textureDrawer->OnTextureSet += engine::Delegate<void(engine::Texture2D*)>::FromMethod(this, &PaintingAdditionalMesh::HandleTextureSet);
    if (textureDrawer->IsInitialized()) HandleTextureSet(textureDrawer->GetCurrentTexture());
}

void PaintingAdditionalMesh::HandleTextureSet(engine::Texture2D*) {
    auto* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer || !_painting) return;
    // An empty _textureName falls back to the shader property the painting itself uses.
    renderer->material()->SetTexture(_textureName.empty() ? _painting->ShaderTextureName() : _textureName,
                                     _painting->TextureKey());
}

// The delegate is bound to this object, so it must leave the event before the object goes. It is
// rebuilt from the same object and method to match the subscribed one.
void PaintingAdditionalMesh::OnDestroy() {
    if (_painting)
        _painting->OnTextureSet -= engine::Delegate<void(engine::Texture2D*)>::FromMethod(this, &PaintingAdditionalMesh::HandleTextureSet);
}

}  // namespace TB::Painting
