#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Sequence.h"

namespace engine::vector {
class VectorRenderer;
}

namespace Quillora::Common {

// The pulsing highlight of a dragged item's UI hint: every vector renderer below the item
// (inactive ones too) draws with its own copy of the highlight material, whose strength and
// contrast swing between plain and highlighted while the hint runs. Main thread only.
class SVGDragHinter : public engine::Behaviour {
public:
    static constexpr const char* MaterialPath = "Materials/SVGHighlight";
    static constexpr float HintTime = 1.0f;
    static constexpr float HintInterval = 0.1f;
    static constexpr float HighlightStrength = 0.3f;
    static constexpr float HighlightContrast = 1.25f;

    // The first call collects the renderers and builds the endless pulse; later ones play it
    // again from its start when it is not playing.
    void StartHint();
    // The highlight material (plain: strength 0, contrast 1), registered with each world.
    static void RegisterMaterial();
    // Pauses the pulse and leaves every renderer plain.
    void StopHint();
    bool IsHinting() const { return _sequence.IsPlaying(); }
    int RendererCount() const { return static_cast<int>(_renderers.size()); }

protected:
    void OnDestroy() override;

private:
    void Initialize();
    void Apply(float strength, float contrast);

    std::vector<engine::Ref<engine::vector::VectorRenderer>> _renderers;
    tween::Sequence _sequence;
    int _strengthId = 0;
    int _contrastId = 0;
    float _strength = 0.0f;
    float _contrast = 1.0f;
    bool _initialized = false;
};

}  // namespace Quillora::Common
