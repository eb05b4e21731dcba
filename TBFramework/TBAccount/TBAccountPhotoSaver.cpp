/*
 * Builds the account's gallery saver on demand and hands the shared base the native class,
 * callback object and method names it works with.
 */
#include "TBFramework/TBAccount/TBAccountPhotoSaver.h"

#include <memory>

#include "engine/core/StaticState.h"

namespace TB::Account::Utilities::PhotoSaving {
namespace {

std::unique_ptr<TBAccountPhotoSaver>& Slot() {
    static std::unique_ptr<TBAccountPhotoSaver> instance;
    // The reset empties the slot, so the next Instance call builds a new saver and references
    // taken earlier dangle.
    static const engine::StaticStateReset reset("TB::Account::TBAccountPhotoSaver", [] { instance.reset(); });
    return instance;
}

}  // namespace

TBAccountPhotoSaver& TBAccountPhotoSaver::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TBAccountPhotoSaver>();
    return *slot;
}

TBAccountPhotoSaver::TBAccountPhotoSaver()
    : TBNativePhotoSaver({CLASS_NAME, AndroidClassName, CallbackObjectName, CallbackObjectName, SucceedMethodName, FailedMethodName}) {}

}  // namespace TB::Account::Utilities::PhotoSaving
