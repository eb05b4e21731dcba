#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace engine {
class ObjectTree;
}

namespace engine::vector {
class SvgReadAhead;
}

namespace TB::QL::Lesson {

// The pictures of a prefab about to be built (a lesson's sector, a challenge's question board),
// read on the worker pool in the frames before, so the frame that builds it takes them finished.
// Only content already on disk is read ahead (what is still to download goes through its
// download as before), and only through the addressable downloader; anything that stands in the
// way leaves `pictures` empty and the prefab builds exactly as without it. The prefab stays
// loaded while a copy of this lives, so the build does not read the file again (what is built
// from it holds its own reference). Main thread only.
struct PrefabPicturesAhead {
    // How long a build waits for its pictures: past this the rest are read as they wake.
    static constexpr int MaxFrames = 60;

    std::shared_ptr<engine::vector::SvgReadAhead> pictures;

    static engine::Task<PrefabPicturesAhead> Start(std::string address);
    // Start, then waits a frame at a time until the pictures are read or MaxFrames have passed.
    static engine::Routine ReadAhead(std::string address, PrefabPicturesAhead& into);
    // Queues the documents of every SvgPicture in the tree that carries its own; none without any.
    static std::shared_ptr<engine::vector::SvgReadAhead> QueuePictures(const engine::ObjectTree& tree);

private:
    std::shared_ptr<void> _prefabHeld;  // the last copy gone, the prefab's reference is given back
};

}  // namespace TB::QL::Lesson
