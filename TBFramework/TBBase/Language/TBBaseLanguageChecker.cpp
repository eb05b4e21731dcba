/*
 * Settles on one language by trying sources in turn: a simulated name in the editor, then the
 * engine's system language, then Android's display language. The lower-case name is searched for
 * Chinese and English first, because those need the locale text to pick a variant; other names go
 * to TryParse. Exceptions from the Java calls end as empty strings, so GetLanguage still reaches a
 * result.
 */
#include "TBFramework/TBBase/Language/TBBaseLanguageChecker.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

bool IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
    for (const auto ending : endings) {
        if (text.ends_with(ending)) return true;
    }
    return false;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (const auto part : parts) {
        if (text.find(part) != std::string_view::npos) return true;
    }
    return false;
}

// The default locale's language named in English (Locale.US); empty when it cannot be read.
std::string AndroidDisplayLanguage() {
    if (!IsAndroid()) return {};
    std::string name;
    try {
        name = android::AndroidJavaClass(TBBaseLanguageChecker::LocaleClassName)
                   .CallStatic<std::string>("getDisplayLanguage", "en_US");
    } catch (const std::exception&) {
        name.clear();
    }
    // One warning covers both a thrown call and an empty answer.
    if (name.empty()) TBLogger::LogWarning(TBBaseLanguageChecker::LogTag, "Unable to get Android language string.");
    return name;
}

// The default locale's text in lower case ("zh_tw"); empty where there is no Android locale.
std::string AndroidLocaleString() {
    if (!IsAndroid()) return {};
    try {
        return engine::Utf::ToLowerAscii(
            android::AndroidJavaClass(TBBaseLanguageChecker::LocaleClassName).CallStatic<std::string>("getDefault"));
    } catch (const std::exception&) {
        TBLogger::LogWarning(TBBaseLanguageChecker::LogTag, "Unable to get Android locale string.");
        return {};
    }
}

std::string SystemLanguageString() {
    const auto systemLanguage = engine::Application::systemLanguage();
    std::string name =
        systemLanguage == engine::SystemLanguage::Unknown ? AndroidDisplayLanguage() : engine::ToString(systemLanguage);
    // Reached with an empty name when the engine reports Unknown and Android gives nothing, as on
    // every other platform; "english" then leads into the English branch of GetLanguage.
    if (name.empty()) name = "english";
    return engine::Utf::ToLowerAscii(name);
}

}  // namespace

TBBaseLanguage TBBaseLanguageChecker::GetLanguage() {
    if (engine::Application::isEditor() && engine::PlayerPrefs::HasKey(SimulatedEditorLanguageKey)) {
        const auto simulated = engine::PlayerPrefs::GetString(SimulatedEditorLanguageKey);
        TBBaseLanguage language = TBBaseLanguage::English;
        // A name that does not parse falls through to the device's language; the English set above
        // is not returned here.
        if (TryParse(simulated, language)) return language;
        TBLogger::LogWarning(LogTag,
                             "The simulated editor language " + simulated + " is not a language; using the device's.");
    }

    const std::string languageString = SystemLanguageString();
    if (languageString.find("chinese") != std::string::npos) {
        // Matched anywhere in the locale, since a script tag can follow the region: "zh_tw" and
        // "zh_tw_#hant" both give ChineseTraditional.
        return ContainsAny(AndroidLocaleString(), {"tw", "hk", "hant"}) ? TBBaseLanguage::ChineseTraditional
                                                                        : TBBaseLanguage::ChineseSimplified;
    }
    if (languageString.find("english") != std::string::npos) {
        const std::string locale = AndroidLocaleString();
        // Only the ending counts here: "en_in" gives EnglishGB and "en_nz" EnglishAU, while
        // "en_us", or the empty locale off Android, matches neither list and stays English.
        if (EndsWithAny(locale, {"gb", "ie", "in", "za", "sg"})) return TBBaseLanguage::EnglishGB;
        if (EndsWithAny(locale, {"au", "nz"})) return TBBaseLanguage::EnglishAU;
        return TBBaseLanguage::English;
    }
    TBBaseLanguage language = TBBaseLanguage::English;
    // The whole name must match a member, ignoring case, so "german" gives German.
    if (TryParse(languageString, language)) return language;
    TBLogger::Log(LogTag, std::string("Unable to parse language string. Setting language to: ") +
                              ToString(TBBaseLanguage::English) + "\n");
    return TBBaseLanguage::English;
}

}  // namespace TB::Base
