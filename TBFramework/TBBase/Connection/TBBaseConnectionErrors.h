#pragma once

namespace TB::Base {

// Reasons a connection attempt ends offline, and the watermark prefix of fetch failures.
struct TBBaseConnectionErrors {
    static constexpr const char* DataFetchingErrorPrefix = "BaseCDF";
    static constexpr const char* ConnectToTBBackendCanceledByUser = "ConnectToTBBackendCanceledByUser";
    static constexpr const char* ConnectToTBBackendFailed = "ConnectToTBBackendFailed";
    static constexpr const char* DataFetchNotAllowed = "DataFetchNotAllowed";
};

}  // namespace TB::Base
