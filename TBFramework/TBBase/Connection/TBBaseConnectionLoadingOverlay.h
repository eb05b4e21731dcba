#pragma once

#include <cstdint>

namespace TB::Base {

// The waiting overlay shown from the data fetch's start until the connection state is settled
// (connection screen on only). It counts as seen once the start module has released its intro.
class TBBaseConnectionLoadingOverlay {
public:
    static constexpr const char* AccessPoint = "TBBaseConnectionLoadingOverlay";

    ~TBBaseConnectionLoadingOverlay();

    void Initialize(bool connectionScreenEnabled);
    void ShowConnectionLoadingOverlay();
    void CloseConnectionLoadingOverlay();

    bool IsConnectionScreenVisible() const { return _isConnectionScreenVisible; }

private:
    void HandleOnReleaseStart();
    void Unsubscribe();

    bool _connectionScreenEnabled = false;
    bool _isConnectionScreenVisible = false;
    int32_t _connectionScreenVisibleStartTime = 0;  // seconds of connection time
    bool _subscribed = false;
    bool _isShown = false;
};

}  // namespace TB::Base
