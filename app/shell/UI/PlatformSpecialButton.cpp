/*
 * Compares the target platform string with platformToShow once, at Start; the match is exact,
 * capitals included.
 */
#include "app/shell/UI/PlatformSpecialButton.h"

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "engine/core/GameObject.h"

namespace QL::BS::UI {

void PlatformSpecialButton::Start() {
    gameObject()->SetActive(TB::Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString() == platformToShow);
}

}  // namespace QL::BS::UI
