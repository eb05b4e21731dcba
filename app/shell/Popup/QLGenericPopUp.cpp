/*
 * Hands the app's message settings to the framework's generic popup manager, unpacking the
 * configuration field by field into the framework's own type. The type of the callback picks the
 * overload and with it the number of buttons.
 */
#include "app/shell/Popup/QLGenericPopUp.h"

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"

namespace TB::QL::Common::Popup {

using Base::GenericPopup::TBGenericPopupConfiguration;
using Base::GenericPopup::TBGenericPopupManager;

// LeftButtonText is not passed on, so a configuration built for two buttons still gives one button
// when the callback takes no argument.
void QLGenericPopUp::Show(const QLGenericPopupConfiguration& configuration, std::function<void()> onClose) {
    TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration(configuration.MessageText, configuration.RightButtonText,
                                                                 configuration.HeaderIcon, configuration.WatermarkText,
                                                                 configuration.IsScalable, configuration.IsTransparent),
                                     std::move(onClose));
}

// Here LeftButtonText goes along as it is, even when empty.
void QLGenericPopUp::Show(const QLGenericPopupConfiguration& configuration, std::function<void(bool)> onClose) {
    TBGenericPopupManager::ShowPopup(
        TBGenericPopupConfiguration(configuration.MessageText, configuration.RightButtonText,
                                    configuration.LeftButtonText, configuration.HeaderIcon, configuration.WatermarkText,
                                    configuration.IsScalable, configuration.IsTransparent),
        std::move(onClose));
}

}  // namespace TB::QL::Common::Popup
