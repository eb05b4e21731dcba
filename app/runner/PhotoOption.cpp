/*
 * Tests a camera picture by decoding it before the run, then hands the picture and the gallery
 * folder to the camera and gallery backends once those can be reached.
 */
#include "app/runner/PhotoOption.h"

#include <cstdio>
#include <memory>
#include <string>

#include "android/gallery/FolderGallery.h"
#include "engine/file/FileReader.h"
#include "engine/graphics/Texture2D.h"
#include "sdk/Backends.h"
#include "sdk/camera/ImageFileCamera.h"

namespace TB::QL {

std::string PhotoOption::Check(const std::filesystem::path& cameraImage) {
    std::string bytes;
    std::string error;
    if (!engine::FileReader::Read(cameraImage, bytes, &error)) return error;
    // The decoded texture is thrown away; only whether LoadImage succeeds matters here, and Apply
    // gives the camera the path again.
    engine::Texture2D picture;
    if (!picture.LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
        return cameraImage.string() + " is not a readable PNG or JPEG picture";
    return {};
}

void PhotoOption::Apply(const std::filesystem::path& cameraImage, const std::filesystem::path& galleryFolder) {
    if (!cameraImage.empty()) {
        auto camera = sdk::camera::ImageFileCamera::Current();
        // A file camera that is already current is reused and shown the new picture; a new one is
        // installed only when there is none.
        if (!camera) {
            camera = std::make_shared<sdk::camera::ImageFileCamera>();
            sdk::Backends::Install(camera);
        }
        if (camera->ShowFile(cameraImage)) std::fprintf(stderr, "quillora: the camera sees %s\n", cameraImage.c_str());
        // The camera picker takes the same picture.
        if (auto gallery = android::FolderGallery::Current()) gallery->SetCameraPhoto(cameraImage);
    }
    // Independent of the camera picture: either option works alone, and an empty path leaves that
    // side as it was.
    if (!galleryFolder.empty()) {
        if (auto gallery = android::FolderGallery::Current()) {
            gallery->SetPickFolder(galleryFolder);
            std::fprintf(stderr, "quillora: the gallery picks from %s\n", galleryFolder.c_str());
        }
    }
}

}  // namespace TB::QL
