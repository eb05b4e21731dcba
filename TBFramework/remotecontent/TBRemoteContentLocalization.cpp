/*
 * Looks up the layer's user-facing texts in a dictionary whose keys are the English texts
 * themselves. Initialize creates the dictionary and asks the language manager to load the module,
 * whose callback then fills it. The getters go through one lookup that falls back to its key, so
 * they can be called before, during or after loading.
 */
#include "TBFramework/remotecontent/TBRemoteContentLocalization.h"

#include <map>
#include <optional>

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"
#include "engine/text/Replace.h"

namespace TB::Common::RemoteContent {
namespace {

struct Texts {
    std::optional<std::map<std::string, std::string>> localizationDictionary;  // English → localised
    bool initialized = false;
};

// The callback given to reset puts back a fresh Texts, without a dictionary and with initialized
// false, so Initialize does its work again afterwards.
Texts& State() {
    static Texts texts;
    static const engine::StaticStateReset reset("TB::Common::RemoteContent::TBRemoteContentLocalization", [] { texts = Texts(); });
    return texts;
}

}  // namespace

void TBRemoteContentLocalization::Initialize() {
    auto& state = State();
    if (state.initialized) return;
    // The dictionary has to exist before the load is requested, because OnLocalizationLoaded
    // returns without storing anything when there is none.
    state.localizationDictionary.emplace();
    state.initialized = true;
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(moduleKey, &TBRemoteContentLocalization::OnLocalizationLoaded);
}

bool TBRemoteContentLocalization::IsInitialized() { return State().initialized; }

void TBRemoteContentLocalization::OnLocalizationLoaded() {
    auto& dictionary = State().localizationDictionary;
    if (!dictionary) return;
    auto& language = Base::TBBaseLanguageManager::Instance();
    // A new text has to join this list, or it is shown in English in every language. Changing an
    // English constant also changes the key it is looked up by. An entry already in the dictionary
    // is kept, not overwritten.
    for (const char* english : {requestDownloadMsg, downloadProgressMsg, downloadFailedMsg, acceptMsg, declineMsg, toBackgroundMsg,
                                closeMsg, loadingMsg, downloadDamagedMsg, catalogUnusableMsg, notEnoughSpaceMsg, retryMsg}) {
        // Translators write line breaks as the two characters "\n".
        dictionary->try_emplace(english, engine::ReplaceAll(language.GetModuleLocalizedText(moduleKey, english, false), "\\n", "\n"));
    }
}

std::string TBRemoteContentLocalization::GetLocalizedMessage(const std::string& englishText) {
    const auto& dictionary = State().localizationDictionary;
    if (dictionary) {
        if (const auto it = dictionary->find(englishText); it != dictionary->end()) return it->second;
    }
    return englishText;
}

std::string TBRemoteContentLocalization::GetRequestDownloadMessage(float sizeInMb) {
    // The size replaces the placeholder after translation, so a translation has to keep
    // "[sizeInMb]" exactly as written; without it the message shows no size.
    return engine::ReplaceAll(GetLocalizedMessage(requestDownloadMsg), requestSizeKey, engine::FormatNumber(sizeInMb, "N2"));
}
std::string TBRemoteContentLocalization::GetDownloadInProgressMessage() { return GetLocalizedMessage(downloadProgressMsg); }
std::string TBRemoteContentLocalization::GetDownloadFailedMessage() { return GetLocalizedMessage(downloadFailedMsg); }
std::string TBRemoteContentLocalization::GetErrorMessage(engine::ContentFailure failure) {
    switch (failure) {
        case engine::ContentFailure::Damaged: return GetLocalizedMessage(downloadDamagedMsg);
        case engine::ContentFailure::Catalog: return GetLocalizedMessage(catalogUnusableMsg);
        case engine::ContentFailure::NoSpace: return GetLocalizedMessage(notEnoughSpaceMsg);
        default: return GetDownloadFailedMessage();
    }
}
std::string TBRemoteContentLocalization::GetRetryMessage() { return GetLocalizedMessage(retryMsg); }
std::string TBRemoteContentLocalization::GetAcceptMessage() { return GetLocalizedMessage(acceptMsg); }
std::string TBRemoteContentLocalization::GetDeclineMessage() { return GetLocalizedMessage(declineMsg); }
std::string TBRemoteContentLocalization::GetToBackgroundMessage() { return GetLocalizedMessage(toBackgroundMsg); }
std::string TBRemoteContentLocalization::GetCloseMessage() { return GetLocalizedMessage(closeMsg); }
std::string TBRemoteContentLocalization::GetGenericLoadingMessage() { return GetLocalizedMessage(loadingMsg); }

}  // namespace TB::Common::RemoteContent
