#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace android {

// The device's photo gallery, behind the maker's photo-saving native class
// (TBAccountPhotoSavingHelperAndroidStandIn takes its calls and hands them here). The backend is
// chosen in android::Backends. Main thread only.
class Gallery {
public:
    using Done = std::function<void(bool saved)>;

    virtual ~Gallery() = default;

    // Copies the picture file into the gallery as `fileName` (its folders are dropped); `done`
    // runs once, maybe later, with whether the picture is there.
    virtual void SaveImage(const std::filesystem::path& sourcePath, const std::string& fileName, Done done) = 0;
};

}  // namespace android
