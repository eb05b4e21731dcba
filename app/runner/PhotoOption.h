#pragma once

#include <filesystem>
#include <string>

namespace TB::QL {

// The run's camera and gallery pictures. --camera-image FILE: every camera the app opens sees
// that PNG or JPEG (read before the run starts, so one that is no readable picture stops the run
// with the reason); --gallery-folder DIR: the gallery picks the first picture of that folder by
// name (without it, of the gallery's own folder in the data folder).
class PhotoOption {
public:
    // Empty when the file is a readable picture, else the reason.
    static std::string Check(const std::filesystem::path& cameraImage);
    // Installs what was given and prints it.
    static void Apply(const std::filesystem::path& cameraImage, const std::filesystem::path& galleryFolder);
};

}  // namespace TB::QL
