#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base {

// A settings record shipped as a JSON resource and overlaid, field by field, by the member of the
// same name in the local settings file (TBBaseData). Missing fields keep the record's defaults;
// a missing or malformed resource, or a local member that is no object, is logged with `logTag`
// (saying `fallback`, what holds instead) and leaves what was read so far. Values are never logged.
class TBBaseSettingsResource {
public:
    template <class T>
    static T Load(const std::string& resourcePath, const std::string& localSection, const std::string& logTag,
                  const std::string& fallback = "the built-in settings apply") {
        T settings{};
        std::string text;
        if (ReadResource(resourcePath, logTag, fallback, text)) {
            std::string reason;
            if (!engine::Json::FromJson(text, settings, &reason))
                ReportUnreadable(resourcePath, reason, logTag, fallback);
        }
        if (ReadLocalSection(localSection, logTag, text)) engine::Json::FromJson(text, settings);
        return settings;
    }

private:
    static bool ReadResource(const std::string& resourcePath, const std::string& logTag, const std::string& fallback,
                             std::string& text);
    static bool ReadLocalSection(const std::string& section, const std::string& logTag, std::string& text);
    static void ReportUnreadable(const std::string& resourcePath, const std::string& reason, const std::string& logTag,
                                 const std::string& fallback);
};

}  // namespace TB::Base
