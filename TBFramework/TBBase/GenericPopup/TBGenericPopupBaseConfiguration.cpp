#include "TBFramework/TBBase/GenericPopup/TBGenericPopupBaseConfiguration.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/StaticState.h"

namespace TB::Base::GenericPopup::Core {
namespace {

// Ticks from 1 January of year 1 to 1 January 1970.
constexpr int64_t UnixEpochTicks = 621355968000000000;

int64_t LocalNowTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    return UnixEpochTicks + sinceEpoch / 100 + static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

int64_t& LastIssuedID() {
    static int64_t last = 0;
    static const engine::StaticStateReset reset("TBGenericPopupBaseConfiguration.PopupID", [] { last = 0; });
    return last;
}

}  // namespace

int64_t TBGenericPopupBaseConfiguration::NextPopupID() {
    // The clock's tick is coarse enough that two popups asked for at once read the same value.
    auto& last = LastIssuedID();
    const int64_t now = LocalNowTicks();
    last = now > last ? now : last + 1;
    return last;
}

TBGenericPopupBaseConfiguration::TBGenericPopupBaseConfiguration(std::string message, std::string rightButtonText,
                                                                 std::string leftButtonText, std::string watermark,
                                                                 bool isScalable, bool isTransparent)
    : PopupID(NextPopupID()),
      MessageText(std::move(message)),
      LeftButtonText(std::move(leftButtonText)),
      RightButtonText(std::move(rightButtonText)),
      WatermarkText(std::move(watermark)),
      IsScalable(isScalable),
      IsTransparent(isTransparent) {}

}  // namespace TB::Base::GenericPopup::Core
