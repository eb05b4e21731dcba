#pragma once

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"

namespace TB::Base {

// Reads the device's language and locale. Main thread only (it reads preferences and calls the
// native layer).
class TBBaseLanguageChecker {
public:
    static constexpr const char* LogTag = "<color=magenta>TBBaseLanguageChecker</color>";
    // Development override, read only when running in the editor.
    static constexpr const char* SimulatedEditorLanguageKey = "SimulatedEditorLanguage";
    static constexpr const char* LocaleClassName = "java.util.Locale";

    // The device language as a framework language: the editor override when set, else the
    // engine's system language (the Android default locale's language when the engine cannot
    // name it), with Chinese and English told apart by the locale. English when nothing fits.
    static TBBaseLanguage GetLanguage();
};

}  // namespace TB::Base
