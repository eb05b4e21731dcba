/*
 * Picks the app language when the manager is first made, then serves texts per module. A load
 * request goes through the file reader, whose completion stores the main and custom tables under
 * the module key, runs the waiting callback and raises OnModuleLanguageLoaded. A module without
 * files in the app language is read again in English, and the callback keeps waiting for that
 * second reading. Lookups go from the custom table, when allowed, to the main table and finally to
 * the source text, so a caller gets its own text back when no translation exists.
 */
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "TBFramework/TBBase/Language/TBBaseLanguageChecker.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseActionCleaner.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// Owns the one manager. The reset registered on the first call empties the slot, so Current
// answers null again and the next Instance makes a new manager that decides its language afresh.
std::unique_ptr<TBBaseLanguageManager>& Slot() {
    static std::unique_ptr<TBBaseLanguageManager> instance;
    static const engine::StaticStateReset reset("TB::Base::TBBaseLanguageManager", [] { Slot().reset(); });
    return instance;
}

// Null means that the module has no table or the table has no such text. A found text can still be
// blank, which the caller must check. The pointer leads into the stored table, so it is to be
// copied before that table is replaced.
const std::string* FindText(const std::map<std::string, TBBaseLanguageFileParser::Table>& tables,
                            const std::string& moduleKey, const std::string& sourceText) {
    const auto table = tables.find(moduleKey);
    if (table == tables.end()) return nullptr;
    const auto entry = table->second.find(sourceText);
    return entry == table->second.end() ? nullptr : &entry->second;
}

}  // namespace

TBBaseLanguageManager& TBBaseLanguageManager::Instance() {
    // The constructor is private, so std::make_unique could not call it; hence the plain new.
    auto& instance = Slot();
    // The build's languages are read from the runtime core data, without starting the framework.
    if (!instance) instance.reset(new TBBaseLanguageManager());
    return *instance;
}

TBBaseLanguageManager* TBBaseLanguageManager::Current() { return Slot().get(); }

TBBaseLanguageManager::TBBaseLanguageManager() {
    TBLogger::Log(languageManagerLogTag, "Initializing");
    const BuildInformationData& build = TBBase::RuntimeCoreDataIfAny().buildInformationData;

    // Example: the checker gives Danish, the build supports English and French and its default is
    // "French", so the name "Danish" is not found and French is used.
    TBBaseLanguage decided = TBBaseLanguageChecker::GetLanguage();
    const std::string name = ToString(decided);
    if (std::find(build.supportedLanguages.begin(), build.supportedLanguages.end(), name) ==
        build.supportedLanguages.end()) {
        TBLogger::Log(languageManagerLogTag, name + " is not supported, switching to Default Language");
        if (!TryParse(build.defaultLanguage, decided)) {
            TBLogger::LogError(languageManagerLogTag, "The default language '" + build.defaultLanguage +
                                                          "' is not a language name; using English.");
            decided = TBBaseLanguage::English;
        }
    }
    language = decided;
    TBLogger::Log(languageManagerLogTag, std::string("Language is set to ") + ToString(language));
}

TBBaseLanguageManager::~TBBaseLanguageManager() = default;

void TBBaseLanguageManager::LoadModuleLanguage(const std::string& moduleKey, std::function<void()> callback) {
    TBLogger::Log(languageManagerLogTag, "Loading language files for module with key " + moduleKey);
    if (IsModuleLanguageLoaded(moduleKey)) {
        if (callback) callback();
        return;
    }
    // No second reading starts while one is running. If A and then B ask for the same module in
    // that time, A's callback is dropped and B's runs when the tables arrive.
    if (languageFileReader.IsReading(moduleKey)) {
        languageLoadCallbackLookup.erase(moduleKey);
    } else {
        ReadModule(moduleKey, language);
    }
    // Stored after the reading has started, which relies on the completion arriving later: a
    // completion running inside ReadModule would not find this callback.
    languageLoadCallbackLookup[moduleKey] = std::move(callback);
}

void TBBaseLanguageManager::ReadModule(const std::string& moduleKey, TBBaseLanguage moduleLanguage) {
    languageFileReader.ReadLanguageFile(
        moduleKey, moduleLanguage,
        [this](const std::string& key, TBBaseLanguage readLanguage, std::optional<TBBaseLanguageTables> tables) {
            HandleOnLoadModuleLanguageComplete(key, readLanguage, std::move(tables));
        });
}

void TBBaseLanguageManager::HandleOnLoadModuleLanguageComplete(const std::string& moduleKey,
                                                               TBBaseLanguage moduleLanguage,
                                                               std::optional<TBBaseLanguageTables> tables) {
    // The test for English ends the fallback: a failed French reading leads to an English one, and
    // a failed English reading goes on to the code below instead of starting another.
    if (moduleLanguage != TBBaseLanguage::English && !tables) {
        TBLogger::Log(languageManagerLogTag,
                      "No language files loaded for module with key " + moduleKey + " for " + ToString(moduleLanguage));
        ReadModule(moduleKey, TBBaseLanguage::English);  // the stored callback waits for this reading
        return;
    }
    TBLogger::Log(languageManagerLogTag,
                  "Language files loaded for module with key " + moduleKey + " for " + ToString(moduleLanguage));
    // Without even the English files the module counts as loaded, and every lookup answers its
    // source text.
    if (!tables) tables.emplace();
    // Keeps the language that was really read, not the one asked for. In an EnglishGB app whose
    // module fell back to English, IsModuleLanguageSupported is false although
    // IsCurrentLanguageEnglish is true.
    moduleLanguageLookup[moduleKey] = moduleLanguage;
    moduleLanguageDictionaryLookup[moduleKey] = std::move(tables->main);
    moduleLanguageDictionaryLookupCustom[moduleKey] = std::move(tables->custom);

    // A copy: the callback may make a new request, which replaces the stored one.
    const auto callback = languageLoadCallbackLookup.find(moduleKey);
    // A request without a callback leaves an empty function here, and calling that would throw.
    if (callback != languageLoadCallbackLookup.end() && callback->second) {
        const auto run = callback->second;
        run();
    }
    TBBaseActionCleaner::CleanAction(OnModuleLanguageLoaded);
    // Comes last, so listeners find the tables stored and the requester's callback already run.
    OnModuleLanguageLoaded.Invoke(moduleKey);
}

std::string TBBaseLanguageManager::GetModuleLocalizedText(const std::string& moduleKey, const std::string& sourceText,
                                                          bool isCustom) {
    std::string result;
    if (isCustom || _isGameAllowToOverride) {
        if (const auto* text = FindText(moduleLanguageDictionaryLookupCustom, moduleKey, sourceText)) result = *text;
    }
    // A blank custom text counts as missing. With "Play" blank in the custom table and "Spielen"
    // in the main one, the answer is "Spielen"; if both are blank it is "Play".
    if (engine::Utf::IsBlank(result)) {
        if (const auto* text = FindText(moduleLanguageDictionaryLookup, moduleKey, sourceText)) result = *text;
    }
    if (_isGameAllowToOverride) TBLogger::Log(languageManagerLogTag, "Project force override language");
    return engine::Utf::IsBlank(result) ? sourceText : result;
}

// Also true for a module stored with empty tables after both readings failed, so a later request
// runs its callback at once and reads nothing again.
bool TBBaseLanguageManager::IsModuleLanguageLoaded(const std::string& moduleKey) const {
    return moduleLanguageDictionaryLookup.find(moduleKey) != moduleLanguageDictionaryLookup.end();
}

bool TBBaseLanguageManager::IsModuleLanguage(const std::string& moduleKey, TBBaseLanguage moduleLanguage) const {
    const auto stored = moduleLanguageLookup.find(moduleKey);
    return stored != moduleLanguageLookup.end() && stored->second == moduleLanguage;
}

bool TBBaseLanguageManager::IsModuleLanguageSupported(const std::string& moduleKey) const {
    return IsModuleLanguage(moduleKey, language);
}

bool TBBaseLanguageManager::IsCurrentLanguageEnglish() const {
    return language == TBBaseLanguage::English || language == TBBaseLanguage::EnglishAU ||
           language == TBBaseLanguage::EnglishGB;
}

bool TBBaseLanguageManager::IsCurrentLanguageChinese() const {
    return language == TBBaseLanguage::ChineseSimplified || language == TBBaseLanguage::ChineseTraditional;
}

// Affects later lookups only; texts already localised stay as they are until something localises
// them again.
void TBBaseLanguageManager::ToggleIsGameAllowToOverrideLocalization(bool isAllowed) {
    _isGameAllowToOverride = isAllowed;
    TBLogger::Log(languageManagerLogTag,
                  std::string("game is ") + (isAllowed ? "" : "not ") + "allowed to override localization.");
}

}  // namespace TB::Base
