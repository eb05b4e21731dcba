#include "app/minigames/MiniGamesRegistry.h"

#include "app/minigames/MiniGameAccessibilityChecker.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL {

void MiniGamesRegistry::FillLinks() {
    Common::ShellLinks::CheckMiniGameAccess.Fill(
        [](std::function<void(bool)> answer) { MiniGameAccessibilityChecker::CheckAccessibility(answer); });
}

}  // namespace TB::QL
