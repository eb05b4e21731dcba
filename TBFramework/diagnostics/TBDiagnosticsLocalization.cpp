#include "TBFramework/diagnostics/TBDiagnosticsLocalization.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"

namespace TB::Diagnostics {
namespace {

bool IsChinese() {
    const auto* languages = Base::TBBaseLanguageManager::Current();
    return languages && languages->IsCurrentLanguageChinese();
}

}  // namespace

std::string TBDiagnosticsLocalization::GetSubmitMessage() { return IsChinese() ? "提交" : "Submit"; }
std::string TBDiagnosticsLocalization::GetCancelMessage() { return IsChinese() ? "取消" : "Cancel"; }

}  // namespace TB::Diagnostics
