/*
 * Describes a popup whose header is instantiated from a template path instead of being picked from
 * ready pictures. The constructors differ only in the number of strings, and the shorter one
 * forwards an empty left text, which the popup UI shows as a lone button.
 */
#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupBaseConfiguration.h"

namespace TB::Base::GenericPopup {

// A generic popup whose header is a template loaded by resource path.
class TBGenericPopupCustomConfiguration : public Core::TBGenericPopupBaseConfiguration {
public:
    // Here the third string is the header path; in the longer form below it is the left button's
    // text.
    TBGenericPopupCustomConfiguration(std::string message, std::string rightButtonText,
                                      std::string customHeaderIconResourcesPath, std::string watermark,
                                      bool isScalable, bool isTransparent)
        : TBGenericPopupCustomConfiguration(std::move(message), std::move(rightButtonText), std::string(),
                                            std::move(customHeaderIconResourcesPath), std::move(watermark), isScalable,
                                            isTransparent) {}
    TBGenericPopupCustomConfiguration(std::string message, std::string rightButtonText, std::string leftButtonText,
                                      std::string customHeaderIconResourcesPath, std::string watermark,
                                      bool isScalable, bool isTransparent)
        : TBGenericPopupBaseConfiguration(std::move(message), std::move(rightButtonText), std::move(leftButtonText),
                                          std::move(watermark), isScalable, isTransparent),
          CustomHeaderIconResourcesPath(std::move(customHeaderIconResourcesPath)) {}

    // Custom is what lets the popup UI cast to this class and read the path.
    Core::PopupConfigurationType ConfigurationType() const override { return Core::PopupConfigurationType::Custom; }
    std::unique_ptr<TBGenericPopupBaseConfiguration> Clone() const override {
        return std::make_unique<TBGenericPopupCustomConfiguration>(*this);
    }

    // A blank path means no header and logs no error.
    std::string CustomHeaderIconResourcesPath;
};

}  // namespace TB::Base::GenericPopup
