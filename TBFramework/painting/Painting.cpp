/*
 * Turns texel points into pixel changes in two stages. StartDrawing, Draw and StopDrawing carry
 * one stroke per drawing id: they remember the id's last point, have stamps drawn into the
 * updater's CPU pixels and widen that id's changed rectangle. An end-of-frame hook then walks the
 * live paintings and hands the rectangles and pixels to the writer. Initialize has to come first,
 * since it builds the updater and the writer; until then the drawing and upload calls do nothing.
 */
#include "TBFramework/painting/Painting.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/PaintingUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/PhaseHook.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/physics/MeshCollider.h"

namespace TB::Painting {

namespace {

// The initialised paintings, in the order they were set up: each frame's end uploads them.
// Weak: a world torn down without destroy calls leaves no dangling entries.
std::vector<engine::Ref<Painting>>& Live() {
    static std::vector<engine::Ref<Painting>> live;
    return live;
}

// Dead references go first. The loop then walks a copy and tests each reference again, so a change
// to the list during an upload can't break the iteration.
void UploadAll() {
    std::erase_if(Live(), [](const engine::Ref<Painting>& painting) { return !painting; });
    const auto snapshot = Live();
    for (const auto& painting : snapshot)
        if (painting) painting->UploadChanges();
}

// The static builds a single hook on the first call; later calls only run Ensure on it.
void EnsureUploads() {
    static engine::PhaseHook hook(engine::FramePhase::EndOfFrame, [] { UploadAll(); });
    hook.Ensure();
}

}  // namespace

void Painting::Awake() {
    if (_initializeOnAwake) InitializeWithInspectorSettings();
}

void Painting::OnDestroy() {
    std::erase_if(Live(), [this](const engine::Ref<Painting>& painting) { return painting.get() == this; });
    if (!_textureKey.empty()) engine::TextureCache::Remove(_textureKey);
}

void Painting::InitializeWithInspectorSettings() {
    auto* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    const std::string& name = renderer->sharedMaterial()->GetTexture(_shaderTextureName);
    auto texture = name.empty() ? nullptr : engine::TextureCache::Find(name);
    if (!texture) return;
    if (_copyTexture) {
        // The name is taken before the variable is pointed at the copy. With copying off, the
        // cached texture itself goes on to the loader.
        const std::string original = texture->name().empty() ? name : texture->name();
        texture = Utils::CopyTexture(*texture);
        texture->SetName(original + "_Copy");
    }
    Initialize(TextureLoader::LoadNativeTexture(texture), _textureIsEmpty, _shaderTextureName);
}

void Painting::Initialize(TextureInfo textureInfo, bool textureIsEmpty, const std::string& shaderTextureName) {
    // A second call is ignored, so the painting enters the live list a single time and keeps the
    // buffers it has.
    if (_initialized || !textureInfo.Texture) return;
    _shaderTextureName = shaderTextureName;
    _textureIsEmpty = textureIsEmpty;
    if (!gameObject()->GetComponent<engine::MeshCollider>()) {
        engine::Debug::Log("You forgot about Mesh Collider :(, adding one...");
        gameObject()->AddComponent<engine::MeshCollider>();
    }
    _info = std::move(textureInfo);
    _width = _info.Texture->width();
    _height = _info.Texture->height();
    const auto raw = _info.Texture->GetRawTextureData();
    // The updater gets its own copy of the bytes, where stamps collect until the upload.
    _updater = std::make_unique<TextureUpdater>(std::vector<std::uint8_t>(raw.begin(), raw.end()), _width, _height, false);
    _writer = std::make_unique<TextureWriter>(_info);
    // Two paintings may start from the same picture: each registers its own texture.
    _textureKey = _info.Texture->name() + "#" + std::to_string(GetInstanceID());
    engine::TextureCache::Register(_textureKey, _info.Texture);
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>())
        renderer->material()->SetTexture(_shaderTextureName, _textureKey);
    // The key must be registered and set by now: PaintingAdditionalMesh answers this event by
    // reading TextureKey for its own material.
    OnTextureSet.Invoke(_info.Texture.get());
    _lastPoints.clear();
    _initialized = true;
    Live().emplace_back(this);
    EnsureUploads();
}

int Painting::DrawerIndex(const PaintingDrawer* drawer) const {
    for (size_t i = 0; i < _paintingDrawers.size(); ++i)
        if (_paintingDrawers[i].get() == drawer) return static_cast<int>(i);
    return -1;
}

void Painting::StartDrawing(int id, engine::Vector2 texelPoint, const PaintProperties& properties) {
    if (!_initialized) return;
    // Listeners hear of the stroke before its first pixels change.
    OnPaintingStart.Invoke(this, id);
    DrawOnTexelPoint(id, texelPoint, properties);
    _lastPoints[id] = texelPoint;
}

void Painting::Draw(int id, engine::Vector2 texelPoint, const PaintProperties& properties) {
    if (!_initialized) return;
    // An id with no last point gets a single stamp and no start event; there is nothing yet to
    // draw a line from.
    auto last = _lastPoints.find(id);
    if (last == _lastPoints.end()) {
        DrawOnTexelPoint(id, texelPoint, properties);
        _lastPoints[id] = texelPoint;
        return;
    }
    // This compares a squared distance, so a move under 0.00001 texel counts as standing still and
    // a resting pointer doesn't stamp again.
    if ((texelPoint - last->second).sqrMagnitude() < 1e-10f) return;
    if (properties.DrawLine())
        DrawLine(id, last->second, texelPoint, properties);
    else
        DrawOnTexelPoint(id, texelPoint, properties);
    last->second = texelPoint;
}

void Painting::StopDrawing(int id) {
    if (!_initialized) return;
    OnPaintingStop.Invoke(this, id);
    // Without a last point, the id's next stroke can't be joined to this one by a line. The
    // changed rectangle stays, so the final stamps still reach the upload.
    _lastPoints.erase(id);
}

void Painting::DrawLine(int id, engine::Vector2 from, engine::Vector2 to, const PaintProperties& properties) {
    // Always n applications, however long the segment: the start is not repeated, the end is.
    const int n = std::max(1, _smoothness);
    // With _smoothness 3, a move from x 10 to x 19 steps by 3 and stamps at 13, 16 and 19.
    const engine::Vector2 step = (to - from) * (1.0f / static_cast<float>(n));
    for (int i = 1; i <= n; ++i) DrawOnTexelPoint(id, from + step * static_cast<float>(i), properties);
}

void Painting::DrawOnTexelPoint(int id, engine::Vector2 point, const PaintProperties& properties) {
    const int sw = properties.StampWidth(), sh = properties.StampHeight();
    const bool fill = properties.GetDrawingType() == DrawingType::Fill;
    // The stamp's middle may lie off the texture (a neighbour's stamp reaching over the seam): only
    // the part over the texture is drawn, from the stamp column and row that lands there.
    const float limit = 1e6f;
    // The clamp comes before the cast because converting a float outside int's range is undefined.
    // Flooring keeps -0.5 in texel -1, where a plain cast would give 0.
    const int xi = static_cast<int>(std::floor(std::clamp(point.x, -limit, limit)));
    const int yi = static_cast<int>(std::floor(std::clamp(point.y, -limit, limit)));
    const int hw = sw / 2, hh = sh / 2;
    // For a stamp 8 wide at x 2, the left edge is -2 and the right edge 6: posX becomes 0, width
    // 6, and the part starts at stamp column 2. A stamp wholly off the texture ends with a width
    // or height of 0.
    const int posX = std::clamp(xi - hw, 0, _width);
    const int posY = std::clamp(yi - hh, 0, _height);
    const int width = std::max(0, std::clamp(xi + sw - hw, 0, _width) - posX);
    const int height = std::max(0, std::clamp(yi + sh - hh, 0, _height) - posY);
    const auto& stamp = properties.StampPixels();
    // A stamp buffer too small for four bytes per pixel is passed on as null, so it is never read
    // past its end.
    const bool hasStamp = stamp.size() >= static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4 && sw > 0 && sh > 0;
    StampPart part{hasStamp ? stamp.data() : nullptr, sw, posX - (xi - hw), posY - (yi - hh)};
    _updater->Draw(part, posX, posY, width, height, properties);
    UpdateModifiedArea(id, posX, posY, width, height, fill);
}

// Keeps one bounding box per id; _modificationIds and _modifications run in parallel, so both must
// grow together. The Big edges lie one past the last changed texel. Once HasChanges is set, boxes
// merge: x 10 to 18 joined with 30 to 38 gives 10 to 38, the gap included.
void Painting::UpdateModifiedArea(int id, int posX, int posY, int width, int height, bool whole) {
    auto at = std::find(_modificationIds.begin(), _modificationIds.end(), id);
    if (at == _modificationIds.end()) {
        _modificationIds.push_back(id);
        _modifications.emplace_back();
        at = _modificationIds.end() - 1;
    }
    auto& record = _modifications[static_cast<size_t>(at - _modificationIds.begin())];
    if (whole) {
        record.SmallX = 0;
        record.SmallY = 0;
        record.BigX = _width;
        record.BigY = _height;
    } else if (!record.HasChanges) {
        // With no pending changes the old bounds mean nothing, so the box starts afresh.
        record.SmallX = posX;
        record.SmallY = posY;
        record.BigX = posX + width;
        record.BigY = posY + height;
    } else {
        record.SmallX = std::min(record.SmallX, posX);
        record.SmallY = std::min(record.SmallY, posY);
        record.BigX = std::max(record.BigX, posX + width);
        record.BigY = std::max(record.BigY, posY + height);
    }
    record.HasChanges = true;
}

// Replaces the id's record outright, where UpdateModifiedArea would merge, and changes no pixels
// itself.
void Painting::PushMoficationArea(const PaintingModificationData& modificationData, int id) {
    auto at = std::find(_modificationIds.begin(), _modificationIds.end(), id);
    if (at == _modificationIds.end()) {
        _modificationIds.push_back(id);
        _modifications.push_back(modificationData);
    } else {
        _modifications[static_cast<size_t>(at - _modificationIds.begin())] = modificationData;
    }
}

// The updater holds the statistics, so registering has an effect only after Initialize.
void Painting::RegisterStatistic(IStatistic* statistic) {
    if (_updater) _updater->RegisterStatistic(statistic);
}

void Painting::UnregisterStatistic(IStatistic* statistic) {
    if (_updater) _updater->UnregisterStatistic(statistic);
}

void Painting::UploadChanges() {
    if (!_initialized) return;
    _writer->Write(_modifications, _updater->TexturePixels());
}

// Counts in the texture the material names, not in the CPU buffer, so stamps still waiting for the
// upload are left out. Alpha 0 and 1 both count as empty; with no renderer, material or texture
// the result is 0.
int Painting::GetNonAlphaPixelNum() const {
    const auto* renderer = gameObject()->GetComponent<engine::Renderer>();
    const auto& material = renderer ? renderer->sharedMaterial() : nullptr;
    const auto texture = material ? engine::TextureCache::Find(material->GetTexture(_shaderTextureName)) : nullptr;
    if (!texture) return 0;
    int count = 0;
    for (const auto& pixel : texture->GetPixels32())
        if (pixel.a > 1) ++count;
    engine::Debug::Log("GetNonAlphaPixelNum total:" + std::to_string(texture->GetPixels32().size()) +
                       ", non alpha:" + std::to_string(count));
    return count;
}

}  // namespace TB::Painting
