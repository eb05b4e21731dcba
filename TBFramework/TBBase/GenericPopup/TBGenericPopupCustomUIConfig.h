#pragma once

#include <memory>
#include <string>

namespace TB::Base::GenericPopup {

// An optional settings resource, "TBGenericPopup/TBGenericPopupCustomUIConfig" (JSON), that
// names a replacement popup template by its resource path:
//   {"customPopupTemplate": "MyGame/MyPopup"}
// A name that no registered template answers to counts as absent.
class TBGenericPopupCustomUIConfig {
public:
    static constexpr const char* ConfigFolder = "TBGenericPopup/";
    static constexpr const char* ConfigName = "TBGenericPopupCustomUIConfig";

    // Read anew on every call; none when the resource is missing or unreadable.
    static std::shared_ptr<TBGenericPopupCustomUIConfig> LoadConfigSetup();

    std::string customPopupTemplate;
    bool isConfigured = false;  // the template it names exists
};

}  // namespace TB::Base::GenericPopup
