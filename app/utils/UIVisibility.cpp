#include "app/utils/UIVisibility.h"

#include "app/core/RunModes.h"
#include "engine/core/GameObject.h"

namespace Quillora::Utils {

void UIVisibility::Start() {
    if (TB::QL::RunModes::HideAllUI) gameObject()->SetActive(false);
}

}  // namespace Quillora::Utils
