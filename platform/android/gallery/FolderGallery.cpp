#include "android/gallery/FolderGallery.h"

#include <utility>

#include "android/Backends.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"

namespace android {

std::shared_ptr<FolderGallery> FolderGallery::Current() {
    return std::dynamic_pointer_cast<FolderGallery>(Backends::Gallery());
}

std::filesystem::path FolderGallery::GalleryFolder() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / GalleryFolderName;
}

void FolderGallery::SaveImage(const std::filesystem::path& sourcePath, const std::string& fileName, Done done) {
    const auto name = std::filesystem::path(fileName).filename();
    bool saved = !std::exchange(_failNext, false) && !name.empty();
    std::string bytes;
    std::string error;
    if (saved && !engine::AtomicFile::Read(sourcePath, bytes, &error)) saved = false;
    const auto target = GalleryFolder() / name;
    if (saved && !engine::AtomicFile::Write(target, bytes, &error)) saved = false;
    if (saved) {
        _savedFiles.push_back(target);
        engine::Debug::Log("Gallery: saved " + target.string());
    } else {
        engine::Debug::LogWarning("Gallery: could not save " + sourcePath.string() + (error.empty() ? "" : ": " + error));
    }
    if (!done) return;
    if (_holdAnswers) {
        _heldAnswers.push_back([done = std::move(done), saved] { done(saved); });
        return;
    }
    done(saved);
}

void FolderGallery::ReleaseAnswers() {
    _holdAnswers = false;
    for (auto& answer : std::exchange(_heldAnswers, {})) answer();
}

}  // namespace android
