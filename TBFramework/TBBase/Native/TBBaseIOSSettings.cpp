/*
 * Stub whose reads ignore the key and whose writes drop the value.
 */
#include "TBFramework/TBBase/Native/TBBaseIOSSettings.h"

namespace TB::Base {

bool TBBaseIOSSettings::GetBoolValue(const std::string&) { return false; }

void TBBaseIOSSettings::SetBoolValue(const std::string&, bool) {}

}  // namespace TB::Base
