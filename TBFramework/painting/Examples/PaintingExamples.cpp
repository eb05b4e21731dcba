/*
 * Drives small painting scenes through per-frame updates and button handlers. PaintingDemo
 * prepares one texture copy per object in Start, and Activate later turns these into paintings, so
 * Start must run first. Menu keeps two indices, for the selected drawer and brush, and its
 * handlers look them up anew on each call, leaving alone a brush or drawer that isn't there. Its
 * MenuStatistic is registered with the target painting, notes pixel changes during draw calls, and
 * is read back through InfoText each frame.
 */
#include "TBFramework/painting/Examples/PaintingExamples.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingDrawer.h"
#include "TBFramework/painting/PaintingDrawerManager.h"
#include "TBFramework/painting/PaintingDrawerOnCall.h"
#include "TBFramework/painting/PaintingDrawerOnDrag.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "TBFramework/painting/TextureWriter.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Painting::Examples {
namespace {

// The first cast that succeeds names the drawer, so a class derived from a listed one gets that
// one's name. A null drawer fails each cast and comes out as "PaintingDrawer".
std::string ClassNameOf(const PaintingDrawer* drawer) {
    if (dynamic_cast<const PaintingDrawerOnTouch*>(drawer)) return "PaintingDrawerOnTouch";
    if (dynamic_cast<const PaintingDrawerOnDrag*>(drawer)) return "PaintingDrawerOnDrag";
    if (dynamic_cast<const PaintingDrawerOnCall*>(drawer)) return "PaintingDrawerOnCall";
    return "PaintingDrawer";
}

}  // namespace

void SceneLoader::LoadScene(const std::string& name) { engine::SceneManager::LoadScene(name); }

// --- BasicDemo ---

engine::Vector3 BasicDemo::PainterAngles(float realTime) {
    // Both angles stay within -20 to 20 degrees, with z swinging 2.5 times as fast as y. At time 0
    // both are 20; at 3.14 seconds y is about -20 while z is about 0.
    return {0.0f, std::cos(realTime) * 20.0f, std::cos(realTime * 2.5f) * 20.0f};
}

void BasicDemo::Update() {
    if (automaticPainter) {
        // Reset, then turned about z and about y, each frame anew.
        const engine::Vector3 angles = PainterAngles(engine::Time::realtimeSinceStartup());
        // The angles are positions of the swing, not steps, so without this reset each frame's
        // turn would pile onto the last.
        automaticPainter->SetLocalRotation(engine::Quaternion::identity());
        automaticPainter->Rotate(engine::Vector3(0, 0, 1), angles.z);
        automaticPainter->Rotate(engine::Vector3(0, 1, 0), angles.y);
    }
    // Scaled by the frame time, this is 10 degrees per second at any frame rate, a full turn in 36
    // seconds.
    if (rotate && model) model->Rotate(engine::Vector3(0, 1, 0), 10.0f * engine::Time::deltaTime());
}

// --- PaintingDemo ---

void PaintingDemo::Start() {
    engine::Application::SetTargetFrameRate(60);
    _copies.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Without a texture no copies are made, and Activate then adds no painting, since it stops
        // at the shorter of the two lists.
        if (!emptyTexture) break;
        // Each object gets pixels of its own, so strokes on one don't show on another. Copy i
        // belongs to objects[i].
        auto copy = std::make_shared<engine::Texture2D>(emptyTexture->width(), emptyTexture->height(), engine::TextureFormat::RGBA32);
        copy->SetPixels32(emptyTexture->GetPixels32());
        copy->SetName(emptyTexture->name() + " (copy " + std::to_string(i + 1) + ")");
        _copies.push_back(std::move(copy));
    }
    if (activateButton) activateButton->onClick().AddListener([this] { Activate(); });
}

void PaintingDemo::Activate() {
    for (std::size_t i = 0; i < objects.size() && i < _copies.size(); ++i) {
        engine::GameObject* object = objects[i].get();
        // Skipping objects that already have a Painting keeps a second call from adding another;
        // the index still moves on, so the pairing with the copies holds.
        if (!object || object->GetComponent<Painting>()) continue;
        // Drawers find paintings by ray casts, which need a collider to hit.
        if (!object->GetComponent<engine::MeshCollider>()) object->AddComponent<engine::MeshCollider>();
        auto* painting = object->AddComponent<Painting>();
        painting->SetInitializeOnAwake(false);
        painting->SetPaintingDrawers(drawers);
        painting->Initialize(TextureLoader::LoadNativeTexture(_copies[i]), true, PaintingTextureProperty);
        // The renderer draws its main texture: it names the painting's too, so the strokes show.
        if (auto* renderer = object->GetComponent<engine::Renderer>(); renderer && renderer->material())
            renderer->material()->SetTexture("_MainTex", painting->TextureKey());
    }
    if (activateButton) activateButton->gameObject()->SetActive(false);
}

// --- Menu ---

void MenuStatistic::RecordPixel(engine::Color32 before, engine::Color32, int, int) { _before = before; }

// Relies on RecordPixel having just stored the same pixel's old value. A channel going from 100 to
// 101 is ignored, 100 to 102 counts; once set, the flag stays until StartDrawCall clears it.
void MenuStatistic::UpdatePixel(engine::Color32 pixel) {
    const auto differs = [](std::uint8_t a, std::uint8_t b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)) > 1; };
    if (differs(pixel.r, _before.r) || differs(pixel.g, _before.g) || differs(pixel.b, _before.b) || differs(pixel.a, _before.a))
        drawingNewPixels = true;
}

// An index out of range, such as 0 with an empty list, gives null, so callers must test the
// result.
PaintingDrawer* Menu::SelectedDrawer() const {
    return _drawer >= 0 && static_cast<std::size_t>(_drawer) < paintingDrawers.size() ? paintingDrawers[static_cast<std::size_t>(_drawer)].get()
                                                                                       : nullptr;
}

PaintProperties* Menu::SelectedBrush() const {
    return _brush >= 0 && static_cast<std::size_t>(_brush) < brushes.size() ? brushes[static_cast<std::size_t>(_brush)].get() : nullptr;
}

bool Menu::DrawerOnPainting() const {
    const PaintingDrawer* drawer = SelectedDrawer();
    return drawer && target && target->DrawerIndex(drawer) >= 0;
}

// The newly chosen drawer keeps its own brush until SelectBrush runs. The label is refreshed
// because it describes the selected drawer.
void Menu::SelectDrawer(int index) {
    _drawer = index;
    Refresh();
}

void Menu::SelectBrush(int index) {
    _brush = index;
    // A bad index still changes _brush, but the drawer then keeps the brush it had.
    if (auto* drawer = SelectedDrawer(); drawer && SelectedBrush()) drawer->SetPaintProperties(SelectedBrush());
    Refresh();
}

void Menu::SelectDrawingType(DrawingType type) {
    if (auto* brush = SelectedBrush()) brush->SetDrawingType(type);
}

void Menu::SelectColour(int index) {
    auto* brush = SelectedBrush();
    if (!brush) return;
    if (index < 0 || static_cast<std::size_t>(index) >= colours.size()) {
        // With no colour passed, the brush keeps its stored colour and merely stops using it.
        brush->SetCustomColor(false);
        return;
    }
    brush->SetCustomColor(true, colours[static_cast<std::size_t>(index)]);
}

void Menu::ToggleDrawLine() {
    if (auto* brush = SelectedBrush()) brush->SetDrawLine(!brush->DrawLine());
}

void Menu::ToggleAlphaBlend() {
    if (auto* brush = SelectedBrush()) brush->SetAlphaBlend(!brush->AlphaBlend());
}

void Menu::ToggleDrawOnEmpty() {
    if (auto* brush = SelectedBrush()) brush->SetDrawOnEmpty(!brush->DrawOnEmpty());
}

void Menu::ToggleDrawerOnPainting() {
    PaintingDrawer* drawer = SelectedDrawer();
    if (!drawer || !target) return;
    auto& list = target->PaintingDrawers();
    if (DrawerOnPainting()) {
        // Removes each entry for this drawer, so duplicates go too and the next toggle adds it
        // once.
        std::erase_if(list, [drawer](const auto& entry) { return entry.get() == drawer; });
    } else {
        list.emplace_back(drawer);
    }
    Refresh();
}

std::string Menu::InfoText() const {
    std::string text;
    // Gives one line per locked id, such as "3 (PaintingDrawerOnTouch)".
    for (const auto& [id, drawer] : PaintingDrawerManager::LockedIds()) {
        text += std::to_string(id) + " (" + ClassNameOf(drawer) + ")\n";
    }
    return text + "Drawing new pixels on texture : " + (_statistic.drawingNewPixels ? "True" : "False");
}

void Menu::Refresh() {
    if (drawerLabel) drawerLabel->SetText(DrawerOnPainting() ? "ON" : "OFF");
}

void Menu::Start() {
    if (target) {
        // The painting is handed the address of a member, so OnDestroy has to unregister it before
        // this object goes; _registered records that there is something to undo.
        target->RegisterStatistic(&_statistic);
        _registered = true;
    }
    Refresh();
}

void Menu::Update() {
    if (info) info->SetText(InfoText());
}

void Menu::OnDestroy() {
    if (_registered && target) target->UnregisterStatistic(&_statistic);
}

// --- FramesPerSecond ---

std::string FramesPerSecond::Format(float fps, int decimals) {
    // Decimals are held to 0 to 10, so -1 prints none.
    return fmt::format("{:.{}f}FPS", fps, std::clamp(decimals, 0, 10));
}

engine::Color FramesPerSecond::ColourOf(float fps) {
    if (fps >= 30.0f) return engine::Color::green();
    if (fps > 10.0f) return engine::Color::red();
    return engine::Color::yellow();
}

void FramesPerSecond::Start() { engine::Application::SetTargetFrameRate(60); }

void FramesPerSecond::Update() {
    const float delta = engine::Time::unscaledDeltaTime();
    _left -= delta;
    // The test avoids dividing by zero; such a frame still counts in _frames and so lowers the
    // mean.
    if (delta > 0.0f) _accumulated += 1.0f / delta;
    ++_frames;
    if (_left > 0.0f) return;
    _fps = _frames > 0 ? _accumulated / static_cast<float>(_frames) : 0.0f;
    // A whole new interval starts here; time run over the last one isn't carried along.
    _left = Interval;
    _accumulated = 0.0f;
    _frames = 0;
    if (label) {
        label->SetText(Format(_fps));
        label->SetColor(ColourOf(_fps));
    }
}

}  // namespace TB::Painting::Examples
