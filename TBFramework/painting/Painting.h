#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/painting/PaintingDrawer.h"
#include "TBFramework/painting/PaintingModificationData.h"
#include "TBFramework/painting/TextureUpdater.h"
#include "TBFramework/painting/TextureWriter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"

namespace TB::Painting {

class PaintProperties;

// Paints brush stamps into the texture its object shows: a CPU copy of the pixels takes every
// stamp of the frame, each drawing id (a pointer) keeps the block it changed, and the changed
// blocks go back into the texture once per frame, after the frame's drawing. Texel points come
// from mesh collider hits, so the object needs one. Main thread only.
class Painting : public engine::Behaviour {
public:
    using PaintingAction = engine::Event<Painting*, int>;

    std::vector<engine::Ref<PaintingDrawer>> _paintingDrawers;
    std::string _shaderTextureName = "_MainTex";
    bool _textureIsEmpty = false;
    bool _initializeOnAwake = true;
    bool _copyTexture = true;
    int _smoothness = 3;

    engine::Event<engine::Texture2D*> OnTextureSet;
    PaintingAction OnPaintingStart;
    PaintingAction OnPaintingStop;

    void Initialize(TextureInfo textureInfo, bool textureIsEmpty, const std::string& shaderTextureName);
    void InitializeWithInspectorSettings();
    void SetUpShaderProperty(const std::string& name) { _shaderTextureName = name; }

    void StartDrawing(int id, engine::Vector2 texelPoint, const PaintProperties& properties);
    void Draw(int id, engine::Vector2 texelPoint, const PaintProperties& properties);
    void StopDrawing(int id);
    void PushMoficationArea(const PaintingModificationData& modificationData, int id);

    void RegisterStatistic(IStatistic* statistic);
    void UnregisterStatistic(IStatistic* statistic);

    engine::Texture2D* GetCurrentTexture() const { return _info.Texture.get(); }
    // The live pixel buffer itself; empty before initialisation.
    std::vector<std::uint8_t>* GetCachedTexture() { return _updater ? &_updater->TexturePixels() : nullptr; }
    engine::Vector2 TextureDimensions() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const std::string& ShaderTextureName() const { return _shaderTextureName; }
    bool InitializeOnAwake() const { return _initializeOnAwake; }
    void SetInitializeOnAwake(bool value) { _initializeOnAwake = value; }
    std::vector<engine::Ref<PaintingDrawer>>& PaintingDrawers() { return _paintingDrawers; }
    void SetPaintingDrawers(std::vector<engine::Ref<PaintingDrawer>> drawers) { _paintingDrawers = std::move(drawers); }
    // The drawer's place in the drawer list (its priority), or -1.
    int DrawerIndex(const PaintingDrawer* drawer) const;
    bool IsInitialized() const { return _initialized; }
    // The name the texture is found under by the renderer.
    const std::string& TextureKey() const { return _textureKey; }

    int GetNonAlphaPixelNum() const;

    // Writes the changed blocks back into the texture: the frame's end runs this for every
    // initialised painting.
    void UploadChanges();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DrawOnTexelPoint(int id, engine::Vector2 point, const PaintProperties& properties);
    void DrawLine(int id, engine::Vector2 from, engine::Vector2 to, const PaintProperties& properties);
    void UpdateModifiedArea(int id, int posX, int posY, int width, int height, bool whole);

    TextureInfo _info;
    std::string _textureKey;
    int _width = 0;
    int _height = 0;
    std::unique_ptr<TextureUpdater> _updater;
    std::unique_ptr<TextureWriter> _writer;
    std::map<int, engine::Vector2> _lastPoints;
    std::vector<int> _modificationIds;
    std::vector<PaintingModificationData> _modifications;
    bool _initialized = false;

    ENGINE_FIELDS(_paintingDrawers, _shaderTextureName, _textureIsEmpty, _initializeOnAwake, _copyTexture, _smoothness)
};

}  // namespace TB::Painting
