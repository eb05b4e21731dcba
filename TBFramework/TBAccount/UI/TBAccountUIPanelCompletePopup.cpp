/*
 * Turns the step's icon text into the one child of "Icons" that is shown, and leaves other texts
 * to the base panel.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelCompletePopup.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::Account::UI {

void TBAccountUIPanelCompletePopup::HandleText(const std::string& name, const std::string& value) {
    if (name != IconType) return TBAccountModelPanel::HandleText(name, value);
    auto* icons = FindPart("Icons");
    if (!icons) return;
    char* end = nullptr;
    const long index = std::strtol(value.c_str(), &end, 10);
    // The whole text must be a number: "1" shows the second picture, "1x" none. Empty text also
    // ends at '\0', hence its own test.
    const bool number = !value.empty() && end && *end == '\0';
    for (int i = 0; i < icons->transform()->childCount(); ++i) icons->transform()->GetChild(i)->gameObject()->SetActive(number && index == i);
}

}  // namespace TB::Account::UI
