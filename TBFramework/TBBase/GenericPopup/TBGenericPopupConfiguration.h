/*
 * Describes a popup whose header is picked by a HeaderIcons value. The one-button constructor
 * passes an empty left text to the two-button one, and the popup UI takes that emptiness as the
 * sign of a lone button. The manager shows a Clone, so fields must be set before the popup is
 * asked for.
 */
#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/GenericPopup/HeaderIcons.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupBaseConfiguration.h"

namespace TB::Base::GenericPopup {

// A generic popup with one of the templates' header pictures.
class TBGenericPopupConfiguration : public Core::TBGenericPopupBaseConfiguration {
public:
    // One button.
    TBGenericPopupConfiguration(std::string message, std::string rightButtonText, HeaderIcons headerIcon,
                                std::string watermark, bool isScalable, bool isTransparent)
        : TBGenericPopupConfiguration(std::move(message), std::move(rightButtonText), std::string(), headerIcon,
                                      std::move(watermark), isScalable, isTransparent) {}
    // Two buttons.
    TBGenericPopupConfiguration(std::string message, std::string rightButtonText, std::string leftButtonText,
                                HeaderIcons headerIcon, std::string watermark, bool isScalable, bool isTransparent)
        : TBGenericPopupBaseConfiguration(std::move(message), std::move(rightButtonText), std::move(leftButtonText),
                                          std::move(watermark), isScalable, isTransparent),
          HeaderIcon(headerIcon) {}

    // The popup UI casts to this class for anything but Custom, so value and class must stay
    // paired.
    Core::PopupConfigurationType ConfigurationType() const override { return Core::PopupConfigurationType::Default; }
    std::unique_ptr<TBGenericPopupBaseConfiguration> Clone() const override {
        // The copy keeps PopupID; the caller can close the popup by it.
        return std::make_unique<TBGenericPopupConfiguration>(*this);
    }

    // None matches no picture in the built-in templates and leaves the header empty.
    HeaderIcons HeaderIcon = HeaderIcons::None;
};

}  // namespace TB::Base::GenericPopup
