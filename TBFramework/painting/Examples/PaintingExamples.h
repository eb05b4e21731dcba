#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/painting/IModifyTextureStatistic.h"
#include "TBFramework/painting/PaintProperties.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Texture2D;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::Painting {
class Painting;
class PaintingDrawer;
}  // namespace TB::Painting

// The painting module's example scenes: what each drawer, brush and option does, tried by hand.
// Nothing in the product loads them. Main thread only.
namespace TB::Painting::Examples {

// Loads a scene by name, for the examples' buttons.
struct SceneLoader {
    static void LoadScene(const std::string& name);
};

// Swings an automatic painter from side to side and turns a model while its toggle is on.
class BasicDemo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> automaticPainter;
    engine::Ref<engine::Transform> model;
    bool rotate = true;

    // The painter's angles (y, z) at a real time, in degrees.
    static engine::Vector3 PainterAngles(float realTime);

protected:
    void Update() override;
};

// Gives each listed object a painting over a copy of an empty texture, when its button is pressed.
class PaintingDemo : public engine::Behaviour {
public:
    static constexpr const char* PaintingTextureProperty = "_PaintingTex";
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::shared_ptr<engine::Texture2D> emptyTexture;
    engine::Ref<engine::ui::Button> activateButton;
    // The drawers the new paintings take.
    std::vector<engine::Ref<PaintingDrawer>> drawers;

    void Activate();
    const std::vector<std::shared_ptr<engine::Texture2D>>& Copies() const { return _copies; }

protected:
    void Start() override;

private:
    std::vector<std::shared_ptr<engine::Texture2D>> _copies;
};

// Sees whether a draw call really changes pixels: more than 1 in any channel.
class MenuStatistic : public IModifyTextureStatistic {
public:
    bool drawingNewPixels = false;

    void RecordPixel(engine::Color32 before, engine::Color32 stamp, int x, int y) override;
    void UpdatePixel(engine::Color32 newPixel) override;
    void StartDrawCall() override { drawingNewPixels = false; }
    void FinishDrawCall() override {}

private:
    engine::Color32 _before{};
};

// The example's controls: the drawer, brush, drawing type and colour, line drawing, alpha blending
// and drawing on empty, whether the selected drawer paints on the target painting, and what is
// locked now.
class Menu : public engine::Behaviour {
public:
    engine::Ref<Painting> target;
    std::vector<engine::Ref<PaintingDrawer>> paintingDrawers;
    std::vector<engine::Ref<PaintProperties>> brushes;
    std::vector<engine::Color> colours;
    engine::Ref<engine::ui::Text> drawerLabel;  // "ON" or "OFF"
    engine::Ref<engine::ui::Text> info;

    void SelectDrawer(int index);
    void SelectBrush(int index);
    void SelectDrawingType(DrawingType type);
    // An index beyond the list switches the custom colour off.
    void SelectColour(int index);
    void ToggleDrawLine();
    void ToggleAlphaBlend();
    void ToggleDrawOnEmpty();
    // Adds or removes the selected drawer from the target painting's list.
    void ToggleDrawerOnPainting();

    PaintingDrawer* SelectedDrawer() const;
    PaintProperties* SelectedBrush() const;
    bool DrawerOnPainting() const;
    std::string InfoText() const;
    MenuStatistic& Statistic() { return _statistic; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    int _drawer = 0;
    int _brush = 0;
    MenuStatistic _statistic;
    bool _registered = false;
};

// The frames per second, averaged over half a second, in a small window at the top left: green
// from 30, red above 10, yellow otherwise.
class FramesPerSecond : public engine::Behaviour {
public:
    static constexpr float Interval = 0.5f;
    engine::Ref<engine::ui::Text> label;

    static std::string Format(float fps, int decimals = 2);
    static engine::Color ColourOf(float fps);
    float Fps() const { return _fps; }

protected:
    void Start() override;
    void Update() override;

private:
    float _accumulated = 0.0f;
    int _frames = 0;
    float _left = Interval;
    float _fps = 0.0f;
};

}  // namespace TB::Painting::Examples
