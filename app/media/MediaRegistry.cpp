#include "app/media/MediaRegistry.h"

#include "app/data/DataLinks.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL {

void MediaRegistry::FillLinks() {
    Common::ShellLinks::InitializeWebView.Fill(&WebViewHelper::Initialize);
    Common::ShellLinks::OpenWebView.Fill(&WebViewHelper::Open);
    DataManagement::DataLinks::DeleteRecordFile.Fill(&QLRecordPaintingUtil::DeleteFile);
}

}  // namespace TB::QL
