#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace android {

// The device's photo gallery, behind the maker's photo-saving native class
// (PhotoSavingHelperAndroidStandIn takes its calls and hands them here). The backend is
// chosen in android::Backends. Main thread only.
class Gallery {
public:
    using Done = std::function<void(bool saved)>;

    virtual ~Gallery() = default;

    // Copies the picture file into the gallery as `fileName` (its folders are dropped); `done`
    // runs once, maybe later, with whether the picture is there.
    virtual void SaveImage(const std::filesystem::path& sourcePath, const std::string& fileName, Done done) = 0;

    using Picked = std::function<void(const std::string& path)>;
    // Lets the child pick one picture of `mimeType` ("image/*"); `picked` runs once, maybe later,
    // with its path, or empty when none was picked. A gallery that cannot pick answers empty.
    virtual void PickImage(const std::string& /*title*/, const std::string& /*mimeType*/, Picked picked) {
        if (picked) picked({});
    }
    // The camera picker: one photo from the default camera, at most `maxSide` pixels on its
    // longer side, as a JPEG file; `picked` runs once with its path, or empty when none was taken.
    virtual void TakePhoto(int /*maxSide*/, Picked picked) {
        if (picked) picked({});
    }
};

}  // namespace android
