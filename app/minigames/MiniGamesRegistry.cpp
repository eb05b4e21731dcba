#include "app/minigames/MiniGamesRegistry.h"

#include "app/minigames/AnimalSoundHelper.h"
#include "app/minigames/AttachPointModel.h"
#include "app/minigames/MiniGameAccessibilityChecker.h"
#include "app/minigames/UI/MiniGameProgressBar.h"
#include "app/minigames/UI/ProgressItem.h"
#include "app/shell/ShellLinks.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL {

void MiniGamesRegistry::FillLinks() {
    Common::ShellLinks::CheckMiniGameAccess.Fill(
        [](std::function<void(bool)> answer) { MiniGameAccessibilityChecker::CheckAccessibility(answer); });
}

void MiniGamesRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    if (TypeRegistry::Find(typeid(Minigame::ProgressItem))) return;
    TypeRegistry::Register<Minigame::ProgressItem>("ProgressItem");
    TypeRegistry::Register<Minigame::MiniGameProgressBar>("MiniGameProgressBar");
    TypeRegistry::Register<Minigame::AnimalSoundHelper>("AnimalSoundHelper");
    TypeRegistry::Register<Minigame::AttachPointModel>("AttachPointModel");
}

}  // namespace TB::QL
