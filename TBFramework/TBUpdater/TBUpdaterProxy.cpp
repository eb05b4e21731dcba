#include "TBFramework/TBUpdater/TBUpdaterProxy.h"

namespace TB::Updater {

TBUpdaterProxy::TBUpdaterProxy() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::Updater
