#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"

#include "engine/core/GameObject.h"

namespace TB::Base::GenericPopup {

void TBGenericPopupUI::SetupPopupAndShow(const Core::TBGenericPopupBaseConfiguration&) { gameObject()->SetActive(true); }

void TBGenericPopupUI::Dispose() { engine::Destroy(gameObject()); }

}  // namespace TB::Base::GenericPopup
