#include "TBFramework/TBGameSettings/TBGameSettings.h"

namespace TB::GameSettings {

TBGameSettings::TBGameSettings() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::GameSettings
