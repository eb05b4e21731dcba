/*
 * Clones a trail's renderer settings, emitting flag and fade time; the clone's clear count starts
 * at zero.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Component* TrailRenderer::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<TrailRenderer>();
    CopyRendererTo(*clone);
    clone->_emitting = _emitting;
    clone->_time = _time;
    return clone;
}

}  // namespace engine
