#pragma once

#include <string>
#include <string_view>

namespace TB::Account::ThirdParty {

// The latest successful outside sign-in: the provider and its sign-in result text, as it goes
// into a request body. Both empty in a new record.
struct ThirdPartyAccountServiceLoginData {
    std::string ProviderId;
    std::string ProviderLoginData;

    // A provider's sign-in result text prepared for a request body: every backslash-slash pair
    // becomes a slash; all else, double quotes included, stays (the body's writer escapes it).
    static std::string Prepare(std::string_view resultText) {
        std::string prepared;
        prepared.reserve(resultText.size());
        for (size_t i = 0; i < resultText.size(); ++i) {
            if (resultText[i] == '\\' && i + 1 < resultText.size() && resultText[i + 1] == '/') continue;
            prepared += resultText[i];
        }
        return prepared;
    }
};

}  // namespace TB::Account::ThirdParty
