/*
 * Composes the version popup's rich text as one string: a header line about the build, then one
 * block per enabled module in the order the runtime data lists them.
 */
#include "TBFramework/TBMyCenter/AboutUs/AboutUsVersionInfoPopup.h"

#include <cctype>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

namespace TB::MyCenter::AboutUs {

std::string AboutUsVersionInfoPopup::GetModuleIdentifier(const std::string& moduleKey) {
    // Searching backwards from position 0 can match only at the start, so a "TB" further inside
    // the key stays.
    const std::string rest = moduleKey.rfind("TB", 0) == 0 ? moduleKey.substr(2) : moduleKey;
    std::string capitals;
    for (const char c : rest) {
        // The cast matters: a negative char passed to these functions is undefined behaviour.
        if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) capitals += c;
    }
    return capitals.size() > 1 ? capitals : rest.substr(0, 3);
}

std::string AboutUsVersionInfoPopup::BuildContent(const Base::TBBaseRuntimeCoreData& data, bool landscape) {
    std::string text = "Platform - " + data.buildInformationData.platform + "  |  " + "UV - " + data.buildInformationData.engineVersion + "  |  " +
                       "RM - " + (data.gameInformationData.reviewMode ? "T" : "F") + "  |  " + "Base - " + data.baseInformationData.version +
                       "\n\n";
    for (const auto* record : data.GetModuleInformationData()) {
        if (!record->enabled) continue;
        // Landscape keeps both versions on one line, portrait puts the content-data version below.
        // One made only of whitespace counts as missing.
        text += GetModuleIdentifier(record->ModuleKey()) + " - " + record->version +
                (landscape ? " <size=45><color=#A2A2A2>| " : "\n<size=45><color=#A2A2A2>") +
                (record->cmsDataVersion.find_first_not_of(" \t\r\n") == std::string::npos ? std::string("-----") : record->cmsDataVersion) +
                "</color></size>\n\n";
    }
    return text;
}

}  // namespace TB::MyCenter::AboutUs
