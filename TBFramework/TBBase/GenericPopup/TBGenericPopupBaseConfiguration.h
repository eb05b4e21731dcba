#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TBFramework/TBBase/GenericPopup/PopupConfigurationType.h"

namespace TB::Base::GenericPopup::Core {

// What a generic popup shows. Every configuration gets its own PopupID: the local date-time in
// ticks (100 ns since 1 January of year 1) when it is made, moved on by one tick where an
// earlier configuration of this run already has that value, so no two ever share an id.
class TBGenericPopupBaseConfiguration {
public:
    virtual ~TBGenericPopupBaseConfiguration() = default;

    virtual PopupConfigurationType ConfigurationType() const = 0;
    virtual std::unique_ptr<TBGenericPopupBaseConfiguration> Clone() const = 0;

    int64_t PopupID;
    std::string MessageText;      // may hold links: <a href=target>label</a>
    std::string LeftButtonText;   // empty: a one-button popup
    std::string RightButtonText;  // button one, always shown
    std::string WatermarkText;
    bool IsScalable = false;  // the scalable template, else the fixed-size one
    bool IsTransparent = false;
    bool UseMaxCameraDepth = false;  // popup camera at depth 100 instead of 98
    int32_t FontSize = 0;            // 0 keeps the template's size

    void EnableMaxCameraDepth() { UseMaxCameraDepth = true; }

    // The next id, as a new configuration takes it.
    static int64_t NextPopupID();

protected:
    TBGenericPopupBaseConfiguration(std::string message, std::string rightButtonText, std::string leftButtonText,
                                    std::string watermark, bool isScalable, bool isTransparent);
    TBGenericPopupBaseConfiguration(const TBGenericPopupBaseConfiguration&) = default;
};

}  // namespace TB::Base::GenericPopup::Core
