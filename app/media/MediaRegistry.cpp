#include "app/media/MediaRegistry.h"

#include "app/analytics/AnalyticsLinks.h"
#include "app/data/DataLinks.h"
#include "app/media/NativeDeviceInfo.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL {

void MediaRegistry::FillLinks() {
    Common::ShellLinks::InitializeWebView.Fill(&WebViewHelper::Initialize);
    Common::ShellLinks::OpenWebView.Fill(&WebViewHelper::Open);
    AnalyticsLinks::SoundDeviceName.Fill([] {
        return std::string(engine::EnumNames::Name(Utils::NativeInfoHelper::Provider().GetSoundDeviceType()));
    });
    DataManagement::DataLinks::DeleteRecordFile.Fill(&QLRecordPaintingUtil::DeleteFile);
    DataManagement::DataLinks::ReadDeviceFigures.Fill([] {
        using Native = Utils::AndroidNativeUtility;
        return DataManagement::DeviceFigures{Native::GetRuntimeMemoryMaxSize(), Native::GetRuntimeMemoryInitialSize(),
                                             Native::GetRuntimeMemoryAvailableSize(), Native::GetInternalMemoryAvailableSize(),
                                             Native::GetSDCardAvailableSize()};
    });
}

}  // namespace TB::QL
