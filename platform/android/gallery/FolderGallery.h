#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "android/gallery/Gallery.h"

namespace android {

// The gallery as the folder "Pictures" in the persistent data folder: each picture is copied
// there atomically and answered at once, unless a test holds the answers back. A picture saved
// under a name the gallery already holds gets the name with " (1)", " (2)", … before its
// extension; none is written over.
class FolderGallery : public Gallery {
public:
    static constexpr const char* GalleryFolderName = "Pictures";

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<FolderGallery> Current();
    static std::filesystem::path GalleryFolder();

    void SaveImage(const std::filesystem::path& sourcePath, const std::string& fileName, Done done) override;
    // Picks the first picture (.png, .jpg, .jpeg, by name) of the pick folder, the gallery's own
    // folder unless one is set; empty when it holds none.
    void PickImage(const std::string& title, const std::string& mimeType, Picked picked) override;

    // The photo the camera takes: the camera photo's file (the runner's camera picture); empty
    // without one.
    void TakePhoto(int maxSide, Picked picked) override;
    void SetCameraPhoto(std::filesystem::path file) { _cameraPhoto = std::move(file); }

    // Scripting: where pictures are picked from (empty: the gallery's folder).
    void SetPickFolder(std::filesystem::path folder) { _pickFolder = std::move(folder); }

    // Scripting: the next save fails (nothing is copied).
    void FailNext() { _failNext = true; }
    // Scripting: hold the answers back until ReleaseAnswers (a gallery that takes its time).
    void HoldAnswers(bool hold) { _holdAnswers = hold; }
    void ReleaseAnswers();

    // The files written to the gallery, in order.
    const std::vector<std::filesystem::path>& SavedFiles() const { return _savedFiles; }

private:
    bool _failNext = false;
    bool _holdAnswers = false;
    std::vector<std::function<void()>> _heldAnswers;
    std::vector<std::filesystem::path> _savedFiles;
    std::filesystem::path _pickFolder;
    std::filesystem::path _cameraPhoto;
};

}  // namespace android
