/*
 * Stands in for a phone's gallery with a plain folder: saving copies a file into it under a free
 * name, and picking returns the first picture by path. SaveImage works out its result at once,
 * then either calls back or queues the call while answers are held, until ReleaseAnswers runs the
 * queue. PickImage and TakePhoto answer straight away, held or not, with an empty path when there
 * is nothing to give.
 */
#include "android/gallery/FolderGallery.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "android/Backends.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"

namespace android {

namespace {

// The name asked for when the gallery has no picture of that name yet; else "name (1).png",
// "name (2).png", …, as a phone's gallery names a picture saved under a taken name, so a save
// never replaces an earlier picture.
std::filesystem::path FreeTarget(const std::filesystem::path& folder, const std::filesystem::path& name) {
    std::error_code error;
    std::filesystem::path target = folder / name;
    // exists gives false on an error too, so an unreadable folder ends the loop instead of
    // spinning.
    for (int copy = 1; std::filesystem::exists(target, error); ++copy)
        target = folder / (name.stem().string() + " (" + std::to_string(copy) + ")" + name.extension().string());
    return target;
}

}  // namespace

std::shared_ptr<FolderGallery> FolderGallery::Current() {
    return std::dynamic_pointer_cast<FolderGallery>(Backends::Gallery());
}

std::filesystem::path FolderGallery::GalleryFolder() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / GalleryFolderName;
}

void FolderGallery::SaveImage(const std::filesystem::path& sourcePath, const std::string& fileName, Done done) {
    // "a/b.png" becomes "b.png", while "a/" leaves an empty name and the save fails.
    const auto name = std::filesystem::path(fileName).filename();
    // The exchange comes first, so a scripted failure is spent on this save even when the name is
    // empty.
    bool saved = !std::exchange(_failNext, false) && !name.empty();
    std::string bytes;
    std::string error;
    if (saved && !engine::AtomicFile::Read(sourcePath, bytes, &error)) saved = false;
    const auto target = FreeTarget(GalleryFolder(), name);
    if (saved && !engine::AtomicFile::Write(target, bytes, &error)) saved = false;
    if (saved) {
        _savedFiles.push_back(target);
        engine::Debug::Log("Gallery: saved " + target.string());
    } else {
        engine::Debug::LogWarning("Gallery: could not save " + sourcePath.string() + (error.empty() ? "" : ": " + error));
    }
    if (!done) return;
    if (_holdAnswers) {
        // The outcome is fixed now; only its delivery waits.
        _heldAnswers.push_back([done = std::move(done), saved] { done(saved); });
        return;
    }
    done(saved);
}

void FolderGallery::PickImage(const std::string& /*title*/, const std::string& /*mimeType*/, Picked picked) {
    const std::filesystem::path folder = _pickFolder.empty() ? GalleryFolder() : _pickFolder;
    std::vector<std::filesystem::path> pictures;
    std::error_code error;
    // With the error argument, a missing folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file(error) && (extension == ".png" || extension == ".jpg" || extension == ".jpeg"))
            pictures.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the pick repeatable.
    std::sort(pictures.begin(), pictures.end());
    const std::string path = pictures.empty() ? std::string() : pictures.front().string();
    if (pictures.empty()) engine::Debug::Log("FolderGallery: no picture to pick in " + folder.string());
    if (picked) picked(path);
}

void FolderGallery::TakePhoto(int /*maxSide*/, Picked picked) {
    // The picture is taken as it is; the chooser reduces what it is given.
    if (_cameraPhoto.empty()) engine::Debug::Log("FolderGallery: the camera has no picture to take");
    if (picked) picked(_cameraPhoto.string());
}

void FolderGallery::ReleaseAnswers() {
    _holdAnswers = false;
    // The queue is taken out first, so a callback that saves again is answered at once and does
    // not alter the list being walked.
    for (auto& answer : std::exchange(_heldAnswers, {})) answer();
}

}  // namespace android
