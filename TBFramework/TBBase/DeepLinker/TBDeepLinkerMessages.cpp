/*
 * Builds a lookup table of a few fixed texts on first use and answers from it afterwards. The
 * English sentence is both the key given to the language manager and the key of the table, so a
 * lookup needs exactly the same text.
 */
#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerMessages.h"

#include <optional>

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "engine/core/StaticState.h"

namespace TB::Base::Utilities::DeepLinker {
namespace {

constexpr const char* ModuleKey = "TBBase";

// The texts keep line breaks as a backslash and "n".
std::string WithLineBreaks(std::string text) {
    // The search resumes behind the inserted line break: a pair found at 1 shrinks to one
    // character, and the next search starts at 2.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

std::map<std::string, std::string>& TBDeepLinkerMessages::LocalizedMessagesDictionary() {
    static std::optional<std::map<std::string, std::string>> dictionary;
    // A static-state reset empties the table, so the next call reads the texts again.
    static const engine::StaticStateReset reset("TB::Base::Utilities::DeepLinker::TBDeepLinkerMessages",
                                                [] { dictionary.reset(); });
    if (!dictionary) {
        dictionary.emplace();
        auto& language = TBBaseLanguageManager::Instance();
        for (const char* english : {Yes, No, MessageNewVersionAvailable})
            dictionary->try_emplace(english, WithLineBreaks(language.GetModuleLocalizedText(ModuleKey, english)));
    }
    return *dictionary;
}

std::string TBDeepLinkerMessages::GetLocalizedMessage(const std::string& englishText) {
    const auto& dictionary = LocalizedMessagesDictionary();
    const auto it = dictionary.find(englishText);
    return it == dictionary.end() ? englishText : it->second;
}

}  // namespace TB::Base::Utilities::DeepLinker
