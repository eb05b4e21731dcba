#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageFileReader.h"
#include "engine/core/Event.h"

namespace TB::Base {

// Decides the app language once per process, loads each module's language files on request and
// answers lookups by module key and English source text. A plain process-wide object, made on
// first use of Instance. Main thread only.
class TBBaseLanguageManager {
public:
    static constexpr const char* languageManagerLogTag = "<color=magenta>TBBaseLanguageManager</color>";

    // Raised with the module key after a module's tables have been stored.
    engine::Event<std::string> OnModuleLanguageLoaded;

    // The manager; making it decides the app language from the device and the build's supported
    // languages (the runtime core data of the framework root).
    static TBBaseLanguageManager& Instance();
    // The manager if it exists, without making it.
    static TBBaseLanguageManager* Current();

    ~TBBaseLanguageManager();
    TBBaseLanguageManager(const TBBaseLanguageManager&) = delete;
    TBBaseLanguageManager& operator=(const TBBaseLanguageManager&) = delete;

    TBBaseLanguage Language() const { return language; }

    // Loads the module's files once. The callback runs when the tables are stored, at once when
    // they already are; of the requests made while the files are read, only the latest
    // request's callback runs.
    void LoadModuleLanguage(const std::string& moduleKey, std::function<void()> callback = {});
    // The localised text, else the source text (also for a module that is not loaded). The
    // custom table is consulted first when isCustom is set or the game may override.
    std::string GetModuleLocalizedText(const std::string& moduleKey, const std::string& sourceText,
                                       bool isCustom = false);

    // True once the module's main table is stored.
    bool IsModuleLanguageLoaded(const std::string& moduleKey) const;
    // True when the module's texts were loaded in that language.
    bool IsModuleLanguage(const std::string& moduleKey, TBBaseLanguage moduleLanguage) const;
    // True when the module's texts are in the app language: false after a fallback to English
    // in a non-English app, and while nothing is loaded.
    bool IsModuleLanguageSupported(const std::string& moduleKey) const;
    bool IsCurrentLanguageEnglish() const;
    bool IsCurrentLanguageChinese() const;

    // The app's game manager lets its custom texts win over every module's main texts.
    void ToggleIsGameAllowToOverrideLocalization(bool isAllowed);
    bool IsGameAllowToOverride() const { return _isGameAllowToOverride; }

    // Reading, for diagnostics and tests.
    const TBBaseLanguageFileReader& LanguageFileReader() const { return languageFileReader; }

private:
    TBBaseLanguageManager();

    void HandleOnLoadModuleLanguageComplete(const std::string& moduleKey, TBBaseLanguage moduleLanguage,
                                            std::optional<TBBaseLanguageTables> tables);
    void ReadModule(const std::string& moduleKey, TBBaseLanguage moduleLanguage);

    std::map<std::string, TBBaseLanguage> moduleLanguageLookup;
    std::map<std::string, TBBaseLanguageFileParser::Table> moduleLanguageDictionaryLookup;
    std::map<std::string, TBBaseLanguageFileParser::Table> moduleLanguageDictionaryLookupCustom;
    std::map<std::string, std::function<void()>> languageLoadCallbackLookup;
    TBBaseLanguage language = TBBaseLanguage::English;
    TBBaseLanguageFileReader languageFileReader;
    bool _isGameAllowToOverride = false;
};

}  // namespace TB::Base
