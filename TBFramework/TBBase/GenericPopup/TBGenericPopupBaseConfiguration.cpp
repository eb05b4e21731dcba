/*
 * Issues popup ids and fills the fields that the concrete configurations share. Ids follow the
 * local clock yet rise from call to call, because the last one issued is kept in a static until a
 * reset hook puts it back to 0.
 */
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupBaseConfiguration.h"

#include <utility>

#include "TBFramework/TBBase/Utilities/TBBaseDateTime.h"
#include "engine/core/StaticState.h"

namespace TB::Base::GenericPopup::Core {
namespace {

int64_t& LastIssuedID() {
    static int64_t last = 0;
    static const engine::StaticStateReset reset("TBGenericPopupBaseConfiguration.PopupID", [] { last = 0; });
    return last;
}

}  // namespace

int64_t TBGenericPopupBaseConfiguration::NextPopupID() {
    // The clock's tick is coarse enough that two popups asked for at once read the same value.
    auto& last = LastIssuedID();
    const int64_t now = TBBaseDateTime::LocalNowTicks();
    // Clock readings of 1000, 1000 and 990 give ids 1000, 1001 and 1002, so a clock that repeats
    // or is set back cannot repeat an id.
    last = now > last ? now : last + 1;
    return last;
}

// The right text comes before the left one; both are strings, so a swap compiles unnoticed.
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
