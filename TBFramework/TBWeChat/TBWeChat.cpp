#include "TBFramework/TBWeChat/TBWeChat.h"

namespace TB::WeChat {

TBWeChat::TBWeChat() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::WeChat
