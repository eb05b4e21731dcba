/*
 * Loads a text resource of dial codes on first use, keeps the parsed list in a static, and answers
 * exact-match lookups against it. The list stays until a static-state reset empties it. A failed
 * load is kept too, as an empty list, so it is logged once and every lookup then fails until that
 * reset.
 */
#include "TBFramework/TBAccount/Utilities/TBAccountDialCodes.h"

#include <algorithm>
#include <optional>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::Account::Utilities {

std::vector<std::string> TBAccountDialCodes::Parse(const std::string& text) {
    std::vector<std::string> codes;
    size_t start = 0;
    // When no line feed is left, `end` becomes the text size and `start` passes it, which ends the
    // loop. For example, "1\r\n44" is cut into "1\r" and "44" and yields "+1" and "+44".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // A CRLF file, stray carriage returns or blanks around a code, or a last line feed must
        // neither spoil a code nor make "+" a code.
        const auto first = line.find_first_not_of(" \t\r");
        line = first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (!engine::Utf::IsBlank(line)) codes.push_back("+" + line);
        start = end + 1;
    }
    return codes;
}

const std::vector<std::string>& TBAccountDialCodes::DialCodes() {
    static std::optional<std::vector<std::string>> codes;
    static const engine::StaticStateReset reset("TB::Account::Utilities::TBAccountDialCodes", [] { codes.reset(); });
    if (!codes) {
        const auto asset = engine::Resources::LoadText(DialCodesFileName);
        if (!asset) Core::TBAccountLogger::LogError(DialCodesFileName, "No dial codes resource; no dial code is valid");
        codes = asset ? Parse(asset->text()) : std::vector<std::string>{};
    }
    return *codes;
}

bool TBAccountDialCodes::IsDialCodeValid(const std::string& dialCode) {
    const auto& codes = DialCodes();
    return std::find(codes.begin(), codes.end(), dialCode) != codes.end();
}

}  // namespace TB::Account::Utilities
