/*
 * Keeps one shared request helper and sends each picture through it once a token is ready.
 */
#include "app/hub/Ocr/OCRManager.h"

#include <utility>

#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "app/hub/Ocr/OCRRequestHelper.h"
#include "engine/core/StaticState.h"

namespace Utils::OCR {
namespace {

std::shared_ptr<OCRRequestHelper>& SharedHelper() {
    static std::shared_ptr<OCRRequestHelper> helper;
    // Registered on first use; a static state reset drops the helper, and the next request builds
    // a new one.
    static const engine::StaticStateReset reset("Utils::OCR::OCRManager", [] { SharedHelper().reset(); });
    return helper;
}

}  // namespace

std::shared_ptr<OCRRequestHelper> OCRManager::RequestHelper() {
    auto& helper = SharedHelper();
    if (!helper) {
        const auto settings = TB::Base::TBBaseSettingsResource::Load<OCRSettings>(
            OCRSettings::Resource, OCRSettings::LocalSettingsSection, OCRRequestHelper::ClassName,
            "photo recognition has no service");
        helper = std::make_shared<OCRRequestHelper>(settings.serviceUrl, settings.apiKey, settings.secretKey);
        // Start comes after make_shared because a token refresh calls weak_from_this, which needs
        // an owning shared pointer.
        helper->Start();
    }
    return helper;
}

void OCRManager::CheckImage(const std::vector<uint8_t>& picture, ResultCallback callback) {
    auto helper = RequestHelper();
    std::weak_ptr<OCRRequestHelper> weak = helper;
    // The helper may store this callback, so a strong pointer in it would keep the helper alive
    // through itself. The picture is copied because the answer can come after the caller's buffer
    // is gone.
    helper->EnsureToken([weak, picture, callback = std::move(callback)](bool ready) {
        auto self = weak.lock();
        if (!self || !ready) {
            if (callback) callback(std::nullopt);
            return;
        }
        self->CheckCharactersInImage(picture, callback);
    });
}

}  // namespace Utils::OCR
