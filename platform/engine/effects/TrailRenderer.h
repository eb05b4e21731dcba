#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

// A trail left behind a moving object (a finger's sparkles): it adds points while emitting, and
// each point fades out after `time` seconds.
class TrailRenderer : public Renderer {
public:
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds < 0 ? 0 : seconds; }
    // Takes away the points drawn so far.
    void Clear() { ++_clears; }
    int clearCount() const { return _clears; }

    Component* CloneInto(GameObject& copy) const override;

private:
    bool _emitting = true;
    float _time = 5.0f;
    int _clears = 0;
};

}  // namespace engine
