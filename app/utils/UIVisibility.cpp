#include "app/utils/UIVisibility.h"

#include "app/data/RuntimeDataManager.h"
#include "engine/core/GameObject.h"

namespace Quillora::Utils {

void UIVisibility::Start() {
    if (TB::QL::DataManagement::RuntimeDataManager::HideAllUI) gameObject()->SetActive(false);
}

}  // namespace Quillora::Utils
