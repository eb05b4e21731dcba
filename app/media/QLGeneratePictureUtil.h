#pragma once

#include <string>

namespace engine {
class Renderer;
}

namespace TB::QL::Utils {

// Writes the picture a renderer shows to a PNG file in the data folder. Main thread only.
class QLGeneratePictureUtil {
public:
    static QLGeneratePictureUtil& Instance();

    // The renderer's main texture to <data folder>/<directoryPath>/<fileName>, the folder made
    // when missing. False, with the path in the log, when the picture cannot be written or the
    // path leaves the data folder.
    bool GeneratePictureByMesh(const engine::Renderer* renderer, const std::string& directoryPath, const std::string& fileName);
};

}  // namespace TB::QL::Utils
