#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/CoverageMask.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/TextGenerator.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystemRenderer;
class RenderTexture;
class SpriteMask;
class SpriteRenderer;
class Texture2D;
class TextMesh;
class Transform;
namespace vector {
class VectorGraphic;
class VectorRenderer;
}
namespace ui {
class Canvas;
class Graphic;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace engine::render {

// Draws what the scene holds, the way the engine orders it:
//   1. cameras by depth (lowest first), each clearing its viewport as its clear flags say;
//   2. within a camera, its renderers (sprites, meshes) and its canvases (camera canvases of
//      this camera, world-space canvases on layers it sees) by sorting layer, then order in
//      layer, then distance (farthest first), then the order they were made; a renderer inside
//      a camera canvas (an effect in a popup) is that canvas's: only its camera draws it;
//   3. after every camera, the overlay canvases (and camera canvases without a camera) by
//      sorting layer, then sorting order, then the order they were enabled;
//   4. within a canvas, graphics in hierarchy order (a parent before its children), each
//      under the alpha of the canvas groups above it and clipped by the masks above it.
// A nested canvas that overrides sorting is drawn as a canvas of its own.
//
// Renderers are sprites, meshes (vector shapes, spline meshes), vector pictures, particle
// systems and scene texts; each draws with its material (see Material for what is honoured).
// Filled shapes (meshes of one colour per triangle, vector pictures and UI vector images) are
// drawn with anti-aliased edges. Rect masks clip to their rect's screen bounds (exact while the
// UI is not rotated); a UI mask clips to its graphic's shape (the pixels it draws; a plain box
// unrotated on screen clips as a rect mask does). A renderer set to show inside or outside the
// sprite masks of its range (SpriteMask) is drawn into a layer and blended through their
// coverage, each mask's shape drawn once per camera, when first wanted. A picture that an image or a sprite names but the content lacks is drawn as
// a plain box of its colour, and named in a warning once, with the template (the nearest instance
// above it) or the scene that wants it. Drawing allocates nothing once its lists have grown to the
// scene and the glyphs are in the atlas. Main thread only.
class SceneRenderer {
public:
    // The screen into `target`: cameras that draw to a texture first (into theirs), then the
    // ones that draw to the screen, then the overlay canvases, over opaque black.
    void RenderScreen(RenderTexture& target);
    // One camera into `target` (its own target texture when it has one): its clear, its
    // renderers and canvases; overlay canvases are not part of a camera's picture.
    void RenderCamera(Camera& camera, RenderTexture& target);

    // What the last render drew, for tests and benchmarks.
    int drawnItems() const { return _drawn; }

    // With changes only, RenderScreen first records what the frame would draw and draws only
    // where that differs from the last frame it drew, leaving the rest of the target as that
    // frame left it; an unchanged frame draws nothing. The target must keep the last frame's
    // pixels between renders (a camera drawing onto it by hand makes the next one whole). The
    // picture is the one a whole render gives. Off by default; a recording of owners draws whole.
    void SetChangesOnly(bool on) {
        _changesOnly = on;
        _lastValid = false;
        _baseValid = false;
    }
    // The next render draws the whole screen.
    void ForgetLastFrame() {
        _lastValid = false;
        _baseValid = false;
    }
    // The rects of the target the last RenderScreen drew (the whole target without changes
    // only); empty when nothing changed.
    const std::vector<PixelRect>& changedAreas() const { return _changed; }
    // Whether the last RenderScreen started from the kept picture of what stood still below
    // its changes, drawing only the items above it.
    bool startedFromBase() const { return _startedFromBase; }

    // Each text the last RenderScreen laid on the screen: the pixels its glyphs cover (within
    // the masks above it) and the colour they are drawn in (its colour times its tint and the
    // alpha of the groups above it). For checks of what a person can read on a screen.
    struct DrawnText {
        const ui::Text* text = nullptr;
        PixelRect box;
        Color color;
    };
    const std::vector<DrawnText>& drawnTexts() const { return _drawnTexts; }
    // Whether texts are drawn (the default); without them a render is a picture of what lies
    // under the texts, which are still recorded in drawnTexts.
    void SetDrawTexts(bool draw) { _drawTexts = draw; }

    // Who drew each pixel of the screen last rendered while recording, for checks of what covers
    // what: per pixel (row 0 at the bottom) the index in `objects` of the last drawing that
    // changed it visibly, -1 where only a camera's clear shows. A drawing is one UI graphic or one
    // renderer, named by its object; `objects` is in drawing order, and `takenOver` counts, per
    // drawing, the pixels it took from drawings before it (a popup's dimming takes the screen
    // below it; a backdrop over a cleared screen takes nothing).
    struct Owners {
        int width = 0;
        int height = 0;
        std::vector<int> pixels;
        std::vector<const GameObject*> objects;
        std::vector<int> takenOver;
    };
    void SetRecordOwners(bool record) { _recordOwners = record; }
    const Owners& owners() const { return _owners; }

private:
    struct View;
    // Something to draw in order: a renderer or a canvas, with its sort keys.
    struct Item {
        enum class Kind : std::uint8_t { Sprite, Mesh, Vector, Particles, TextMesh, Canvas };
        Kind kind = Kind::Sprite;
        void* object = nullptr;
        int layer = 0;
        int order = 0;
        float distance = 0.0f;
        int sequence = 0;
        std::uint8_t mask = 0;  // SpriteMaskInteraction
    };
    // A sprite mask the camera sees, with its coverage once drawn.
    struct MaskSlot {
        const SpriteMask* mask = nullptr;
        bool drawn = false;
        CoverageMask coverage;
    };
    // Drawn first: lower layer, lower order, farther, made earlier.
    static bool DrawnBefore(const Item& a, const Item& b);
    static const GameObject* ObjectOf(const Item& item);

    void DrawScreen(RenderTexture& target);
    // Joins the rects into a few that do not overlap, or the whole screen when they cover most of it.
    static void MergeAreas(std::vector<PixelRect>& areas, const PixelRect& screen);
    void DrawCamera(Camera& camera, int width, int height);
    void DrawOverlay(int width, int height);
    void DrawItems(const View& view);
    void DrawItem(const Item& item, const View& view);
    // An item set to show inside or outside its range's masks: into a layer, through them.
    void DrawMasked(const Item& item, const View& view);
    void DrawMaskShape(MaskSlot& slot, const View& view);
    void DrawSprite(const SpriteRenderer& sprite, const View& view);
    void DrawMesh(const MeshRenderer& renderer, const View& view);
    void DrawVector(const vector::VectorRenderer& renderer, const View& view);
    void DrawParticles(const ParticleSystemRenderer& renderer, const View& view);
    void DrawTextMesh(const TextMesh& text, const View& view);
    // The triangles over `_vertices` (projected, colours packed): runs of one colour filled with
    // anti-aliased edges, a triangle of mixed colours shaded across.
    void FillRuns(std::span<const int> indices);
    void DrawCanvas(ui::Canvas& canvas, const View& view);
    // One drawing of the owners' record: what changed between the two is the object's.
    void BeginOwner(const GameObject* object);
    void EndOwner();
    // A camera's clear: its pixels belong to no drawing.
    void ClearOwners(const PixelRect& clip);
    // `coverage`: the index in _uiMasks of the UI masks' shape above, -1 for none.
    void Walk(GameObject* go, const Matrix4x4& parentWorld, float alpha, PixelRect clip, const View& view, bool top, int coverage);
    // Whether a mask's graphic needs its shape drawn, being more than a plain box upright on screen.
    bool IsShaped(ui::Graphic& graphic, const Matrix4x4& world, const View& view);
    void DrawGraphic(ui::Graphic& graphic, const Matrix4x4& world, float alpha, const View& view);
    void DrawSliced(ui::Image& image, const Matrix4x4& world, std::uint32_t tint, const View& view);
    void DrawTiled(ui::Image& image, const Matrix4x4& world, std::uint32_t tint, const View& view);
    void DrawRadial(ui::Image& image, const Matrix4x4& world, std::uint32_t tint, const View& view);
    void DrawText(ui::Text& text, const Matrix4x4& world, const Color& multiplier, const View& view);
    // A local rect with its texture part, drawn axis-aligned when it stays so on the target.
    void DrawQuad(const Matrix4x4& world, const View& view, const Rect& local, const Rect& uv, const ImageSource* source,
                  std::uint32_t color);
    bool ClipOf(const Matrix4x4& world, const Rect& local, const View& view, PixelRect& clip) const;
    // The content's picture of that name, or none (named in a warning once, with who wants it).
    std::shared_ptr<Texture2D> PictureFor(const std::string& name, const GameObject& user);

    // Per transform, the nearest root canvas at or above it (null for none), looked up once a
    // render: walking each renderer's parents for their components cost a third of a frame.
    // Open addressing over kept room, so a render allocates nothing once it has grown.
    struct CanvasAbove {
        const Transform* key = nullptr;
        ui::Canvas* canvas = nullptr;
    };
    std::vector<CanvasAbove> _canvasAbove;
    std::size_t _canvasAboveCount = 0;
    void ForgetCanvasesAbove();
    ui::Canvas* RootCanvasAt(const Transform* transform);
    // The objects that hold a scene text, sorted.
    std::vector<const GameObject*> _textObjects;

    Rasterizer _raster;
    std::vector<Item> _items;
    std::vector<RasterVertex> _vertices;
    // A vector drawing that stands still is drawn once into pixels and blended from them after:
    // filling its outlines again each frame is most of a frame's cost. Keyed by the renderer; an
    // entry holds what it was drawn from (every projected vertex, the triangles, the clip and
    // the target), so any change draws it again.
    struct StillVector {
        std::vector<RasterVertex> vertices;
        std::vector<int> triangles;
        PixelRect clip;
        const void* target = nullptr;
        int lastFrame = 0;
        bool held = false;  // the pixels below are what it draws
        PixelRect rect;
        std::vector<std::uint32_t> pixels;
    };
    std::unordered_map<const void*, StillVector> _stillVectors;
    // A vector drawing's projected vertices, kept while what they are made from (the picture,
    // its place, the view, the colours) stays: both passes of a frame, and the frames it stands
    // still, read them instead of working each vertex out again. Its number changes whenever
    // they are made again, so the recording notes the number alone.
    struct ProjectedVector {
        std::shared_ptr<const vector::VectorGraphic> graphic;
        Matrix4x4 world;
        const Camera* camera = nullptr;
        Matrix4x4 worldToCamera;
        float view[13] = {};
        float colour[8] = {};
        bool shaded = false;
        PixelShade shade;
        bool drawable = false;  // every vertex lies before the camera
        std::vector<RasterVertex> vertices;
        PixelRect box;          // the pixels they may cover
        std::uint64_t number = 0;
        int lastFrame = 0;
    };
    std::unordered_map<const void*, ProjectedVector> _projectedVectors;
    std::uint64_t _projections = 0;
    int _frame = 0;
    bool DrawStillVector(const void* key, std::span<const int> triangles, const PixelRect& clip);
    std::vector<int> _indices;
    std::vector<int> _run;
    std::vector<Particle> _particles;
    std::vector<std::vector<ui::RichCharacter>> _lines;
    int _drawn = 0;
    int _sequence = 0;
    std::vector<DrawnText> _drawnTexts;
    bool _drawTexts = true;
    bool _recordTexts = false;  // while drawing onto the screen
    bool _recordOwners = false;
    bool _ownersOn = false;  // recording, while drawing onto the screen
    const GameObject* _owner = nullptr;
    std::vector<std::uint32_t> _shadow;  // the screen as the drawings before this one left it
    Owners _owners;
    std::set<std::string, std::less<>> _missingNamed;
    bool _changesOnly = false;
    bool _recordingPass = false;
    bool _lastValid = false;
    const std::uint32_t* _lastTarget = nullptr;
    std::pair<int, int> _lastSize;
    DrawRecording _recording;
    DrawRecording _lastRecording;
    std::vector<PixelRect> _changed;
    std::vector<PixelRect> _scissors;
    // Per item drawn in the recording pass, in its order, the pixels its ops may change.
    std::vector<PixelRect> _itemBoxes;
    std::size_t _itemIndex = 0;
    // Per item of the recording pass, the ops it recorded ([first, end)); per clear, its op.
    std::vector<std::pair<std::size_t, std::size_t>> _itemOps;
    std::vector<std::size_t> _clearOps;
    std::size_t _clearIndex = 0;
    // The screen as the frame's first _baseOps ops left it, all of whole items: a frame that
    // changes only above them (a fade or a popup over a still scene) starts from these pixels
    // and draws only the items above, instead of the whole scene again.
    std::vector<std::uint32_t> _base;
    std::size_t _baseOps = 0;
    bool _baseValid = false;
    bool _restoring = false;       // the pass starts from the base
    std::size_t _restoreOps = 0;   // the ops the pass's start holds
    bool _startedFromBase = false;
    std::size_t _snapshotOps = 0;  // the pass keeps the screen as the base at this op (0: not)
    // The op that hides the whole screen in the last recording and in the pass drawing it (0:
    // none): items wholly under it are not drawn, and their changes are not looked for.
    std::size_t _lastCover = 0;
    std::size_t _coverOps = 0;
    // Whether each item's ops lie all before `ops` or all from it on.
    bool SplitsAtItem(std::size_t ops) const;
    // The last item start at or before `head` (0 when it is too early to be worth keeping).
    std::size_t BaseAt(std::size_t head) const;
    void ClearTarget(std::uint32_t color);
    bool OutsideScissors(const PixelRect& box) const;
    // The camera's sprite masks (the first _maskCount slots; the rest keep their room), the ones
    // whose union _maskUnion holds, and the ones an item wants.
    std::vector<MaskSlot> _masks;
    int _maskCount = 0;
    std::vector<int> _maskSet;
    std::vector<int> _wantedMasks;
    std::vector<const CoverageMask*> _unionParts;
    CoverageMask _maskUnion;
    // The shapes of the UI masks above the graphic being walked, one a depth, and a spare.
    std::vector<CoverageMask> _uiMasks;
    CoverageMask _uiSpare;
};

}  // namespace engine::render
