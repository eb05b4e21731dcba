/*
 * Answers two static locale calls from one scripted locale string. CallStatic checks the method
 * name and arguments first, then raises a scripted failure if one is waiting, and only then
 * answers. The display name comes from cutting the locale down to its language code and searching
 * a fixed table.
 */
#include "android/JavaLocaleStandIn.h"

#include <array>
#include <string_view>
#include <utility>

#include "android/AndroidNativeRegistry.h"

namespace android {
namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// ISO 639 codes as Java names them in English; "in" and "iw" are Java's older codes.
// clang-format off
constexpr std::array<LanguageName, 32> EnglishLanguageNames = {{
    {"ar", "Arabic"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},   {"el", "Greek"},
    {"en", "English"},  {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},   {"he", "Hebrew"},
    {"hi", "Hindi"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"iw", "Hebrew"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"ms", "Malay"},    {"nb", "Norwegian Bokmål"},
    {"nl", "Dutch"},    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},  {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},  {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};
// clang-format on

std::string DisplayLanguageOf(std::string_view locale) {
    // Everything from the first underscore on is dropped: "zh_TW_#Hant" gives "zh" and so
    // "Chinese". Without an underscore, find returns npos and substr keeps the whole text. A code
    // missing from the table is returned as it is.
    const auto code = locale.substr(0, locale.find('_'));
    for (const auto& entry : EnglishLanguageNames) {
        if (entry.code == code) return std::string(entry.name);
    }
    return std::string(code);
}

}  // namespace

JavaLocaleStandIn::JavaLocaleStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<JavaLocaleStandIn> JavaLocaleStandIn::Current() {
    return AndroidNativeRegistry::FindAs<JavaLocaleStandIn>(ClassName);
}

AndroidValue JavaLocaleStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "getDefault") {
        RequireArgumentCount(args, 0, method);
    } else if (method == "getDisplayLanguage") {
        RequireArgumentCount(args, 1, method);
        // The display locale is read but its value is dropped, since the names exist in English
        // only.
        Argument<std::string>(args, 0, method);
    } else {
        ThrowNoSuchMethod(method);
    }
    // The exchange empties _failNext before the throw, so one FailNext fails one call. Calls
    // refused by the checks above leave the scripted failure waiting for the next well-formed
    // call.
    if (_failNext) throw AndroidJavaException("java.lang.RuntimeException: " + *std::exchange(_failNext, {}));
    if (method == "getDefault") return _defaultLocale;
    return DisplayLanguageOf(_defaultLocale);
}

}  // namespace android
