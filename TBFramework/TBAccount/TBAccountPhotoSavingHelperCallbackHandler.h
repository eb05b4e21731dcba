/*
 * Declares the component that receives the native saver's answer as a named message and passes it
 * on as one of two events without arguments.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Account::Utilities::PhotoSaving {

// The scene object's component that the native photo-saving helper answers by method name.
class TBAccountPhotoSavingHelperCallbackHandler : public engine::Behaviour {
public:
    static constexpr const char* GameObjectName = "TBAccountPhotoSavingHelperCallbackHandler";
    // Both method names equal those TBAccountPhotoSaver gives the native side; change them
    // together, or the answer finds no handler.
    static constexpr const char* SucceedMethodName = "OnSucceedSavePhoto";
    static constexpr const char* FailedMethodName = "OnFailedSavePhoto";

    engine::Event<> OnSavedPhotoSucceed;
    engine::Event<> OnSavedPhotoFailed;

    TBAccountPhotoSavingHelperCallbackHandler();

    void OnSucceedSavePhoto(const std::string& message);
    void OnFailedSavePhoto(const std::string& message);
};

}  // namespace TB::Account::Utilities::PhotoSaving
