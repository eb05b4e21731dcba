/*
 * Builds lists of drawings with empty meshes, so that a test recognises a frame by its name and
 * never by its shape.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/activities/SVGFramesClip.h"
#include "engine/graphics/Mesh.h"

namespace TB::QL::Core::flipbook {

// Drawings for flip-book tests, told apart by name.
inline VectorAsset Frame(const std::string& name) { return engine::vector::VectorGraphic::FromMesh(name, engine::Mesh()); }

inline std::vector<VectorAsset> Frames(std::initializer_list<const char*> names) {
    std::vector<VectorAsset> frames;
    for (const char* name : names) frames.push_back(Frame(name));
    return frames;
}

// Names count up from zero: Frames(3) gives "0", "1" and "2". A count of zero or less gives an
// empty list.
inline std::vector<VectorAsset> Frames(int count) {
    std::vector<VectorAsset> frames;
    for (int i = 0; i < count; ++i) frames.push_back(Frame(std::to_string(i)));
    return frames;
}

// A null frame reads as "none", so no real frame should carry that name.
inline std::string NameOf(const VectorAsset& frame) { return frame ? frame->name() : "none"; }

}  // namespace TB::QL::Core::flipbook
