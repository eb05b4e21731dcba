/*
 * Hands out the engine's product name as the app name, without translating it here.
 */
#include "TBFramework/TBAccount/Utilities/TBAccountNativeUtils.h"

#include "engine/core/Application.h"

namespace TB::Account::Utilities {

std::string TBAccountNativeUtils::GetCurrentLocalizedAppName() { return engine::Application::productName(); }

}  // namespace TB::Account::Utilities
