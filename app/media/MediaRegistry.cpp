#include "app/media/MediaRegistry.h"

#include "app/data/DataLinks.h"
#include "app/media/NativeDeviceInfo.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL {

void MediaRegistry::FillLinks() {
    Common::ShellLinks::InitializeWebView.Fill(&WebViewHelper::Initialize);
    Common::ShellLinks::OpenWebView.Fill(&WebViewHelper::Open);
    DataManagement::DataLinks::DeleteRecordFile.Fill(&QLRecordPaintingUtil::DeleteFile);
    DataManagement::DataLinks::ReadDeviceFigures.Fill([] {
        using Native = Utils::AndroidNativeUtility;
        return DataManagement::DeviceFigures{Native::GetRuntimeMemoryMaxSize(), Native::GetRuntimeMemoryInitialSize(),
                                             Native::GetRuntimeMemoryAvailableSize(), Native::GetInternalMemoryAvailableSize(),
                                             Native::GetSDCardAvailableSize()};
    });
}

}  // namespace TB::QL
