/*
 * Draws cameras, world renderers and UI canvases into pixel buffers in memory through one shared
 * rasterizer. RenderScreen draws the texture cameras first, then usually runs DrawScreen twice:
 * one pass records the ops, and after a comparison with the last frame's ops a second pass draws
 * the areas that changed. DrawScreen takes the cameras by depth and the overlay canvases last;
 * each collects items, and DrawItems sorts them and hands them to the method for their kind. Both
 * passes must meet the same items and clears in the same order, because running indices tie the
 * second to what the first noted. Scratch lists such as _vertices, _indices and _items are shared,
 * so their contents last only until the next method fills them.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/diagnostics/Debug.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/ui/TextGenerator.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/math/Mathf.h"
#include "engine/text/Utf.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/vector/VectorImage.h"
#include "engine/vector/VectorRenderer.h"

namespace engine::render {
namespace {

using ui::detail::UIKind;

constexpr std::uint32_t OpaqueBlack = 0xFF000000u;

// A straight colour times a multiplier, premultiplied and packed.
std::uint32_t PackColor(float r, float g, float b, float a) {
    // Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Red sits in the lowest byte and alpha in the highest. Pure red at half alpha packs to
    // 0x80000080: the red is already multiplied by the alpha, so both bytes are 128.
    const float alpha = std::clamp(a, 0.0f, 1.0f);
    return byte(r * alpha) | (byte(g * alpha) << 8) | (byte(b * alpha) << 16) | (byte(alpha) << 24);
}

std::uint32_t PackColor(const Color& c) { return PackColor(c.r, c.g, c.b, c.a); }

std::uint32_t PackColor(Color32 c, const Color& multiplier) {
    // The bytes are brought to 0..1 and multiplied as floats, so the result is rounded once, when
    // it is packed.
    constexpr float k = 1.0f / 255.0f;
    return PackColor(c.r * k * multiplier.r, c.g * k * multiplier.g, c.b * k * multiplier.b, c.a * k * multiplier.a);
}

// The result points into the texture's own pixels and owns nothing, so a caller keeps its
// shared_ptr to the texture until the draw call has returned. The null is the coverage pointer,
// which glyph bitmaps fill in place of pixels. Width is given twice because the rows have no
// padding.
ImageSource SourceOf(const Texture2D& texture) {
    const auto& pixels = texture.premultiplied();
    return {pixels.data(), nullptr, texture.width(), texture.height(), texture.width(), texture.version()};
}

// The tolerance mostly compares projected positions, so a thousandth of a pixel of rounding does
// not make a straight rectangle count as a turned one.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// What a renderer's material does to its pixels: a tint, a texture in place of its own, and a
// colour change (exposure, then the grey blend, then contrast, shown by strength).
struct Look {
    Color tint = Color::white();
    std::string texture;
    bool shaded = false;
    PixelShade shade;

    // A null material gives a white tint, no texture and no shade, which leaves a renderer's own
    // colours unchanged.
    static Look Of(const Material* material) {
        Look look;
        if (!material) return look;
        if (material->HasProperty(Material::ColorID())) look.tint = material->color();
        look.texture = material->mainTexture();
        // A property the material lacks reads as 1. That is neutral for exposure, lerp and
        // contrast, and full for strength, so a plain material leaves at the test below without
        // building a matrix.
        auto value = [&](int id) { return material->HasProperty(id) ? material->GetFloat(id) : 1.0f; };
        const float exposure = value(Material::ExposureID()), lerp = value(Material::LerpID());
        const float contrast = value(Material::ContrastID()), strength = value(Material::StrengthID());
        if (exposure == 1.0f && lerp == 1.0f && contrast == 1.0f) return look;
        if (strength == 0.0f) return look;
        static constexpr float luminance[3] = {0.299f, 0.587f, 0.114f};
        float m[9], offset[3];
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const float identity = row == column ? 1.0f : 0.0f;
                // At lerp 1 the row is the channel itself, at 0 it is the same grey for all three
                // channels. At 0.5 the red row begins 0.5 + 0.5 * 0.299 = 0.6495 and takes 0.5 *
                // 0.587 = 0.2935 from green.
                const float grey = lerp * identity + (1.0f - lerp) * luminance[column];
                const float effect = contrast * grey * exposure;
                // Strength mixes the finished effect with the unchanged colour: at 0.25 a quarter
                // of the effect and three quarters of the identity remain.
                m[row * 3 + column] = strength * effect + (1.0f - strength) * identity;
            }
            // The offset holds middle grey in place while contrast spreads the rest. With contrast
            // 2, full strength and exposure 1, 0.5 becomes 1.0 from the matrix and the offset of
            // -0.5 brings it back to 0.5.
            offset[row] = strength * 0.5f * (1.0f - contrast);
        }
        look.shaded = true;
        look.shade = PixelShade::From(m, offset);
        return look;
    }
    // A straight colour as drawn: tinted, premultiplied and shaded.
    std::uint32_t Solid(const Color& c) const {
        // The tint goes in before packing and the shade after it, so the shade works on the
        // premultiplied bytes. Callers get a finished colour and need no shade in the rasterizer
        // for a plain fill.
        const std::uint32_t packed = PackColor(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
        return shaded ? shade.Apply(packed) : packed;
    }
    std::uint32_t Solid(Color32 c, const Color& multiplier) const {
        constexpr float k = 1.0f / 255.0f;
        return Solid(Color(c.r * k * multiplier.r, c.g * k * multiplier.g, c.b * k * multiplier.b, c.a * k * multiplier.a));
    }
};
// Who wants a picture, for a reader of the log: the template its object was built from (the
// nearest instance at or above it, named "(Clone)" as instances are) with the path below that,
// else the scene.
std::string WantedBy(const GameObject& user) {
    static constexpr std::string_view Clone = "(Clone)";
    std::string path = user.name();
    // The climb starts at the user itself and puts each parent's name in front of the path. For
    // Icon under Row under Shop(Clone) the path is Row/Icon when the instance is reached, and the
    // answer is: the template 'Shop' (Row/Icon).
    for (const Transform* t = user.transform(); t; t = t->parent()) {
        const std::string& name = t->gameObject()->name();
        // The name must be longer than the suffix, so an object called just "(Clone)" does not
        // yield a template with an empty name.
        if (name.size() > Clone.size() && name.ends_with(Clone)) {
            const std::string below = t == user.transform() ? std::string() : " (" + path + ")";
            return "the template '" + name.substr(0, name.size() - Clone.size()) + "'" + below;
        }
        // The path began with the user's own name, so the first step must not add it again.
        if (t != user.transform()) path = name + "/" + path;
    }
    const std::string scene = user.scene().name();
    // With no instance above, the answer is "the scene 'Main' (Row/Icon)", or "the object
    // 'Row/Icon'" when the scene has no name.
    return (scene.empty() ? std::string("the object '") : "the scene '" + scene + "' (") + path + (scene.empty() ? "'" : ")");
}

}  // namespace

// How world points reach the target's pixels: through a camera, or (overlay) as they are.
struct SceneRenderer::View {
    // Null marks the overlay view: Project then passes x and y through as target pixels, Depth
    // answers 0 and the projection fields go unused.
    Camera* camera = nullptr;
    Matrix4x4 worldToCamera = Matrix4x4::identity();
    bool orthographic = true;
    float halfHeight = 1.0f;  // orthographic
    float tanHalfFov = 1.0f;  // perspective
    float nearPlane = 0.3f;
    float aspect = 1.0f;
    Rect viewport;  // target pixels
    PixelRect clip;

    // False for a point behind a perspective camera.
    bool Project(const Vector3& world, float& x, float& y) const {
        if (!camera) {
            x = world.x;
            y = world.y;
            return true;
        }
        const Vector3 c = worldToCamera.MultiplyPoint3x4(world);
        float vx, vy;
        // Both branches turn camera space into -1..1 across the viewport. With halfHeight 5,
        // aspect 2 and a viewport of 800 by 400 at the origin, camera point (5, 2.5) becomes (0.5,
        // 0.5) and lands on pixel (600, 300).
        if (orthographic) {
            vx = c.x / (halfHeight * aspect);
            vy = c.y / halfHeight;
        } else {
            // Shapes are not cut at the near plane. A caller that gets false for one vertex gives
            // up the whole quad, mesh or text, while particles are given up one by one.
            if (c.z < nearPlane) return false;
            vx = c.x / (c.z * tanHalfFov * aspect);
            vy = c.y / (c.z * tanHalfFov);
        }
        x = viewport.x + (vx + 1.0f) * 0.5f * viewport.width;
        y = viewport.y + (vy + 1.0f) * 0.5f * viewport.height;
        return true;
    }
    // The value grows away from the camera and orders items that share a layer and order. For a
    // perspective camera it is still the depth along the view axis, not the straight distance to
    // the point.
    float Depth(const Vector3& world) const { return camera ? worldToCamera.MultiplyPoint3x4(world).z : 0.0f; }

    static View For(Camera& camera, int width, int height) {
        View view;
        view.camera = &camera;
        view.worldToCamera = camera.worldToCameraMatrix();
        view.orthographic = camera.orthographic();
        view.halfHeight = camera.orthographicSize();
        view.tanHalfFov = std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
        view.nearPlane = camera.nearClipPlane();
        const Rect r = camera.rect();
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // The camera's rect is a fraction of the target and is cut to it before scaling. On a
        // target 800 wide, a rect from 0.5 to 1.5 gives a viewport from 400 to 800, and the
        // picture is fitted into that part.
        const float x0 = std::clamp(r.xMin(), 0.0f, 1.0f) * w, x1 = std::clamp(r.xMax(), 0.0f, 1.0f) * w;
        const float y0 = std::clamp(r.yMin(), 0.0f, 1.0f) * h, y1 = std::clamp(r.yMax(), 0.0f, 1.0f) * h;
        view.viewport = Rect::MinMaxRect(x0, y0, x1, y1);
        // A viewport with no height takes aspect 1, which avoids a division by zero; its clip is
        // empty, so nothing shows.
        view.aspect = view.viewport.height > 0.0f ? view.viewport.width / view.viewport.height : 1.0f;
        // The clip is the viewport rounded to whole pixels, with x1 and y1 exclusive. Two cameras
        // that share an edge value round it alike, so no column is left between them or given to
        // both.
        view.clip = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1)),
                     static_cast<int>(std::lround(y1))};
        return view;
    }
};

// The comparison goes by layer, then order, then distance, then sequence. Items collected for a
// camera have distinct sequences, so ties keep their collection order although std::sort is not
// stable, and the recording and drawing passes agree on it.
bool SceneRenderer::DrawnBefore(const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // The farther item comes first, so nearer ones paint over it; there is no depth buffer to
    // settle it later.
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.sequence < b.sequence;
}

namespace {

// Pointers are aligned: their low bits say nothing, so they are mixed before masking.
std::size_t SlotOf(const void* key) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 20);
}

}  // namespace

// The table is keyed by Transform addresses. Objects may move to another parent or be destroyed
// between renders, so old answers must go before a new render begins. The slots are emptied but
// kept, so later frames do not have to grow the table again.
void SceneRenderer::ForgetCanvasesAbove() {
    if (_canvasAboveCount) std::fill(_canvasAbove.begin(), _canvasAbove.end(), CanvasAbove{});
    _canvasAboveCount = 0;
}

// Finds the nearest root canvas at or above a transform and remembers the answer for each
// transform passed on the way. Null answers are remembered too, so world objects outside any
// canvas climb their parents once per render. The table uses open addressing with linear probing,
// and its size stays a power of two because slots are picked with a mask.
ui::Canvas* SceneRenderer::RootCanvasAt(const Transform* transform) {
    if (!transform) return nullptr;
    // Kept at most half full.
    if ((_canvasAboveCount + 1) * 2 > _canvasAbove.size()) {
        // An empty table starts at 256 slots. A lookup that finds 128 entries moves to 512, since
        // (128 + 1) * 2 exceeds 256.
        std::vector<CanvasAbove> old = std::move(_canvasAbove);
        _canvasAbove.assign(std::max<std::size_t>(256, old.size() * 2), CanvasAbove{});
        _canvasAboveCount = 0;
        for (const CanvasAbove& entry : old)
            if (entry.key) {
                // The slot depends on the table's size, so each entry is placed anew; copying the
                // old array across would put entries where a probe does not look.
                std::size_t at = SlotOf(entry.key) & (_canvasAbove.size() - 1);
                while (_canvasAbove[at].key) at = (at + 1) & (_canvasAbove.size() - 1);
                _canvasAbove[at] = entry;
                ++_canvasAboveCount;
            }
    }
    const std::size_t mask = _canvasAbove.size() - 1;
    std::size_t at = SlotOf(transform) & mask;
    // An empty slot ends the search. That holds because entries are not removed one at a time, so
    // no gap can open inside a chain of probes.
    while (_canvasAbove[at].key) {
        if (_canvasAbove[at].key == transform) return _canvasAbove[at].canvas;
        at = (at + 1) & mask;
    }
    auto* canvas = transform->gameObject()->GetComponent<ui::Canvas>();
    // A canvas that is not a root does not stop the climb: the answer is the root further up,
    // whose render mode and camera decide for what lies inside.
    ui::Canvas* found = canvas && canvas->isRootCanvas() ? canvas : RootCanvasAt(transform->parent());
    // The walk above may have grown the table: the slot is found again.
    std::size_t slot = SlotOf(transform) & (_canvasAbove.size() - 1);
    while (_canvasAbove[slot].key) slot = (slot + 1) & (_canvasAbove.size() - 1);
    _canvasAbove[slot] = {transform, found};
    ++_canvasAboveCount;
    return found;
}

void SceneRenderer::RenderScreen(RenderTexture& target) {
    ForgetCanvasesAbove();
    _drawn = 0;
    _drawnTexts.clear();
    // Cameras that draw into textures first, so screen cameras can show those pictures.
    for (Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture()) RenderCamera(*camera, *camera->targetTexture());
    }
    const PixelRect whole{0, 0, target.width(), target.height()};
    _changed.clear();
    _startedFromBase = false;
    // When frames are not compared, or when owners are wanted, the whole screen is drawn directly.
    // No recording is made, so the last one is marked invalid and the next compared frame starts
    // from a full draw.
    if (!_changesOnly || _recordOwners) {
        _lastValid = false;
        DrawScreen(target);
        _changed.push_back(whole);
        return;
    }
    // What this frame would draw, op by op, against the last: only the pixels of ops that
    // differ are drawn again. The recording pass also leaves the frame's texts and count.
    _recording.Clear();
    // Boxes, op ranges and clear positions describe this frame's recording only. They are filled
    // in the first pass and read by index in the second, so all of them restart together with the
    // counters.
    _itemBoxes.clear();
    _itemOps.clear();
    _clearOps.clear();
    _itemIndex = 0;
    _clearIndex = 0;
    _raster.SetRecording(&_recording);
    _recordingPass = true;
    DrawScreen(target);
    _recordingPass = false;
    _raster.SetRecording(nullptr);
    // Changed areas mean something only if this buffer, at this size, still holds the last frame's
    // picture. A new buffer or a new size leads to a full draw.
    const bool sameTarget = _lastValid && _lastTarget == target.pixels() && _lastSize == std::pair(target.width(), target.height());
    // An opaque page over the whole screen (a centre over the hub): what animates under it shows
    // nowhere, so it is neither compared nor drawn.
    const std::size_t cover = _recording.Cover(whole);
    // The count of leading ops that are the same as in the last frame. It stays 0 for a new
    // target, so nothing is then taken to stand still.
    std::size_t head = 0;
    if (sameTarget) {
        DrawRecording::Differences(_lastRecording, _recording, _changed, _lastCover, cover);
        // The raw differences may overlap or be many; after this the list is empty, a few separate
        // rects, or the whole screen as one.
        MergeAreas(_changed, whole);
        head = DrawRecording::SharedHead(_lastRecording, _recording);
    } else {
        _changed.push_back(whole);
    }
    // The base holds while the ops it was drawn from still open the frame.
    if (_baseValid && !(sameTarget && head >= _baseOps && SplitsAtItem(_baseOps))) _baseValid = false;
    // The new recording becomes the last one before the early return below, so a frame without
    // changes still moves the comparison on. The swap hands the older recording's storage to the
    // next frame.
    std::swap(_lastRecording, _recording);
    _lastCover = cover;
    _lastValid = true;
    _lastTarget = target.pixels();
    _lastSize = {target.width(), target.height()};
    // Nothing differs, so the target already holds the right picture. The texts and the count are
    // those of the recording pass, which walked everything.
    if (_changed.empty()) return;
    // The second pass may skip most items and would leave a short text list and a low count. The
    // full results of the recording pass are set aside here and put back at the end.
    std::vector<DrawnText> texts = std::move(_drawnTexts);
    const int drawn = _drawn;
    _drawnTexts.clear();
    // An empty list stands for no limit, which is how a full redraw is told apart from a partial
    // one in the steps below.
    _scissors = _changed.size() == 1 && _changed[0] == whole ? std::vector<PixelRect>{} : _changed;
    _itemIndex = 0;
    _clearIndex = 0;
    _restoring = _baseValid;
    _startedFromBase = _restoring;
    _snapshotOps = 0;
    // The kept base is copied back only inside the changed areas, since the rest of the screen is
    // already right. The items above the base are then drawn over it, and those within it are
    // skipped.
    if (_restoring) {
        const std::size_t width = static_cast<std::size_t>(target.width());
        for (const PixelRect& area : _changed)
            for (int y = area.y0; y < area.y1; ++y) {
                const std::size_t at = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(area.x0);
                std::copy_n(_base.data() + at, area.x1 - area.x0, target.pixels() + at);
            }
    }
    // During a restoring pass, items whose ops end at or before this number are skipped, as are
    // clears whose op comes before it: the restored pixels already contain them.
    _restoreOps = _baseOps;
    // A whole pass keeps what stands still below its changes, when that is more than the base holds.
    if (_scissors.empty() && (!_restoring || BaseAt(head) > _baseOps)) _snapshotOps = BaseAt(head);
    // Items under the cover are not drawn, so the screen holds no base below it.
    if (_snapshotOps < cover) _snapshotOps = 0;
    // Set for the drawing pass alone. The recording pass runs with 0 and so notes the items under
    // the cover as well, which keeps the recordings comparable when the cover goes away.
    _coverOps = cover;
    DrawScreen(target);
    // Back to neutral values, so that a camera rendered outside this pass skips nothing because of
    // this frame's op numbers.
    _coverOps = 0;
    _restoring = false;
    _snapshotOps = 0;
    _scissors.clear();
    _drawnTexts = std::move(texts);
    _drawn = drawn;
}

// Tells whether an op number falls between items. An item covering ops 3 to 7 makes 5 a bad place
// to split, since half of that item would be in the base, while 3 and 7 are fine.
bool SceneRenderer::SplitsAtItem(std::size_t ops) const {
    for (const auto& [first, end] : _itemOps)
        if (first < ops && ops < end) return false;
    return true;
}

// Picks the start of the last item that begins within the unchanged head. With items starting at
// 0, 2, 6 and 9 and a head of 8 the answer is 6: ops 0 to 5 stand still and end at an item's edge.
// An answer of 0 means that no base is worth keeping.
std::size_t SceneRenderer::BaseAt(std::size_t head) const {
    // Below a few ops the copy costs about what drawing them does.
    constexpr std::size_t FewestOps = 4;
    std::size_t at = 0;
    for (const auto& item : _itemOps)
        if (item.first <= head) at = std::max(at, item.first);
    return at >= FewestOps ? at : 0;
}

// Clears belong to no item, so they are matched between the passes by their own running index. The
// recording pass notes the op number each clear is about to take; the drawing pass compares that
// number with the base and the cover.
void SceneRenderer::ClearTarget(std::uint32_t color) {
    if (_recordingPass) {
        _clearOps.push_back(_recording.ops.size());
    } else {
        // The index moves on even when the clear is then skipped, otherwise the next clear would
        // be checked against the wrong op.
        const std::size_t index = _clearIndex++;
        // Under the base: its pixels already hold what the clear and the drawings after it left.
        if (_restoring && index < _clearOps.size() && _clearOps[index] < _restoreOps) return;
        if (index < _clearOps.size() && _clearOps[index] < _coverOps) return;
    }
    _raster.Clear(color);
}

// Turns a list of changed boxes into at most eight separate rects, or one rect for the whole
// screen when little would be saved. Boxes are first cut to the screen, so a change wholly outside
// it vanishes and the result can be empty.
void SceneRenderer::MergeAreas(std::vector<PixelRect>& areas, const PixelRect& screen) {
    constexpr std::size_t MostAreas = 8;
    const auto size = [](const PixelRect& r) { return static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); };
    const auto join = [](const PixelRect& a, const PixelRect& b) {
        return PixelRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    // Extra pixels allowed in any join, as a share of the screen: 8100 on 1920 by 1080. It lets
    // small boxes join across gaps that are large compared with themselves.
    const long long slack = size(screen) / 256;
    std::vector<PixelRect> merged;
    long long total = 0;
    for (const PixelRect& area : areas) {
        const PixelRect box = area.Intersect(screen);
        if (box.empty()) continue;
        total += size(box);
        // Near neighbours (a word's glyphs, a picture's parts) become one rect.
        bool joined = false;
        for (PixelRect& m : merged) {
            const PixelRect both = join(m, box);
            // On 1920 by 1080, two boxes of 100 by 100 with a gap of 100 between them have a union
            // of 30000, under the limit of 25000 + 8100, and are joined. With a gap of 300 the
            // union is 50000 and they stay apart.
            if (size(both) <= (size(m) + size(box)) * 5 / 4 + slack) {
                m = both;
                joined = true;
                break;
            }
        }
        if (!joined) merged.push_back(box);
        // Too many, or as much as the screen: drawn whole.
        if (merged.size() > 4 * MostAreas || total > size(screen)) {
            // The limit of 32 boxes also bounds the pair search below, which compares each box
            // with the others on every round.
            areas.assign(1, screen);
            return;
        }
    }
    // The rects must not overlap (a pixel in two would be drawn twice), and be few: the pair
    // whose union adds least is joined until both hold.
    while (true) {
        std::size_t best = 0, other = 0;
        long long growth = -1;
        bool overlap = false;
        // The first overlapping pair ends the search and is joined whatever it costs, because
        // separateness is a rule while a low count is a matter of economy.
        for (std::size_t i = 0; i < merged.size() && !overlap; ++i) {
            for (std::size_t j = i + 1; j < merged.size(); ++j) {
                if (!merged[i].Intersect(merged[j]).empty()) {
                    best = i, other = j, overlap = true;
                    break;
                }
                // For boxes that do not overlap the union is at least as large as their sum, so
                // this is never negative and -1 can stand for no pair found yet.
                const long long g = size(join(merged[i], merged[j])) - size(merged[i]) - size(merged[j]);
                if (growth < 0 || g < growth) best = i, other = j, growth = g;
            }
        }
        if (!overlap && merged.size() <= MostAreas) break;
        // The larger rect may now touch a third one, so the loop searches all pairs again. Each
        // round removes one rect, so it ends.
        merged[best] = join(merged[best], merged[other]);
        // The other index is the higher of the two, so erasing it does not move the rect that was
        // just joined.
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(other));
    }
    long long covered = 0;
    // The rects are separate by now, so their sum is the true number of pixels. Past three fifths
    // of the screen the whole is drawn instead.
    for (const PixelRect& m : merged) covered += size(m);
    // Most of the screen: drawn whole, once.
    if (covered * 5 > size(screen) * 3) merged.assign(1, screen);
    areas = std::move(merged);
}

// Runs once per pass over the same cameras and canvases. _recordingPass decides whether the
// rasterizer collects ops or changes pixels, and only the drawing pass advances _frame and ages
// the caches.
void SceneRenderer::DrawScreen(RenderTexture& target) {
    if (!_recordingPass) {
        // Vector drawings not drawn in the last frame are forgotten.
        ++_frame;
        // _frame counts drawing passes, not calls. A frame in which nothing changed ends before it
        // gets here, so a still screen does not make its kept drawings expire.
        for (auto it = _stillVectors.begin(); it != _stillVectors.end();)
            it = it->second.lastFrame < _frame - 1 ? _stillVectors.erase(it) : std::next(it);
        // The recording pass stamps these entries before _frame goes up, so an entry used in the
        // current frame may carry the previous number; the limit allows for that and one frame
        // more.
        for (auto it = _projectedVectors.begin(); it != _projectedVectors.end();)
            it = it->second.lastFrame < _frame - 2 ? _projectedVectors.erase(it) : std::next(it);
    }
    // Texts are recorded for the screen only. Cameras that draw into textures run outside this
    // method and find the flag off.
    _recordTexts = true;
    _ownersOn = _recordOwners;
    // The destructor turns these switches off on every way out of the method, so a later
    // RenderCamera call is not tracked by accident.
    struct StopRecording {
        SceneRenderer& renderer;
        ~StopRecording() {
            renderer._recordTexts = false;
            renderer._ownersOn = false;
            renderer._raster.SetTrackDirty(false);
        }
    } stop{*this};
    _raster.SetTarget(target.pixels(), target.width(), target.height());
    // Empty in the recording pass and in a full redraw; otherwise drawing is confined to the
    // changed areas.
    _raster.SetScissors(_scissors);
    // By depth, lowest first; cameras of equal depth in the order they were enabled.
    const auto& cameras = Camera::allCameras();
    // What no camera clears shows black; a first camera that clears the whole screen makes
    // that clear needless.
    const Camera* first = nullptr;
    for (Camera* camera : cameras)
        if (!camera->targetTexture() && camera->isActiveAndEnabled() && (!first || camera->depth() < first->depth())) first = camera;
    // Skybox counts as a full clear here because DrawCamera treats it like a solid colour and
    // fills with the background colour. Whether the first camera really covers the target depends
    // on its rect reaching all four sides.
    const bool covered = first && (first->clearFlags() == CameraClearFlags::SolidColor || first->clearFlags() == CameraClearFlags::Skybox) &&
                         first->rect().xMin() <= 0.0f && first->rect().yMin() <= 0.0f && first->rect().xMax() >= 1.0f &&
                         first->rect().yMax() >= 1.0f;
    if (!covered) ClearTarget(OpaqueBlack);
    if (_ownersOn) {
        const std::size_t count = static_cast<std::size_t>(target.width()) * static_cast<std::size_t>(target.height());
        _owners.width = target.width();
        _owners.height = target.height();
        // One entry per pixel: an index into the owners' objects, or -1 where only background
        // shows.
        _owners.pixels.assign(count, -1);
        _owners.objects.clear();
        _owners.takenOver.clear();
        // The shadow is a copy of the target as it stood after the last owner. Comparing the two
        // after each drawing shows which pixels that drawing changed, so the copy must be made
        // after the clear above.
        _shadow.assign(target.pixels(), target.pixels() + count);
        _raster.SetTrackDirty(true);
    }
    // Each round looks for the lowest depth above the last one and draws all cameras that have it,
    // which needs no sorted copy of the list. Depths 0, -1, 0 give a round for -1, then one for 0
    // that draws both cameras in list order, and then infinity ends the loop.
    float last = -Mathf::Infinity;
    while (true) {
        float next = Mathf::Infinity;
        for (Camera* camera : cameras)
            if (!camera->targetTexture() && camera->depth() > last && camera->depth() < next) next = camera->depth();
        if (next == Mathf::Infinity) break;
        for (Camera* camera : cameras)
            if (!camera->targetTexture() && camera->depth() == next) DrawCamera(*camera, target.width(), target.height());
        last = next;
    }
    // The overlay comes after all cameras and so lies on top of them.
    DrawOverlay(target.width(), target.height());
}

// Draws one camera outside the ordered screen pass. A camera with a texture of its own draws
// there, and the target argument is used only when it has none.
void SceneRenderer::RenderCamera(Camera& camera, RenderTexture& target) {
    // Code outside may have changed the hierarchy since the last render, so canvases found earlier
    // are looked up again.
    if (!_recordingPass) ForgetCanvasesAbove();
    RenderTexture& into = camera.targetTexture() ? *camera.targetTexture() : target;
    // Drawn over by hand: the next screen is drawn whole.
    if (into.pixels() == _lastTarget) _lastValid = false;
    _raster.SetTarget(into.pixels(), into.width(), into.height());
    DrawCamera(camera, into.width(), into.height());
}

void SceneRenderer::DrawCamera(Camera& camera, int width, int height) {
    if (!camera.isActiveAndEnabled()) return;
    const View view = View::For(camera, width, height);
    _raster.SetClip(view.clip);
    if (camera.clearFlags() == CameraClearFlags::SolidColor || camera.clearFlags() == CameraClearFlags::Skybox) {
        Color background = camera.backgroundColor();
        background.a = 1.0f;  // what shows through is the colour, whatever its alpha
        ClearTarget(PackColor(background));
        // The clear has just covered whatever earlier cameras drew here, so those objects no
        // longer own any pixel inside the clip. This has to follow the clear, as it copies the
        // cleared pixels into the shadow.
        if (_ownersOn) ClearOwners(view.clip);
    }
    const int mask = camera.cullingMask();
    // Bit n of the mask stands for layer n, so a mask of 5 sees layers 0 and 2. The range test
    // comes first because shifting by a negative number or by 32 and more is undefined.
    auto sees = [mask](const GameObject* go) { return go->layer() >= 0 && go->layer() < 32 && (mask & (1 << go->layer())) != 0; };
    // A renderer inside a camera canvas (an effect in a popup) is part of that canvas's screen:
    // drawn by its camera, when that camera sees the canvas, and by no other. Any other renderer
    // belongs to the world, drawn by each camera that sees its layer.
    auto draws = [this, &camera, &sees](const GameObject* go) {
        // The search starts at the parent, so a canvas on the renderer's own object does not count
        // as one around it.
        const ui::Canvas* canvas = RootCanvasAt(go->transform()->parent());
        if (canvas && canvas->renderMode() == ui::RenderMode::ScreenSpaceCamera && canvas->worldCamera())
            return canvas->worldCamera() == &camera && sees(canvas->gameObject());
        return sees(go);
    };
    _textObjects.clear();
    for (const TextMesh* text : TextMesh::all())
        if (text->gameObject()) _textObjects.push_back(text->gameObject());
    // Sorted by address only so that the binary search below works; the order has no other
    // meaning.
    std::sort(_textObjects.begin(), _textObjects.end());
    _items.clear();
    _sequence = 0;
    bool masked = false;
    for (Renderer* renderer : Renderer::all()) {
        GameObject* go = renderer->gameObject();
        if (!renderer->enabled() || !go || !go->activeInHierarchy() || !draws(go)) continue;
        Item item;
        // Kept as its kind's number plus one; one past the kinds for a renderer not drawn.
        constexpr std::uint8_t NotDrawn = static_cast<std::uint8_t>(Item::Kind::Canvas) + 1;
        // Zero means this renderer has not been classified yet. The chain of casts runs once and
        // its answer is stored on the renderer, for later frames and other cameras. Kind::Canvas
        // serves as the mark for no match, since a canvas does not enter the list through this
        // loop.
        if (renderer->drawKind() == 0) {
            Item::Kind kind = Item::Kind::Canvas;
            if (dynamic_cast<SpriteRenderer*>(renderer)) kind = Item::Kind::Sprite;
            else if (dynamic_cast<MeshRenderer*>(renderer)) kind = Item::Kind::Mesh;
            else if (dynamic_cast<vector::VectorRenderer*>(renderer)) kind = Item::Kind::Vector;
            else if (dynamic_cast<ParticleSystemRenderer*>(renderer)) kind = Item::Kind::Particles;
            renderer->SetDrawKind(kind == Item::Kind::Canvas ? NotDrawn : static_cast<std::uint8_t>(static_cast<std::uint8_t>(kind) + 1));
        }
        if (renderer->drawKind() == NotDrawn) continue;
        item.kind = static_cast<Item::Kind>(renderer->drawKind() - 1);
        // A scene text draws in its renderer's place.
        if (item.kind == Item::Kind::Mesh && std::binary_search(_textObjects.begin(), _textObjects.end(), go)) continue;
        item.object = renderer;
        item.layer = SortingLayer::GetLayerValueFromID(renderer->sortingLayerID());
        item.order = renderer->sortingOrder();
        // Depth is taken at the object's position, so a large object sorts by that one point and
        // not by its nearest edge.
        item.distance = view.Depth(renderer->transform()->position());
        item.sequence = _sequence++;
        item.mask = static_cast<std::uint8_t>(renderer->maskInteraction());
        masked = masked || item.mask != 0;
        _items.push_back(item);
    }
    for (TextMesh* text : TextMesh::all()) {
        GameObject* go = text->gameObject();
        if (!go || !go->activeInHierarchy() || !draws(go) || text->text().empty()) continue;
        const auto* renderer = go->GetComponent<MeshRenderer>();
        // A text follows the MeshRenderer on its object: when that is disabled the text is hidden,
        // and otherwise it gives the layer, the order and the mask setting. Without one the text
        // still draws, with layer value 0 and order 0.
        if (renderer && !renderer->enabled()) continue;
        Item item;
        item.kind = Item::Kind::TextMesh;
        item.object = text;
        item.layer = renderer ? SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()) : 0;
        item.order = renderer ? renderer->sortingOrder() : 0;
        item.distance = view.Depth(text->transform()->position());
        item.sequence = _sequence++;
        item.mask = renderer ? static_cast<std::uint8_t>(renderer->maskInteraction()) : 0;
        masked = masked || item.mask != 0;
        _items.push_back(item);
    }
    for (ui::Canvas* canvas : ui::UISystem::canvases()) {
        ui::Canvas* root = canvas->rootCanvas();
        // A nested canvas that does not override sorting is drawn inside its root's Walk. Adding
        // it here as well would draw it twice.
        if (canvas != root && !canvas->overrideSorting()) continue;
        const bool forCamera = root->renderMode() == ui::RenderMode::ScreenSpaceCamera && root->worldCamera() == &camera;
        const bool inWorld = root->renderMode() == ui::RenderMode::WorldSpace;
        if (!(forCamera || inWorld) || !sees(canvas->gameObject())) continue;
        Item item;
        item.kind = Item::Kind::Canvas;
        item.object = canvas;
        item.layer = SortingLayer::GetLayerValueFromID(canvas->sortingLayerID());
        item.order = canvas->sortingOrder();
        // A camera canvas sorts by its root's plane distance, so a nested canvas with its own
        // sorting shares the root's distance; a canvas in the world sorts by its own depth.
        item.distance = forCamera ? root->planeDistance() : view.Depth(canvas->transform()->position());
        item.sequence = _sequence++;
        _items.push_back(item);
    }
    // The masks matter only to a camera that draws something they mask.
    _maskCount = 0;
    if (masked) {
        for (const SpriteMask* mask : SpriteMask::all()) {
            if (!mask->isActiveAndEnabled() || !sees(mask->gameObject())) continue;
            // Slots are used again from camera to camera and grow only when a camera has more
            // masks than any before, so their coverage buffers keep their storage.
            if (_maskCount == static_cast<int>(_masks.size())) _masks.emplace_back();
            MaskSlot& slot = _masks[static_cast<std::size_t>(_maskCount++)];
            slot.mask = mask;
            // The shape is left for later: DrawMasked draws it when the first item needs it, and a
            // mask that applies to no item costs nothing.
            slot.drawn = false;
        }
    }
    DrawItems(view);
}

void SceneRenderer::DrawOverlay(int width, int height) {
    View view;
    // No camera is set, so positions in an overlay canvas are read directly as target pixels.
    view.viewport = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    view.clip = {0, 0, width, height};
    _items.clear();
    _maskCount = 0;
    for (ui::Canvas* canvas : ui::UISystem::canvases()) {
        ui::Canvas* root = canvas->rootCanvas();
        if (canvas != root && !canvas->overrideSorting()) continue;
        // A camera canvas whose camera is gone or inactive would be drawn by no camera, so it
        // falls back to the overlay.
        const bool overlay = root->renderMode() == ui::RenderMode::ScreenSpaceOverlay ||
                             (root->renderMode() == ui::RenderMode::ScreenSpaceCamera &&
                              !(root->worldCamera() && root->worldCamera()->isActiveAndEnabled()));
        if (!overlay) continue;
        Item item;
        item.kind = Item::Kind::Canvas;
        item.object = canvas;
        item.layer = SortingLayer::GetLayerValueFromID(canvas->sortingLayerID());
        item.order = canvas->sortingOrder();
        // Enabled later: drawn later; a nested canvas just after its root.
        item.sequence = root->renderOrder() * 1024 + (canvas == root ? 0 : 1 + (_sequence++ % 1023));
        // Each renderOrder has 1024 numbers. A root with renderOrder 2 sits at 2048 and its nested
        // canvases fall between 2049 and 3071, before the next root at 3072. Distance plays no
        // part between overlay canvases.
        _items.push_back(item);
    }
    DrawItems(view);
}

// Sorts the collected items and draws them back to front. The recording pass notes a box and an op
// range for every item; the drawing pass uses them to leave out items under the base, under the
// cover or away from the changes, and to take a new base at the right moment.
void SceneRenderer::DrawItems(const View& view) {
    std::sort(_items.begin(), _items.end(), DrawnBefore);
    _maskSet.clear();
    // The slots now belong to another camera, so the union of the last one is worthless. It must
    // be empty to match the empty set: an item that no mask applies to compares equal to that set
    // and uses the union as it stands.
    _maskUnion.Reset({});
    for (const Item& item : _items) {
        // The item before may have narrowed the clip, for a mask or inside a canvas, so each one
        // starts from the view's own.
        _raster.SetClip(view.clip);
        // The pass that draws part of the screen walks the items in the recording's order: an
        // item none of whose recorded pixels lie in the part is not drawn again.
        const std::size_t index = _itemIndex++;
        if (!_recordingPass && index < _itemOps.size()) {
            // At this moment the target holds exactly the ops below _snapshotOps, because items
            // are drawn in recorded order. One item later the copy would contain something that
            // changes.
            if (_snapshotOps && _itemOps[index].first == _snapshotOps) {
                // Everything below this item stands still: kept for the frames that change only above it.
                const std::size_t count = static_cast<std::size_t>(_raster.width()) * static_cast<std::size_t>(_raster.height());
                _base.assign(_raster.target(), _raster.target() + count);
                _baseOps = _snapshotOps;
                _baseValid = true;
                _snapshotOps = 0;
            }
        }
        // The end of the item's range is compared, not its start, so an item reaching past the
        // base is drawn in full.
        const bool underBase = _restoring && index < _itemOps.size() && _itemOps[index].second <= _restoreOps;
        const bool underCover = index < _itemOps.size() && _itemOps[index].second <= _coverOps;
        if (underBase || underCover || (_raster.scissored() && index < _itemBoxes.size() && OutsideScissors(_itemBoxes[index]))) {
            // A skipped vector drawing is still on the screen. Stamping its entry keeps the saved
            // pixels from being forgotten, and the drawing from looking new, when it is next
            // drawn.
            if (item.kind == Item::Kind::Vector)
                if (const auto still = _stillVectors.find(item.object); still != _stillVectors.end()) still->second.lastFrame = _frame;
            continue;
        }
        // The item's ops run from here to the size of the list after it is drawn. An item that
        // draws nothing gets an empty range.
        const std::size_t firstOp = _recordingPass ? _recording.ops.size() : 0;
        // A canvas's graphics are drawings of their own.
        const bool owned = item.kind != Item::Kind::Canvas;
        if (owned) BeginOwner(ObjectOf(item));
        if (item.mask != 0) DrawMasked(item, view);
        else DrawItem(item, view);
        if (owned) EndOwner();
        if (_recordingPass) {
            PixelRect box;
            for (std::size_t op = firstOp; op < _recording.ops.size(); ++op) {
                const PixelRect& b = _recording.ops[op].box;
                if (b.empty()) continue;
                box = box.empty() ? b : PixelRect{std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
            }
            // A box is stored even when it is empty, because the drawing pass finds boxes by item
            // index and a missing entry would shift all that follow.
            _itemBoxes.push_back(box);
            _itemOps.emplace_back(firstOp, _recording.ops.size());
        }
    }
}

// An empty box lies outside every scissor, so items that draw nothing are skipped. With no
// scissors at all the answer is also true, which is why DrawItems asks scissored() first.
bool SceneRenderer::OutsideScissors(const PixelRect& box) const {
    for (const PixelRect& scissor : _raster.scissors())
        if (!box.Intersect(scissor).empty()) return false;
    return true;
}

const GameObject* SceneRenderer::ObjectOf(const Item& item) {
    switch (item.kind) {
        case Item::Kind::Sprite: return static_cast<SpriteRenderer*>(item.object)->gameObject();
        case Item::Kind::Mesh: return static_cast<MeshRenderer*>(item.object)->gameObject();
        case Item::Kind::Vector: return static_cast<vector::VectorRenderer*>(item.object)->gameObject();
        case Item::Kind::Particles: return static_cast<ParticleSystemRenderer*>(item.object)->gameObject();
        case Item::Kind::TextMesh: return static_cast<TextMesh*>(item.object)->gameObject();
        case Item::Kind::Canvas: return static_cast<ui::Canvas*>(item.object)->gameObject();
    }
    return nullptr;
}

// Opens the account of one object's pixels and pairs with EndOwner. There is a single _owner and a
// single dirty box, so the pairs must not nest; a canvas item is therefore left out in DrawItems
// and its graphics are opened one at a time in Walk.
void SceneRenderer::BeginOwner(const GameObject* object) {
    if (!_ownersOn) return;
    _owner = object;
    _raster.ResetDirty();
}

// Compares the pixels in the dirty box with the shadow and gives the object those it visibly
// changed. Work is limited to the box the rasterizer reports as touched since BeginOwner.
void SceneRenderer::EndOwner() {
    if (!_ownersOn) return;
    const PixelRect area = _raster.dirty().Intersect({0, 0, _owners.width, _owners.height});
    const std::uint32_t* pixels = _raster.target();
    // A change a person sees: one channel moved by more than a tenth (an edge's faint blend is not).
    auto visibly = [](std::uint32_t a, std::uint32_t b) {
        // The four bytes are compared one by one. A channel going from 100 to 124 moves by 24 and
        // does not count; 125 does.
        for (int shift = 0; shift < 32; shift += 8) {
            const int x = static_cast<int>((a >> shift) & 0xFFu), y = static_cast<int>((b >> shift) & 0xFFu);
            if (x - y > 24 || y - x > 24) return true;
        }
        return false;
    };
    int index = -1;
    for (int y = area.y0; y < area.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_owners.width);
        for (int x = area.x0; x < area.x1; ++x) {
            const std::size_t i = row + static_cast<std::size_t>(x);
            if (pixels[i] == _shadow[i]) continue;
            if (visibly(pixels[i], _shadow[i])) {
                // An object enters the list when its first visible pixel is found, so objects that
                // are fully covered from the start or draw nothing noticeable are not listed by
                // this drawing.
                if (index < 0) {
                    index = static_cast<int>(_owners.objects.size());
                    _owners.objects.push_back(_owner);
                    _owners.takenOver.push_back(0);
                }
                // Counts pixels that already had an owner, which tells how much this drawing
                // covers of earlier ones; pixels taken from the background are not counted.
                if (_owners.pixels[i] >= 0) ++_owners.takenOver[static_cast<std::size_t>(index)];
                _owners.pixels[i] = index;
            }
            // Faint changes go into the shadow too. Otherwise they would add up and be charged to
            // the next object drawn over the same pixels.
            _shadow[i] = pixels[i];
        }
    }
    _owner = nullptr;
}

// Makes the clip background again: no owner, and a shadow equal to the cleared pixels, so the next
// object is not credited with the clear.
void SceneRenderer::ClearOwners(const PixelRect& clip) {
    const PixelRect area = clip.Intersect({0, 0, _owners.width, _owners.height});
    const std::uint32_t* pixels = _raster.target();
    for (int y = area.y0; y < area.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_owners.width);
        std::fill(_owners.pixels.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(area.x0)),
                  _owners.pixels.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(area.x1)), -1);
        std::copy(pixels + row + area.x0, pixels + row + area.x1, _shadow.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(area.x0)));
    }
}

void SceneRenderer::DrawItem(const Item& item, const View& view) {
    switch (item.kind) {
        case Item::Kind::Sprite: DrawSprite(*static_cast<SpriteRenderer*>(item.object), view); break;
        case Item::Kind::Mesh: DrawMesh(*static_cast<MeshRenderer*>(item.object), view); break;
        case Item::Kind::Vector: DrawVector(*static_cast<vector::VectorRenderer*>(item.object), view); break;
        case Item::Kind::Particles: DrawParticles(*static_cast<ParticleSystemRenderer*>(item.object), view); break;
        case Item::Kind::TextMesh: DrawTextMesh(*static_cast<TextMesh*>(item.object), view); break;
        case Item::Kind::Canvas: DrawCanvas(*static_cast<ui::Canvas*>(item.object), view); break;
    }
}

// Draws one item into a layer and merges that layer through the union of the masks that apply to
// its layer and order. The union stays in _maskUnion, with the set of slots it was made from in
// _maskSet, so neighbouring items with the same masks share it.
void SceneRenderer::DrawMasked(const Item& item, const View& view) {
    _wantedMasks.clear();
    for (int i = 0; i < _maskCount; ++i)
        if (_masks[static_cast<std::size_t>(i)].mask->Masks(item.layer, item.order)) _wantedMasks.push_back(i);
    // Items of one range follow each other in the drawing order: the union is made once for them.
    if (_wantedMasks != _maskSet) {
        _unionParts.clear();
        for (const int i : _wantedMasks) {
            MaskSlot& slot = _masks[static_cast<std::size_t>(i)];
            // Shapes are drawn here, before the item's own layer is opened, because drawing a
            // shape also needs the one layer there is.
            if (!slot.drawn) DrawMaskShape(slot, view);
            _unionParts.push_back(&slot.coverage);
        }
        _maskUnion.SetUnion(_unionParts);
        _maskSet = _wantedMasks;
    }
    const bool inside = item.mask == static_cast<std::uint8_t>(SpriteMaskInteraction::VisibleInsideMask);
    PixelRect region = view.clip;
    if (inside) {
        // Nothing shows outside the masks, so nothing there is drawn.
        region = region.Intersect(_maskUnion.rect());
        // With no mask over its range, an item visible only inside masks shows nothing.
        if (_maskUnion.empty() || region.empty()) return;
    }
    _raster.SetClip(region);
    _raster.BeginLayer();
    DrawItem(item, view);
    _raster.EndLayer(&_maskUnion, inside ? Rasterizer::MaskMode::Inside : Rasterizer::MaskMode::Outside);
}

// Renders a mask's sprite, or its mesh when no sprite is named, into a layer and keeps just the
// coverage. The layer is then thrown away, so the screen's pixels are untouched.
void SceneRenderer::DrawMaskShape(MaskSlot& slot, const View& view) {
    const SpriteMask& mask = *slot.mask;
    // Set before anything can go wrong: a mask whose picture is missing gets an empty coverage and
    // is not tried again for each item.
    slot.drawn = true;
    _raster.SetClip(view.clip);
    _raster.BeginLayer();
    int cutoff = -1;
    const Matrix4x4 world = mask.transform()->localToWorldMatrix();
    if (!mask.sprite().empty()) {
        // The picture's pixels above the cutoff, at the size a sprite renderer gives it.
        if (const auto texture = PictureFor(mask.sprite(), *mask.gameObject())) {
            const ImageSource source = SourceOf(*texture);
            // The size in world units: 200 pixels at 100 pixelsPerUnit make a quad of 2 units,
            // from -1 to 1 around the object.
            const float w = static_cast<float>(texture->width()) / mask.pixelsPerUnit();
            const float h = static_cast<float>(texture->height()) / mask.pixelsPerUnit();
            // Opaque white leaves the picture's alpha as it is, so the cutoff is compared with the
            // picture itself and not with a tint.
            DrawQuad(world, view, Rect(-w * 0.5f, -h * 0.5f, w, h), Rect(0.0f, 0.0f, 1.0f, 1.0f), &source, 0xFFFFFFFFu);
            // The cutoff is turned into a byte like the pixels' alpha: 0.2 becomes 51.
            cutoff = static_cast<int>(std::lround(mask.alphaCutoff() * 255.0f));
        }
    } else if (const auto* filter = mask.gameObject()->GetComponent<MeshFilter>()) {
        const Mesh* mesh = filter->sharedMesh().get();
        bool placed = mesh && !mesh->vertices.empty();
        if (placed) {
            _vertices.resize(mesh->vertices.size());
            // One vertex that cannot be projected ends the loop and leaves the shape empty, since
            // the remaining vertices would still hold old positions.
            for (size_t i = 0; i < mesh->vertices.size() && placed; ++i) {
                RasterVertex& v = _vertices[i];
                placed = view.Project(world.MultiplyPoint3x4(mesh->vertices[i]), v.x, v.y);
            }
        }
        if (placed) _raster.FillTriangles(_vertices, mesh->triangles, 0xFFFFFFFFu);
    }
    _raster.ReadLayerCoverage(slot.coverage, cutoff);
    _raster.DiscardLayer();
    _raster.SetClip(view.clip);
}

// Draws a rectangle given in an object's own plane. The corners are projected in the order
// bottom-left, bottom-right, top-right, top-left, and the result goes to the quicker rectangle
// calls when it is still straight on the target, or to two triangles when it is turned. A null
// source means a plain fill.
void SceneRenderer::DrawQuad(const Matrix4x4& world, const View& view, const Rect& local, const Rect& uv,
                             const ImageSource* source, std::uint32_t color) {
    // A packed colour of zero has no alpha and no light, so drawing it would change nothing.
    if (color == 0) return;
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f},
                                {local.xMax(), local.yMin(), 0.0f},
                                {local.xMax(), local.yMax(), 0.0f},
                                {local.xMin(), local.yMax(), 0.0f}};
    const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
    const float vs[4] = {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()};
    RasterVertex v[4];
    for (int i = 0; i < 4; ++i) {
        if (!view.Project(world.MultiplyPoint3x4(corners[i]), v[i].x, v[i].y)) return;
        v[i].u = us[i];
        v[i].v = vs[i];
        v[i].color = color;
    }
    ++_drawn;
    // Each side must run along an axis after projection. Corners 0 and 2 are passed on unsorted,
    // so a mirrored quad still carries its mirroring to the draw call.
    if (Near(v[0].y, v[1].y) && Near(v[1].x, v[2].x) && Near(v[2].y, v[3].y) && Near(v[3].x, v[0].x)) {
        if (source)
            _raster.DrawImage(*source, v[0].x, v[0].y, v[2].x, v[2].y, uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), color);
        else
            _raster.FillRect(v[0].x, v[0].y, v[2].x, v[2].y, color);
        return;
    }
    // Two triangles that share the diagonal from corner 0 to corner 2, both wound the same way.
    static constexpr int quad[6] = {0, 1, 2, 2, 3, 0};
    _raster.DrawTriangles(v, quad, source);
}

// Looks a picture up and reports a missing one. The names already reported are kept in
// _missingNamed, so a picture missing in every frame gives one warning and not a stream of them.
// Null comes back both for an empty name, without a warning, and for a missing picture.
std::shared_ptr<Texture2D> SceneRenderer::PictureFor(const std::string& name, const GameObject& user) {
    if (name.empty()) return nullptr;
    auto texture = TextureCache::Find(name);
    if (!texture && !_missingNamed.contains(name)) {
        _missingNamed.insert(name);
        Debug::LogWarning("SceneRenderer: no picture '" + name + "' in the content's Resources, wanted by " + WantedBy(user) +
                          "; it draws as a plain box");
    }
    return texture;
}

void SceneRenderer::DrawSprite(const SpriteRenderer& sprite, const View& view) {
    const Look look = Look::Of(sprite.sharedMaterial().get());
    // A texture named by the material takes the place of the sprite's own picture, while the size
    // below still comes from the sprite.
    const auto texture = PictureFor(look.texture.empty() ? sprite.sprite() : look.texture, *sprite.gameObject());
    if (!texture) return;
    const Vector2 size = sprite.size();
    const Rect local(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    // A flip swaps the picture's edges in the uv rect and leaves the quad where it is, so position
    // and size do not change.
    if (sprite.flipX()) uv = Rect::MinMaxRect(1.0f, uv.yMin(), 0.0f, uv.yMax());
    if (sprite.flipY()) uv = Rect::MinMaxRect(uv.xMin(), 1.0f, uv.xMax(), 0.0f);
    const ImageSource source = SourceOf(*texture);
    const Color& c = sprite.color();
    // Only the tint is put into the colour here. The shade is handed to the rasterizer instead,
    // because it has to act on the sampled pixels.
    const Color tinted(c.r * look.tint.r, c.g * look.tint.g, c.b * look.tint.b, c.a * look.tint.a);
    _raster.SetShade(look.shaded ? &look.shade : nullptr);
    DrawQuad(sprite.transform()->localToWorldMatrix(), view, local, uv, &source, PackColor(tinted));
    // The shade stays set in the rasterizer until it is changed, so it is taken off again or the
    // next drawing would be shaded too.
    _raster.SetShade(nullptr);
}

void SceneRenderer::DrawMesh(const MeshRenderer& renderer, const View& view) {
    const auto* filter = renderer.gameObject()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh || mesh->vertices.empty()) return;
    const Look look = Look::Of(renderer.sharedMaterial().get());
    const Matrix4x4 world = renderer.transform()->localToWorldMatrix();
    // A textured mesh (uvs and a material texture) is sampled, edges as they fall.
    const auto texture = !look.texture.empty() && mesh->uv.size() == mesh->vertices.size() ? TextureCache::Find(look.texture) : nullptr;
    _vertices.resize(mesh->vertices.size());
    // Worked out once for all vertices that the mesh gives no colour.
    const std::uint32_t white = look.Solid(Color::white());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        RasterVertex& v = _vertices[i];
        // A mesh partly behind a perspective camera is not drawn at all; nothing has reached the
        // rasterizer yet, so no part of it is left behind.
        if (!view.Project(world.MultiplyPoint3x4(mesh->vertices[i]), v.x, v.y)) return;
        v.color = i < mesh->colors.size() ? look.Solid(mesh->colors[i], Color::white()) : white;
        if (texture) {
            v.u = mesh->uv[i].x;
            v.v = mesh->uv[i].y;
        }
    }
    ++_drawn;
    if (texture) {
        const ImageSource source = SourceOf(*texture);
        _raster.SetShade(look.shaded ? &look.shade : nullptr);
        _raster.DrawTriangles(_vertices, mesh->triangles, &source);
        _raster.SetShade(nullptr);
        return;
    }
    // Reads the positions and colours just placed in _vertices, so nothing may refill that list in
    // between.
    FillRuns(mesh->triangles);
}

// Keeps each renderer's projected vertices and colours between frames and works them out again
// only when something they depend on has changed. In the recording pass it notes a number for the
// projection; in the drawing pass it draws, if possible from pixels kept by DrawStillVector.
void SceneRenderer::DrawVector(const vector::VectorRenderer& renderer, const View& view) {
    const auto& graphic = renderer.vectorGraphics();
    if (!graphic || graphic->mesh().triangles.empty()) return;
    const Look look = Look::Of(renderer.sharedMaterial().get());
    const Mesh& mesh = graphic->mesh();
    const Matrix4x4 world = renderer.transform()->localToWorldMatrix();
    // Holds the view's values that decide where a vertex lands. Equal keys let the old projection
    // stand, so a new field in View that affects Project has to be added here too. Arrays of
    // floats have no padding, which makes comparing their bytes sound.
    const float viewKey[13] = {view.orthographic ? 1.0f : 0.0f, view.halfHeight, view.tanHalfFov, view.nearPlane, view.aspect,
                               view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height,
                               static_cast<float>(view.clip.x0), static_cast<float>(view.clip.y0), static_cast<float>(view.clip.x1),
                               static_cast<float>(view.clip.y1)};
    const Color& tint = renderer.color();
    const float colourKey[8] = {look.tint.r, look.tint.g, look.tint.b, look.tint.a, tint.r, tint.g, tint.b, tint.a};
    ProjectedVector& p = _projectedVectors[&renderer];
    p.lastFrame = _frame;
    const bool same = p.graphic == graphic && p.camera == view.camera && p.world == world &&
                      (!view.camera || view.worldToCamera == p.worldToCamera) &&
                      std::memcmp(p.view, viewKey, sizeof viewKey) == 0 && std::memcmp(p.colour, colourKey, sizeof colourKey) == 0 &&
                      p.shaded == look.shaded && (!look.shaded || std::memcmp(&p.shade, &look.shade, sizeof look.shade) == 0);
    if (!same) {
        p.graphic = graphic;
        p.camera = view.camera;
        p.world = world;
        p.worldToCamera = view.worldToCamera;
        std::memcpy(p.view, viewKey, sizeof viewKey);
        std::memcpy(p.colour, colourKey, sizeof colourKey);
        p.shaded = look.shaded;
        p.shade = look.shade;
        // The number stands for this exact set of vertices and colours in the recording. An
        // unchanged drawing records the same number again and compares equal; any change takes the
        // next number and shows up as a difference.
        p.number = ++_projections;
        p.drawable = true;
        p.vertices.resize(mesh.vertices.size());
        float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
        // The loop ends at the first vertex that cannot be projected. That outcome is kept as
        // well, so the same view does not try the mesh again in the next frame.
        for (size_t i = 0; i < mesh.vertices.size() && p.drawable; ++i) {
            RasterVertex& v = p.vertices[i];
            p.drawable = view.Project(world.MultiplyPoint3x4(graphic->WorldPosition(mesh.vertices[i])), v.x, v.y);
            v.color = look.Solid(i < mesh.colors.size() ? mesh.colors[i] : Color32(255, 255, 255, 255), tint);
            xMin = std::min(xMin, v.x), xMax = std::max(xMax, v.x);
            yMin = std::min(yMin, v.y), yMax = std::max(yMax, v.y);
        }
        // A vertex far off (or not a number) leaves the whole target to the box.
        constexpr float Far = 1e8f;
        // The margins leave room for partly covered edge pixels: x from 3.2 to 7.8 gives 2 to 9.
        // The fallback uses half of the int limits so that its width, 2147483647, still fits in an
        // int.
        p.box = std::isfinite(xMin + xMax + yMin + yMax) && xMin > -Far && yMin > -Far && xMax < Far && yMax < Far
                    ? PixelRect{static_cast<int>(std::floor(xMin)) - 1, static_cast<int>(std::floor(yMin)) - 1,
                                static_cast<int>(std::floor(xMax)) + 2, static_cast<int>(std::floor(yMax)) + 2}
                    : PixelRect{std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2,
                                std::numeric_limits<int>::max() / 2};
    }
    if (!p.drawable) return;
    ++_drawn;
    // The number and the box are all a comparison needs, so the triangles are not walked in this
    // pass.
    if (_raster.recording()) {
        _raster.RecordNamed(&p.number, sizeof p.number, p.box);
        return;
    }
    // Copied, because FillRuns and DrawStillVector work on _vertices and the cached list must stay
    // as it is for the next comparison.
    _vertices.assign(p.vertices.begin(), p.vertices.end());
    if (DrawStillVector(&renderer, mesh.triangles, _raster.clip())) return;
    FillRuns(mesh.triangles);
}

// Saves filling triangles for drawings that do not move. The first frame remembers the vertices
// and answers false, so the caller draws; the second equal frame renders them once into saved
// pixels; later frames only blend those. True means the drawing is on the target.
bool SceneRenderer::DrawStillVector(const void* key, std::span<const int> triangles, const PixelRect& clip) {
    // A masked drawing is already going through the one layer there is; a recording or a
    // part of the screen would leave it remembered wrong.
    if (_raster.layerOpen() || _recordingPass) return false;
    StillVector& still = _stillVectors[key];
    // The entry must come from the frame just before, so a drawing that was away for a while
    // starts afresh. The sizes are compared ahead of the contents, which keeps std::equal and
    // memcmp within both lists.
    const bool same = still.lastFrame == _frame - 1 && still.target == _raster.target() && still.clip == clip &&
                      still.vertices.size() == _vertices.size() && still.triangles.size() == triangles.size() &&
                      std::equal(triangles.begin(), triangles.end(), still.triangles.begin()) &&
                      std::memcmp(still.vertices.data(), _vertices.data(), _vertices.size() * sizeof(RasterVertex)) == 0;
    still.lastFrame = _frame;
    if (!same) {
        // Moved or changed: drawn as it is, and remembered to see whether it stands still.
        still.vertices = _vertices;
        still.triangles.assign(triangles.begin(), triangles.end());
        still.clip = clip;
        still.target = _raster.target();
        // The old pixels show the old shape, so they are dropped and the count of still frames
        // begins again.
        still.held = false;
        still.pixels.clear();
        return false;
    }
    if (!still.held) {
        // Still for a second frame: drawn into pixels of its own, kept for the frames after;
        // drawn whole even while only part of the screen is.
        const std::vector<PixelRect> scissors = _raster.scissors();
        // The list above is a copy because this call replaces the rasterizer's own. Without
        // lifting the scissors, the saved pixels would have holes wherever the screen was not
        // being redrawn.
        _raster.SetScissors({});
        _raster.BeginLayer();
        FillRuns(triangles);
        still.rect = _raster.CopyLayer(still.pixels);
        _raster.DiscardLayer();
        // Put back before the blend, so the saved picture reaches only the areas that are being
        // redrawn.
        _raster.SetScissors(scissors);
        still.held = true;
    }
    _raster.BlendPixels(still.rect, still.pixels);
    return true;
}

// Draws indexed triangles from _vertices, gathering neighbours of one flat colour into a single
// fill. Triangles coloured red, red, blue, red become three fills: the order is kept, since later
// triangles may lie over earlier ones.
void SceneRenderer::FillRuns(std::span<const int> indices) {
    const int n = static_cast<int>(_vertices.size());
    _run.clear();
    std::uint32_t runColor = 0;
    auto flush = [&] {
        if (!_run.empty()) _raster.FillTriangles(_vertices, _run, runColor);
        _run.clear();
    };
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // A triangle that names a vertex outside the list is left out. The loop's condition
        // likewise ignores one or two indices left over at the end.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        const std::uint32_t ca = _vertices[static_cast<size_t>(a)].color;
        // Corners of different colours need blending across the triangle, which the flat fill
        // cannot do. What was gathered so far is drawn first to keep the order.
        if (ca != _vertices[static_cast<size_t>(b)].color || ca != _vertices[static_cast<size_t>(c)].color) {
            flush();
            _raster.DrawTriangles(_vertices, indices.subspan(t, 3));
            continue;
        }
        // On the first triangle the run is still empty, so this flush does nothing and the
        // starting value of runColor does not matter.
        if (ca != runColor) flush();
        runColor = ca;
        _run.insert(_run.end(), {a, b, c});
    }
    flush();
}

// Draws every particle as a square picture or, without one, as a round dot, both facing the target
// whatever the object's rotation. Positions go straight to Project with no transform of the
// renderer applied. The whole system counts as one drawing.
void SceneRenderer::DrawParticles(const ParticleSystemRenderer& renderer, const View& view) {
    const auto* system = renderer.gameObject()->GetComponent<ParticleSystem>();
    if (!system) return;
    system->GetParticles(_particles);
    if (_particles.empty()) return;
    const Look look = Look::Of(renderer.sharedMaterial().get());
    const auto texture = TextureCache::Find(look.texture);
    ImageSource source;
    if (texture) source = SourceOf(*texture);
    _raster.SetShade(look.shaded ? &look.shade : nullptr);
    ++_drawn;
    for (const Particle& particle : _particles) {
        float x, y, ex, ey;
        if (!view.Project(particle.position, x, y)) continue;
        // The radius on the target comes from projecting a second point half a size away along
        // world x, so it follows the camera's zoom and distance.
        if (!view.Project(particle.position + Vector3(particle.size * 0.5f, 0.0f, 0.0f), ex, ey)) continue;
        const float radius = std::hypot(ex - x, ey - y);
        // A dot of a twentieth of a pixel or less would leave no visible mark.
        if (radius <= 0.05f) continue;
        const std::uint32_t color = look.Solid(particle.color);
        if (color == 0) continue;
        if (texture) {
            _raster.DrawImage(source, x - radius, y - radius, x + radius, y + radius, 0.0f, 0.0f, 1.0f, 1.0f, color);
            continue;
        }
        // A round dot: a fan, finer as it grows.
        const int sides = std::clamp(static_cast<int>(radius * 1.5f), 8, 48);
        // Entry 0 is the centre and the rest is the rim. A radius of 4 asks for 6 sides and gets
        // 8, a radius of 10 gets 15, and from 32 upwards the count stays at 48.
        _vertices.resize(static_cast<size_t>(sides) + 1);
        _indices.clear();
        _vertices[0] = {x, y, 0, 0, color};
        for (int i = 0; i < sides; ++i) {
            const float angle = static_cast<float>(i) * (2.0f * Mathf::PI / static_cast<float>(sides));
            _vertices[static_cast<size_t>(i) + 1] = {x + radius * std::cos(angle), y + radius * std::sin(angle), 0, 0, color};
            // The remainder closes the circle: with 8 sides the last triangle is 0, 8, 1.
            _indices.insert(_indices.end(), {0, i + 1, (i + 1) % sides + 1});
        }
        _raster.FillTriangles(_vertices, _indices, color);
    }
    _raster.SetShade(nullptr);
}

// Places a scene text by its projected origin and line height, then lays the glyphs out directly
// in target pixels. The text therefore scales with the view but stays level when its object is
// turned.
void SceneRenderer::DrawTextMesh(const TextMesh& text, const View& view) {
    Font* font = FontLibrary::ForName({});
    if (!font) return;
    const Matrix4x4 world = text.transform()->localToWorldMatrix();
    float ox, oy, ux, uy;
    const float line = text.lineHeight();
    if (!view.Project(world.MultiplyPoint3x4(Vector3::zero()), ox, oy) ||
        !view.Project(world.MultiplyPoint3x4(Vector3(0.0f, line, 0.0f)), ux, uy))
        return;
    const float pixels = std::hypot(ux - ox, uy - oy);  // a line's height on the target
    // Glyph bitmaps exist in whole pixel sizes, so the projected height is rounded and held
    // between 1 and the font's largest size. The layout below uses the rounded size, which keeps
    // the glyphs and their spacing in step.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(pixels)), 1, Font::MaxPixelSize);
    const auto* renderer = text.gameObject()->GetComponent<MeshRenderer>();
    const Look look = Look::Of(renderer ? renderer->sharedMaterial().get() : nullptr);
    const std::uint32_t color = look.Solid(text.color());
    if (color == 0) return;
    const float size = static_cast<float>(pixelSize);
    // Lines of characters with their rich-text colours and styles, centred on the object, the
    // block centred too.
    const Color32 plain(text.color());
    std::vector<std::vector<ui::RichCharacter>>& lines = _lines;
    // Starts with one empty line, so there is always a last line to add to, and every newline
    // opens another. Blank lines take up height like any other.
    lines.assign(1, {});
    for (const ui::RichCharacter& c : ui::TextGenerator::ReadRichText(text.text(), text.color(), size, ui::FontStyle::Normal)) {
        if (c.character == U'\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    auto colorOf = [&](const ui::RichCharacter& c) {
        // Characters without a colour of their own use the colour already worked out; only those
        // changed by a rich-text tag go through the material again.
        const bool same = c.color.r == plain.r && c.color.g == plain.g && c.color.b == plain.b && c.color.a == plain.a;
        return same ? color : look.Solid(c.color, Color(1.0f, 1.0f, 1.0f, 1.0f));
    };
    const float ascent = font->Ascent(size), descent = font->Descent(size);
    const float blockHeight = size * static_cast<float>(lines.size());
    ++_drawn;
    for (size_t row = 0; row < lines.size(); ++row) {
        float width = 0;
        for (const ui::RichCharacter& c : lines[row]) width += font->Advance(c.character, size, c.style);
        // The start of the line is rounded to a whole pixel after centring, so a line of odd width
        // does not begin half-way between two.
        float pen = std::round(ox - width * 0.5f);
        // Y grows upwards. Two lines of size 20 around oy = 100 make a block of 40, so the first
        // line's top is at 120 and the second's at 100.
        const float top = oy + blockHeight * 0.5f - size * static_cast<float>(row);
        // The space left over in a line is split evenly above and below the letters. For a top of
        // 120, size 20, ascent 14 and descent 4 the spare is 2, and the baseline is at 120 - 1 -
        // 14 = 105.
        const float baseline = std::round(top - (size - (ascent + descent)) * 0.5f - ascent);
        for (const ui::RichCharacter& c : lines[row]) {
            const GlyphBitmap& bitmap = font->Glyph(c.character, pixelSize, c.style);
            const std::uint32_t drawn = colorOf(c);
            if (bitmap.coverage && drawn != 0) {
                // A glyph has coverage and no pixels, so its colour comes from the draw call.
                // Characters without a bitmap, such as spaces, skip this and still move the pen.
                const ImageSource glyph{nullptr, bitmap.coverage, bitmap.width, bitmap.height, bitmap.stride};
                const float x0 = pen + static_cast<float>(bitmap.left), y0 = baseline + static_cast<float>(bitmap.bottom);
                _raster.DrawImage(glyph, x0, y0, x0 + static_cast<float>(bitmap.width), y0 + static_cast<float>(bitmap.height), 0.0f, 0.0f,
                                  1.0f, 1.0f, drawn);
            }
            pen += font->Advance(c.character, size, c.style);
        }
    }
}

// Prepares what a canvas inherits from above it and hands over to Walk, which handles the canvas
// object itself and everything below.
void SceneRenderer::DrawCanvas(ui::Canvas& canvas, const View& view) {
    Transform* parent = canvas.transform()->parent();
    // The canvas's own transform is not included, because Walk multiplies it in; the parent's
    // matrix is the right start.
    const Matrix4x4 parentWorld = parent ? parent->localToWorldMatrix() : Matrix4x4::identity();
    // A nested canvas takes the alpha of the groups above it.
    float alpha = 1.0f;
    for (const Transform* t = parent; t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<ui::CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha();
        // A group that ignores its parents ends the climb after its own alpha is counted. Half and
        // half above a canvas give 0.25, but if the nearer one ignores parents the result is 0.5.
        if (group->ignoreParentGroups()) break;
    }
    // True tells Walk that this canvas is the one being drawn, so overrideSorting does not turn it
    // away. A coverage of -1 means that no mask applies yet.
    Walk(canvas.gameObject(), parentWorld, alpha, view.clip, view, true, -1);
}

// Narrows the clip to the upright box around a projected rect, so for a turned rect it is wider
// than the rect itself. When a corner cannot be projected it answers false and leaves the clip
// alone.
bool SceneRenderer::ClipOf(const Matrix4x4& world, const Rect& local, const View& view, PixelRect& clip) const {
    float xMin = Mathf::Infinity, yMin = Mathf::Infinity, xMax = Mathf::NegativeInfinity, yMax = Mathf::NegativeInfinity;
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f},
                                {local.xMax(), local.yMin(), 0.0f},
                                {local.xMax(), local.yMax(), 0.0f},
                                {local.xMin(), local.yMax(), 0.0f}};
    for (const Vector3& corner : corners) {
        float x, y;
        if (!view.Project(world.MultiplyPoint3x4(corner), x, y)) return false;
        xMin = std::min(xMin, x), yMin = std::min(yMin, y), xMax = std::max(xMax, x), yMax = std::max(yMax, y);
    }
    // The pixels whose centres lie inside.
    const PixelRect mask{static_cast<int>(std::ceil(xMin - 0.5f)), static_cast<int>(std::ceil(yMin - 0.5f)),
                         static_cast<int>(std::ceil(xMax - 0.5f)), static_cast<int>(std::ceil(yMax - 0.5f))};
    // An edge at 10.6 starts at pixel 11, as the centre of pixel 10 is at 10.5. A right edge at
    // 20.4 gives an exclusive end of 20, so pixel 19 is the last one in.
    clip = clip.Intersect(mask);
    return true;
}

// Tells Walk whether a mask needs its graphic rendered as a shape. False is the cheap case: a
// straight box without a picture, where the rectangular clip made by ClipOf does the whole job.
bool SceneRenderer::IsShaped(ui::Graphic& graphic, const Matrix4x4& world, const View& view) {
    float ox, oy, xx, xy, yx, yy;
    if (!view.Project(world.MultiplyPoint3x4(Vector3::zero()), ox, oy) || !view.Project(world.MultiplyPoint3x4(Vector3::right()), xx, xy) ||
        !view.Project(world.MultiplyPoint3x4(Vector3::up()), yx, yy))
        return true;
    // The projected right axis must keep the origin's y, and the up axis its x.
    if (!(Near(xy, oy) && Near(yx, ox))) return true;  // turned on screen: its rect is no longer a box
    if (auto* image = dynamic_cast<ui::Image*>(&graphic)) {
        if (image->type() != ui::Image::Type::Simple && image->type() != ui::Image::Type::Sliced) return true;
        // A picture may have transparent parts, so only an image with no picture to be found is a
        // plain box.
        return !image->activeSprite().empty() && TextureCache::Find(image->activeSprite()) != nullptr;
    }
    if (auto* raw = dynamic_cast<ui::RawImage*>(&graphic)) return !raw->texture().empty() && TextureCache::Find(raw->texture()) != nullptr;
    return true;
}

// Draws an object and then its children, so children and later siblings lie on top. Alpha, clip
// and matrix are passed by value and narrow on the way down without affecting siblings. The
// coverage argument is an index into _uiMasks, with one entry per level of nested masks.
void SceneRenderer::Walk(GameObject* go, const Matrix4x4& parentWorld, float alpha, PixelRect clip, const View& view,
                         bool top, int coverage) {
    if (!go->activeInHierarchy()) return;
    Transform* t = go->transform();
    const Matrix4x4 world = parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    auto* rect = RectTransform::Cast(t);
    ui::Graphic* graphic = nullptr;
    ui::Mask* mask = nullptr;
    ui::RectMask2D* rectMask = nullptr;
    if (rect) {
        for (Component* component : rect->uiComponents()) {
            auto* behaviour = static_cast<ui::UIBehaviour*>(component);
            if (!behaviour->enabled()) continue;
            switch (behaviour->uiKind()) {
                case UIKind::Canvas:
                    // Such a canvas was collected as an item of its own and is drawn in its own
                    // place in the order, so the walk leaves out its whole subtree.
                    if (!top && static_cast<ui::Canvas*>(behaviour)->overrideSorting()) return;  // drawn on its own
                    break;
                case UIKind::CanvasGroup: {
                    auto* group = static_cast<ui::CanvasGroup*>(behaviour);
                    // This also changes the alpha of the object's own graphic, since drawing
                    // starts after the loop over the components.
                    alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
                    break;
                }
                case UIKind::Graphic:
                case UIKind::MaskableGraphic:
                    // The first enabled graphic found on the object is the one drawn and the one
                    // that shapes a mask.
                    if (!graphic) graphic = static_cast<ui::Graphic*>(behaviour);
                    break;
                case UIKind::Mask:
                    if (static_cast<ui::Mask*>(behaviour)->MaskEnabled()) mask = static_cast<ui::Mask*>(behaviour);
                    break;
                case UIKind::RectMask: rectMask = static_cast<ui::RectMask2D*>(behaviour); break;
                default: break;
            }
        }
    }
    int childCoverage = coverage;
    if (mask && graphic && alpha > 0.0f && !clip.empty() && IsShaped(*graphic, world, view)) {
        // The mask's shape: every pixel its graphic draws, at whatever alpha, within the masks above.
        const int depth = coverage + 1;
        // A level is used again by the next sibling mask. That works because the children of the
        // earlier one have been drawn completely before the walk comes back to this level.
        if (static_cast<int>(_uiMasks.size()) <= depth) _uiMasks.resize(static_cast<std::size_t>(depth) + 1);
        _raster.SetClip(clip);
        _raster.BeginLayer();
        // Drawn at full alpha, so a faded group above does not thin out the mask's shape.
        DrawGraphic(*graphic, world, 1.0f, view);
        _raster.ReadLayerCoverage(_uiMasks[static_cast<std::size_t>(depth)], 0);
        _raster.DiscardLayer();
        if (coverage >= 0) {
            // A mask within a mask shows only where both do. The result is built in _uiSpare and
            // swapped in, so both buffers are kept for later use.
            _uiSpare.SetIntersection(_uiMasks[static_cast<std::size_t>(depth)], _uiMasks[static_cast<std::size_t>(coverage)]);
            std::swap(_uiSpare, _uiMasks[static_cast<std::size_t>(depth)]);
        }
        childCoverage = depth;
    }
    // A mask that hides its graphic still limits its children, because the shape was taken above.
    // The graphic itself is drawn under the masks above it, not under its own.
    if (graphic && alpha > 0.0f && !(mask && !mask->showMaskGraphic())) {
        const auto* maskable = graphic->uiKind() == UIKind::MaskableGraphic ? static_cast<ui::MaskableGraphic*>(graphic) : nullptr;
        if (!(maskable && maskable->culled()) && !clip.empty()) {
            if (coverage < 0) {
                _raster.SetClip(clip);
                BeginOwner(go);
                DrawGraphic(*graphic, world, alpha, view);
                EndOwner();
            } else if (const CoverageMask& shape = _uiMasks[static_cast<std::size_t>(coverage)]; !shape.empty()) {
                // The shape's box narrows the clip, so the layer is not filled with pixels that
                // the mask would remove anyway.
                const PixelRect inside = clip.Intersect(shape.rect());
                if (!inside.empty()) {
                    _raster.SetClip(inside);
                    BeginOwner(go);
                    _raster.BeginLayer();
                    DrawGraphic(*graphic, world, alpha, view);
                    _raster.EndLayer(&shape, Rasterizer::MaskMode::Inside);
                    EndOwner();
                }
            }
        }
    }
    // The clip is narrowed only now, after the object's own graphic is drawn, so it limits the
    // children alone. If the rect cannot be projected the whole subtree below is left out.
    if (mask && rect && !ClipOf(world, rect->rect(), view, clip)) return;
    if (rectMask && !ClipOf(world, rectMask->canvasRect(), view, clip)) return;
    if (clip.empty() || alpha <= 0.0f) return;
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), world, alpha, clip, view, false, childCoverage);
}

// Draws one UI graphic with the layout its own class produced. Text, vector images and special
// image layouts go to their own methods, and what remains is a quad or a mesh of triangles. The
// caller has set the clip and, under a mask, opened the layer.
void SceneRenderer::DrawGraphic(ui::Graphic& graphic, const Matrix4x4& world, float alpha, const View& view) {
    const auto& vertices = graphic.vertices();
    const auto& indices = graphic.indices();
    if (vertices.empty()) return;
    Color multiplier = graphic.canvasRendererColor();
    multiplier.a *= alpha;
    if (multiplier.a <= 0.0f) return;
    if (auto* text = dynamic_cast<ui::Text*>(&graphic)) {
        DrawText(*text, world, multiplier, view);
        return;
    }
    if (dynamic_cast<vector::VectorImage*>(&graphic)) {
        _vertices.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            RasterVertex& v = _vertices[i];
            if (!view.Project(world.MultiplyPoint3x4(vertices[i].position), v.x, v.y)) return;
            v.color = PackColor(vertices[i].color, multiplier);
        }
        ++_drawn;
        FillRuns(indices);
        return;
    }
    const ImageSource* source = nullptr;
    ImageSource picture;
    // Declared out here so that the pixels the source points at stay alive until the draw calls at
    // the end.
    std::shared_ptr<Texture2D> texture;
    if (auto* image = dynamic_cast<ui::Image*>(&graphic)) {
        texture = PictureFor(image->activeSprite(), *graphic.gameObject());
        const bool radial = image->type() == ui::Image::Type::Filled && image->fillMethod() != ui::Image::FillMethod::Horizontal &&
                            image->fillMethod() != ui::Image::FillMethod::Vertical;
        // Four vertices mean the mesh is only the plain rect, so borders, tiles or the wedge are
        // worked out here on the target's side. A mesh with any other count is drawn as it was
        // given.
        if (vertices.size() == 4 && (image->type() == ui::Image::Type::Sliced || image->type() == ui::Image::Type::Tiled || radial)) {
            const std::uint32_t tint = PackColor(vertices[0].color, multiplier);
            if (radial) DrawRadial(*image, world, tint, view);
            else if (image->type() == ui::Image::Type::Tiled) DrawTiled(*image, world, tint, view);
            else DrawSliced(*image, world, tint, view);
            return;
        }
    } else if (auto* raw = dynamic_cast<ui::RawImage*>(&graphic)) {
        texture = PictureFor(raw->texture(), *graphic.gameObject());
    }
    if (texture) {
        picture = SourceOf(*texture);
        source = &picture;
    }
    // The common case, one quad (top-left, top-right, bottom-right, bottom-left).
    if (vertices.size() == 4 && vertices[0].color == vertices[2].color && vertices[1].color == vertices[3].color &&
        vertices[0].color == vertices[1].color) {
        // Vertices 3 and 1 are the bottom-left and top-right corners, enough for a straight rect.
        // The test on the colours above matters because DrawQuad takes a single colour.
        const Rect local = Rect::MinMaxRect(vertices[3].position.x, vertices[3].position.y, vertices[1].position.x,
                                            vertices[1].position.y);
        const Rect uv = Rect::MinMaxRect(vertices[3].uv0.x, vertices[3].uv0.y, vertices[1].uv0.x, vertices[1].uv0.y);
        DrawQuad(world, view, local, uv, source, PackColor(vertices[0].color, multiplier));
        return;
    }
    _vertices.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        RasterVertex& v = _vertices[i];
        if (!view.Project(world.MultiplyPoint3x4(vertices[i].position), v.x, v.y)) return;
        v.u = vertices[i].uv0.x;
        v.v = vertices[i].uv0.y;
        v.color = PackColor(vertices[i].color, multiplier);
    }
    ++_drawn;
    _raster.DrawTriangles(_vertices, indices, source);
}

// Draws a picture in nine parts so that its borders keep their size while the middle stretches.
// Without a picture or a sprite entry it becomes a plain box in the tint.
void SceneRenderer::DrawSliced(ui::Image& image, const Matrix4x4& world, std::uint32_t tint, const View& view) {
    const auto texture = TextureCache::Find(image.activeSprite());
    const auto& vertices = image.vertices();
    const Rect local = Rect::MinMaxRect(vertices[3].position.x, vertices[3].position.y, vertices[1].position.x, vertices[1].position.y);
    const ui::Sprite* sprite = ui::Sprite::Lookup(image.activeSprite());
    if (!texture || !sprite) {
        DrawQuad(world, view, local, Rect(0, 0, 1, 1), nullptr, tint);
        return;
    }
    const ImageSource source = SourceOf(*texture);
    // Borders in sprite pixels, to canvas units; shrunk together where the rect is too small.
    const float ppu = std::max(1e-4f, image.pixelsPerUnit() * image.pixelsPerUnitMultiplier());
    // The border's x, y, z and w are left, bottom, right and top in picture pixels. A border of 20
    // at 2 pixels per unit is 10 units wide.
    float left = sprite->border.x / ppu, bottom = sprite->border.y / ppu;
    float right = sprite->border.z / ppu, top = sprite->border.w / ppu;
    if (left + right > local.width && left + right > 0.0f) {
        // Left 30 and right 10 in a rect 20 wide give k = 0.5, so 15 and 5: the borders meet
        // without crossing and keep their proportion.
        const float k = local.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > local.height && bottom + top > 0.0f) {
        const float k = local.height / (bottom + top);
        bottom *= k, top *= k;
    }
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const float xs[4] = {local.xMin(), local.xMin() + left, local.xMax() - right, local.xMax()};
    const float ys[4] = {local.yMin(), local.yMin() + bottom, local.yMax() - top, local.yMax()};
    // These use the full borders even when the ones on the canvas were shrunk, so a corner is
    // squeezed as a whole and not cut off.
    const float us[4] = {0.0f, sprite->border.x / tw, 1.0f - sprite->border.z / tw, 1.0f};
    const float vs[4] = {0.0f, sprite->border.y / th, 1.0f - sprite->border.w / th, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !image.fillCenter()) continue;
            // A part without width or height is left out, such as the middle when the borders fill
            // the rect, or a side whose border is zero.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            DrawQuad(world, view, Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                     Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), &source, tint);
        }
    }
}

void SceneRenderer::DrawTiled(ui::Image& image, const Matrix4x4& world, std::uint32_t tint, const View& view) {
    const auto texture = TextureCache::Find(image.activeSprite());
    const auto& vertices = image.vertices();
    const Rect local = Rect::MinMaxRect(vertices[3].position.x, vertices[3].position.y, vertices[1].position.x, vertices[1].position.y);
    if (!texture) {
        DrawQuad(world, view, local, Rect(0, 0, 1, 1), nullptr, tint);
        return;
    }
    // The picture at its own size, repeated from the bottom-left; the last row and column cut.
    const float ppu = std::max(1e-4f, image.pixelsPerUnit() * image.pixelsPerUnitMultiplier());
    const float tileW = static_cast<float>(texture->width()) / ppu, tileH = static_cast<float>(texture->height()) / ppu;
    constexpr int MaxTiles = 4096;
    // A small picture in a large rect could ask for a huge number of quads: tiles of 1 by 1 in a
    // rect of 100 by 100 would be 10000, over the limit, so a plain box is drawn. Written with a
    // negation, the size test also catches sizes that are not numbers.
    if (!(tileW > 0.0f && tileH > 0.0f) || (local.width / tileW) * (local.height / tileH) > MaxTiles) {
        DrawQuad(world, view, local, Rect(0, 0, 1, 1), nullptr, tint);
        return;
    }
    const ImageSource source = SourceOf(*texture);
    // The small margin keeps rounding in the repeated addition from adding a sliver of a row after
    // the last full one.
    for (float y = local.yMin(); y < local.yMax() - 1e-4f; y += tileH) {
        const float h = std::min(tileH, local.yMax() - y);
        for (float x = local.xMin(); x < local.xMax() - 1e-4f; x += tileW) {
            const float w = std::min(tileW, local.xMax() - x);
            // A cut tile shows the matching part of the picture and is not squeezed. A rect 250
            // wide with tiles of 100 gets two full columns and one of 50, whose uv ends at 0.5.
            DrawQuad(world, view, Rect(x, y, w, h), Rect(0.0f, 0.0f, w / tileW, h / tileH), &source, tint);
        }
    }
}

// Draws the filled part of an image as a fan of triangles around a point on the rect. It first
// picks that point and the starting angle, then gathers the points where the sweep meets the
// rect's edge, and last builds the fan from them.
void SceneRenderer::DrawRadial(ui::Image& image, const Matrix4x4& world, std::uint32_t tint, const View& view) {
    const auto& vertices = image.vertices();
    const Rect local = Rect::MinMaxRect(vertices[3].position.x, vertices[3].position.y, vertices[1].position.x, vertices[1].position.y);
    // The width and height divide the uvs below, so an empty rect must leave here.
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    const float amount = image.fillAmount();
    const bool clockwise = image.fillClockwise();
    // Keeps the index within the tables of four below, whatever number the image holds.
    const int origin = image.fillOrigin() & 3;
    // Where the wedge's point is and the direction its sweep starts from (degrees,
    // counter-clockwise from +x), by fill method and origin.
    Vector2 centre = local.center();
    float start = 0.0f, sweep = 360.0f;
    switch (image.fillMethod()) {
        case ui::Image::FillMethod::Radial90: {
            const Vector2 corners[4] = {{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()},
                                        {local.xMax(), local.yMax()}, {local.xMax(), local.yMin()}};
            centre = corners[origin];
            const float firsts[4] = {90.0f, 0.0f, 270.0f, 180.0f};  // clockwise: from the edge after the corner
            // For the bottom-left corner a clockwise fill starts at 90, straight up, and turns
            // towards 0. A fill the other way covers the same quarter from its other end, so it
            // starts at 0.
            start = clockwise ? firsts[origin] : firsts[origin] - 90.0f;
            sweep = 90.0f;
            break;
        }
        case ui::Image::FillMethod::Radial180: {
            const Vector2 edges[4] = {{local.center().x, local.yMin()}, {local.xMin(), local.center().y},
                                      {local.center().x, local.yMax()}, {local.xMax(), local.center().y}};
            centre = edges[origin];
            const float firsts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
            // From the middle of the bottom edge a clockwise fill starts at 180, to the left, and
            // passes over the top to 0; the other direction starts at 0.
            start = clockwise ? firsts[origin] : firsts[origin] - 180.0f;
            sweep = 180.0f;
            break;
        }
        default: {
            const float firsts[4] = {270.0f, 180.0f, 90.0f, 0.0f};  // bottom, right, top, left
            start = firsts[origin];
            sweep = 360.0f;
            break;
        }
    }
    // Angles grow counter-clockwise, so a clockwise fill is negative. A quarter of a full turn
    // clockwise is -90.
    const float signedSweep = (clockwise ? -1.0f : 1.0f) * sweep * amount;
    // The point where a ray from the centre at `degrees` leaves the rect.
    auto exit = [&](float degrees) {
        const float rad = degrees * Mathf::Deg2Rad;
        const float dx = std::cos(rad), dy = std::sin(rad);
        float t = Mathf::Infinity;
        // The nearest edge in the ray's direction ends it. The thresholds matter at straight
        // angles: at 90 degrees the cosine is a tiny remainder, not zero, and from a centre on the
        // left edge it could make the distance 0 and lose the upward ray.
        if (dx > 1e-6f) t = std::min(t, (local.xMax() - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (local.xMin() - centre.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (local.yMax() - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (local.yMin() - centre.y) / dy);
        if (!(t < Mathf::Infinity)) t = 0.0f;
        return Vector2(centre.x + dx * t, centre.y + dy * t);
    };
    // A fan from the centre along the rect's edge: the start, every corner passed, the end.
    Vector2 points[8];
    int count = 0;
    points[count++] = exit(start);
    const Vector2 corners[4] = {{local.xMax(), local.yMax()}, {local.xMin(), local.yMax()},
                                {local.xMin(), local.yMin()}, {local.xMax(), local.yMin()}};
    float cornerAngles[4];
    for (int i = 0; i < 4; ++i) cornerAngles[i] = std::atan2(corners[i].y - centre.y, corners[i].x - centre.x) * Mathf::Rad2Deg;
    // Corners in the order the sweep meets them.
    for (int step = 0; step < 4 && count < 7; ++step) {
        int best = -1;
        float bestOffset = std::fabs(signedSweep);
        for (int i = 0; i < 4; ++i) {
            // In a Radial90 fill the centre is itself a corner, which has no direction from there.
            if (Vector2::Distance(corners[i], centre) < 1e-4f) continue;
            float offset = (cornerAngles[i] - start) * (clockwise ? -1.0f : 1.0f);
            // Brings the angle into 0 to 360 along the sweep. Clockwise from 90, a corner at 45
            // degrees has the offset 45, while one at 135 gives -45 and becomes 315, so it is met
            // late or not at all.
            offset = std::fmod(std::fmod(offset, 360.0f) + 360.0f, 360.0f);
            bool taken = false;
            for (int k = 1; k < count; ++k) taken = taken || Vector2::Distance(points[k], corners[i]) < 1e-4f;
            // The smallest offset still within the sweep wins. A corner exactly at the start is
            // left out, since the first point already stands there, and one at or past the end is
            // covered by the last point.
            if (!taken && offset > 1e-3f && offset < bestOffset) {
                bestOffset = offset;
                best = i;
            }
        }
        if (best < 0) break;
        points[count++] = corners[best];
    }
    // Added after the corners, because the fan joins the points in list order. A start, four
    // corners and an end make six, within the eight places.
    points[count++] = exit(start + signedSweep);
    const auto texture = TextureCache::Find(image.activeSprite());
    ImageSource source;
    if (texture) source = SourceOf(*texture);
    _vertices.resize(static_cast<size_t>(count) + 1);
    auto place = [&](RasterVertex& v, Vector2 p) {
        const bool ok = view.Project(world.MultiplyPoint3x4(Vector3(p.x, p.y, 0.0f)), v.x, v.y);
        // The uv follows the point's place in the rect, so the picture stands still while the fill
        // grows over it.
        v.u = (p.x - local.x) / local.width;
        v.v = (p.y - local.y) / local.height;
        v.color = tint;
        return ok;
    };
    if (!place(_vertices[0], centre)) return;
    for (int i = 0; i < count; ++i)
        if (!place(_vertices[static_cast<size_t>(i) + 1], points[i])) return;
    _indices.clear();
    // In a square filled a quarter clockwise from 90 degrees the points are the top middle, the
    // top-right corner and the right middle, which makes two triangles around vertex 0.
    for (int i = 1; i < count; ++i) _indices.insert(_indices.end(), {0, i, i + 1});
    ++_drawn;
    _raster.DrawTriangles(_vertices, _indices, texture ? &source : nullptr);
}

// Draws glyph bitmaps made for the target's pixel size at the places the layout chose in canvas
// units. It also gathers the box and colour of what was inked, which become the entry in
// _drawnTexts.
void SceneRenderer::DrawText(ui::Text& text, const Matrix4x4& world, const Color& multiplier, const View& view) {
    Font* font = FontLibrary::ForName(text.font());
    if (!font) return;
    const ui::FontMetrics& metrics = ui::FontMetrics::ForFont(text.font());
    const auto& vertices = text.vertices();
    const auto& glyphs = text.cachedTextGenerator().glyphs();
    // Pixels per canvas unit along the text's own axes.
    float ox, oy, xx, xy, yx, yy;
    if (!view.Project(world.MultiplyPoint3x4(Vector3::zero()), ox, oy) ||
        !view.Project(world.MultiplyPoint3x4(Vector3::right()), xx, xy) ||
        !view.Project(world.MultiplyPoint3x4(Vector3::up()), yx, yy))
        return;
    const float scale = std::hypot(yx - ox, yy - oy);
    // Upright also means not mirrored: the right axis must point right and the up axis up.
    // Mirrored or turned text is drawn as quads.
    const bool upright = Near(xy, oy) && Near(yx, ox) && xx > ox && yy > oy;
    // The glyphs' pixels, for the record of what the screen shows.
    PixelRect inked{0, 0, 0, 0};
    auto ink = [&](float x0, float y0, float x1, float y1) {
        // Rounded outwards to whole pixels and cut to the clip, so text scrolled out of view adds
        // nothing to the record.
        const PixelRect box = PixelRect{static_cast<int>(std::floor(std::min(x0, x1))), static_cast<int>(std::floor(std::min(y0, y1))),
                                        static_cast<int>(std::ceil(std::max(x0, x1))), static_cast<int>(std::ceil(std::max(y0, y1)))}
                                  .Intersect(_raster.clip());
        if (box.empty()) return;
        inked = inked.empty() ? box
                              : PixelRect{std::min(inked.x0, box.x0), std::min(inked.y0, box.y0), std::max(inked.x1, box.x1),
                                          std::max(inked.y1, box.y1)};
    };
    Color drawnIn = Color::clear();
    // Each glyph owns four vertices, of which only the first one's colour is read here. The second
    // condition ends the loop if there are fewer vertices than glyphs.
    for (size_t i = 0; i < glyphs.size() && i * 4 + 3 < vertices.size(); ++i) {
        const ui::UIGlyphInfo& glyph = glyphs[i];
        // U+FFFC is Unicode's placeholder for an embedded object and has no letter to draw.
        if (glyph.character == U'\uFFFC' || glyph.fontSize <= 0.0f) continue;
        // A glyph of size 20 at 1.5 pixels per unit is rasterised at 30. The product is rounded
        // and limited, so the bitmap may differ a little from the size wanted.
        const int pixelSize = std::clamp(static_cast<int>(std::lround(glyph.fontSize * scale)), 1, Font::MaxPixelSize);
        const GlyphBitmap& bitmap = font->Glyph(glyph.character, pixelSize, glyph.style);
        if (!bitmap.coverage) continue;
        // The pen and baseline the layout put the glyph's box at.
        const Rect box = metrics.GlyphBounds(glyph.character, glyph.fontSize, glyph.style);
        // The layout gives the glyph's box, not its pen. Taking away the box's offset within the
        // font's metrics leads back to the pen and baseline, from which the bitmap's own offsets
        // are measured.
        const float penX = glyph.rect.x - box.x, baseline = glyph.rect.y - box.y;
        // Canvas units per bitmap pixel, which undoes the rounding of the pixel size so that the
        // glyph keeps the size the layout gave it.
        const float toLocal = glyph.fontSize / static_cast<float>(pixelSize);
        const Rect local(penX + static_cast<float>(bitmap.left) * toLocal, baseline + static_cast<float>(bitmap.bottom) * toLocal,
                         static_cast<float>(bitmap.width) * toLocal, static_cast<float>(bitmap.height) * toLocal);
        const ImageSource source{nullptr, bitmap.coverage, bitmap.width, bitmap.height, bitmap.stride};
        const std::uint32_t color = PackColor(vertices[i * 4].color, multiplier);
        // The first glyph that is not fully transparent gives the colour noted for the whole text.
        if (drawnIn.a <= 0.0f) {
            constexpr float k = 1.0f / 255.0f;
            const Color32 c = vertices[i * 4].color;
            drawnIn = Color(c.r * k * multiplier.r, c.g * k * multiplier.g, c.b * k * multiplier.b, c.a * k * multiplier.a);
        }
        if (upright) {
            // On whole pixels, so the glyph is copied as rasterised.
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            view.Project(world.MultiplyPoint3x4(Vector3(local.xMin(), local.yMin(), 0.0f)), x0, y0);
            view.Project(world.MultiplyPoint3x4(Vector3(local.xMax(), local.yMax(), 0.0f)), x1, y1);
            // Within half a pixel of the bitmap's size, the box takes that exact size and a
            // whole-pixel origin. A larger difference, as when the pixel size hit its limit or the
            // axes scale differently, leaves the glyph stretched to its box.
            if (std::fabs((x1 - x0) - static_cast<float>(bitmap.width)) < 0.5f &&
                std::fabs((y1 - y0) - static_cast<float>(bitmap.height)) < 0.5f) {
                x0 = std::round(x0), y0 = std::round(y0);
                x1 = x0 + static_cast<float>(bitmap.width), y1 = y0 + static_cast<float>(bitmap.height);
            }
            ink(x0, y0, x1, y1);
            // The inked box is noted before this test, so the record of texts is complete even
            // when their drawing is switched off.
            if (!_drawTexts) continue;
            ++_drawn;
            _raster.DrawImage(source, x0, y0, x1, y1, 0.0f, 0.0f, 1.0f, 1.0f, color);
        } else {
            float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
            // A glyph with a corner behind the camera adds nothing to the record, and DrawQuad
            // refuses it for the same reason.
            if (view.Project(world.MultiplyPoint3x4(Vector3(local.xMin(), local.yMin(), 0.0f)), ax, ay) &&
                view.Project(world.MultiplyPoint3x4(Vector3(local.xMax(), local.yMin(), 0.0f)), bx, by) &&
                view.Project(world.MultiplyPoint3x4(Vector3(local.xMax(), local.yMax(), 0.0f)), cx, cy) &&
                view.Project(world.MultiplyPoint3x4(Vector3(local.xMin(), local.yMax(), 0.0f)), dx, dy))
                ink(std::min({ax, bx, cx, dx}), std::min({ay, by, cy, dy}), std::max({ax, bx, cx, dx}), std::max({ay, by, cy, dy}));
            if (!_drawTexts) continue;
            DrawQuad(world, view, local, Rect(0.0f, 0.0f, 1.0f, 1.0f), &source, color);
        }
    }
    // Only the screen's own passes record, and a text with no ink inside the clip is not listed.
    // The entry holds the text's address, not a copy of it.
    if (_recordTexts && !inked.empty()) _drawnTexts.push_back({&text, inked, drawnIn});
}

}  // namespace engine::render
