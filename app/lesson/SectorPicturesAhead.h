#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace engine {
class ObjectTree;
class PrefabFile;
}  // namespace engine

namespace engine::vector {
class SvgReadAhead;
}

namespace TB::QL::Lesson {

// The pictures of a sector's prefab, read on the worker pool while the cover shows, so the frame
// that builds the sector takes them finished. Only content already on disk is read ahead (a
// sector still to download goes through its download as before), and only through the
// addressable downloader; anything that stands in the way leaves `pictures` empty and the sector
// loads exactly as without it. The prefab stays loaded while a copy of this lives, so the
// build does not read the file again (the sector built from it holds its own reference). Main
// thread only.
struct SectorPicturesAhead {
    std::shared_ptr<engine::vector::SvgReadAhead> pictures;

    static engine::Task<SectorPicturesAhead> Start(std::string address);
    // Queues the documents of every SvgPicture in the tree that carries its own; none without any.
    static std::shared_ptr<engine::vector::SvgReadAhead> QueuePictures(const engine::ObjectTree& tree);

private:
    std::shared_ptr<void> _prefabHeld;  // the last copy gone, the prefab's reference is given back
};

}  // namespace TB::QL::Lesson
