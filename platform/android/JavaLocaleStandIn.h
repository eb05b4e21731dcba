#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// java.util.Locale, as far as the app reads the device's default locale. The bridge carries no
// object answers, so a locale travels as its toString text ("zh_TW", "en_US", "zh_TW_#Hant"):
//   static String getDefault()                       the default locale's text
//   static String getDisplayLanguage(String locale)  the default locale's language named in
//                                                    `locale` (the app passes Locale.US, "en_US")
// Language names are known in English only, and answered for any display locale; a language
// without a known name answers its code, and an empty language answers "", as Java does.
class JavaLocaleStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "java.util.Locale";

    JavaLocaleStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<JavaLocaleStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    // Scripting: the device's default locale ("en_US" at start).
    void SetDefaultLocale(std::string locale) { _defaultLocale = std::move(locale); }
    const std::string& defaultLocale() const { return _defaultLocale; }
    // Scripting: the next call throws java.lang.RuntimeException with this message.
    void FailNext(std::string message) { _failNext = std::move(message); }

private:
    std::string _defaultLocale = "en_US";
    std::optional<std::string> _failNext;
};

}  // namespace android
