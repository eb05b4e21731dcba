/*
 * Carries the texts, icon and flags of one message from app code to QLGenericPopUp, which reads
 * them field by field. The two constructors differ only in the left button's text; there is no
 * default constructor, so the caller gives every other value.
 */
#pragma once

#include <string>

#include "TBFramework/TBBase/GenericPopup/HeaderIcons.h"

namespace TB::QL::Common::Popup {

// A message for the framework's generic popup, as the app words it.
struct QLGenericPopupConfiguration {
    using HeaderIcons = Base::GenericPopup::HeaderIcons;

    // One button.
    QLGenericPopupConfiguration(std::string messageText, std::string rightButtonText, HeaderIcons headerIcon,
                                std::string watermarkText, bool isScalable, bool isTransparent)
        : MessageText(std::move(messageText)),
          RightButtonText(std::move(rightButtonText)),
          WatermarkText(std::move(watermarkText)),
          IsScalable(isScalable),
          IsTransparent(isTransparent),
          HeaderIcon(headerIcon) {}
    // Two buttons.
    QLGenericPopupConfiguration(std::string messageText, std::string rightButtonText, std::string leftButtonText,
                                HeaderIcons headerIcon, std::string watermarkText, bool isScalable, bool isTransparent)
        : MessageText(std::move(messageText)),
          LeftButtonText(std::move(leftButtonText)),
          RightButtonText(std::move(rightButtonText)),
          WatermarkText(std::move(watermarkText)),
          IsScalable(isScalable),
          IsTransparent(isTransparent),
          HeaderIcon(headerIcon) {}

    std::string MessageText;
    // Stays empty after the one-button constructor. Nothing here records which constructor ran, so
    // the number of buttons is settled later, by the Show overload the caller picks.
    std::string LeftButtonText;
    std::string RightButtonText;
    std::string WatermarkText;
    bool IsScalable = true;
    bool IsTransparent = false;
    HeaderIcons HeaderIcon = HeaderIcons::None;
};

}  // namespace TB::QL::Common::Popup
