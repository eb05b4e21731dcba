#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid: copies a picture
// into the device's photo gallery.
//   new TBAccountPhotoSavingHelperAndroid()
//   void Initialize(String callbackObjectName, String successMethod, String failureMethod)
//   void SaveImage(String sourcePath, String targetFileName)
// The gallery is the folder "Pictures" in the persistent data folder; each copy is written
// atomically and answered through AndroidNativeMessenger with the success or failure method.
// A save before Initialize is copied but nobody is told.
class TBAccountPhotoSavingHelperAndroidStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid";
    static constexpr const char* GalleryFolderName = "Pictures";

    TBAccountPhotoSavingHelperAndroidStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<TBAccountPhotoSavingHelperAndroidStandIn> Current();
    static std::filesystem::path GalleryFolder();

    AndroidValue Call(int instanceId, const std::string& method, const std::vector<AndroidValue>& args) override;

    // Scripting: the next save fails (nothing is copied).
    void FailNext() { _failNext = true; }
    // Scripting: hold the answers back until Release (a gallery that takes its time).
    void HoldAnswers(bool hold) { _holdAnswers = hold; }
    void ReleaseAnswers();

    // The files written to the gallery, in order.
    const std::vector<std::filesystem::path>& SavedFiles() const { return _savedFiles; }

private:
    void Answer(bool success);

    std::string _callbackObjectName;
    std::string _successMethod;
    std::string _failureMethod;
    bool _failNext = false;
    bool _holdAnswers = false;
    std::vector<bool> _heldAnswers;
    std::vector<std::filesystem::path> _savedFiles;
};

}  // namespace android
