#pragma once

#include <string>
#include <string_view>

#include "TBFramework/TBBase/DeepLinker/ITBDeepLinker.h"

namespace TB::Base::Utilities::DeepLinker {

// The testers' access point "TestAccessPoint": it writes the link the native side stored to the
// log, its query values masked (a link may carry tokens or a child's data). Test mode only.
class TBDeepLinkerTestAccessPoint : public ITBDeepLinker {
public:
    static constexpr const char* Name = "TestAccessPoint";

    // The link with every query value (and fragment) replaced by "***"; names stay.
    static std::string MaskedLink(std::string_view link);

    std::string AccessPoint() const override { return Name; }
    void OnAccessPointTriggered() override;
    bool IsTestAccessPoint() const override { return true; }
};

}  // namespace TB::Base::Utilities::DeepLinker
