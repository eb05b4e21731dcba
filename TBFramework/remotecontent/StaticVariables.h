#pragma once

#include <string>

namespace TB::Common::RemoteContent {

// Values the content build's location settings refer to by name.
class StaticVariables {
public:
    StaticVariables() = delete;

    // The content location's tier, from the stored test-mode tier: "production", "preview" or
    // "staging"; any other tier reads "production".
    static std::string RemoteContentTier();
};

}  // namespace TB::Common::RemoteContent
