#include "TBFramework/starter/TBStarterLog.h"

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Starter2::Core {

void TBStarterLog::Log(std::string_view message) { Base::TBLogger::Log(Tag, message); }
void TBStarterLog::LogError(std::string_view message) { Base::TBLogger::LogError(Tag, message); }

}  // namespace TB::Starter2::Core
