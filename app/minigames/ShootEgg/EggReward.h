#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"

// A surprise look drawn at random: the renderer's object is hidden and a half-size copy showing
// one of `facades` (pictures by resource path) takes its place.
class EggReward : public engine::Behaviour {
public:
    std::vector<engine::AssetRef> facades;
    engine::Ref<engine::vector::VectorRenderer> svgRender;

    // The shown copy; none without a renderer.
    engine::GameObject* GenerateReward();

private:
    ENGINE_FIELDS(facades, svgRender)
};
