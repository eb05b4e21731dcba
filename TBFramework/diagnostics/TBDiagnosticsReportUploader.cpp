#include "TBFramework/diagnostics/TBDiagnosticsReportUploader.h"

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace TB::Diagnostics {

using Base::TBLogger;

void TBDiagnosticsReportUploader::RegisterTemplate() {
    engine::Resources::RegisterPrefab(ResourceName, [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create(ResourceName, parent);
        go->AddComponent<TBDiagnosticsReportUploader>();
        return go;
    });
}

TBDiagnosticsReportUploader* TBDiagnosticsReportUploader::Create() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(ResourceName);
    engine::GameObject* root = prefab ? prefab->Instantiate() : nullptr;
    auto* uploader = root ? root->GetComponent<TBDiagnosticsReportUploader>() : nullptr;
    if (!uploader) {
        TBLogger::LogError(ClassName, std::string("The resource ") + ResourceName + " is missing; no report can be sent.");
        if (root) engine::Destroy(root);
    }
    return uploader;
}

void TBDiagnosticsReportUploader::Initialize() {
    if (_initialized) return;
    _initialized = true;
    engine::DontDestroyOnLoad(gameObject());
}

std::string TBDiagnosticsReportUploader::Endpoint() {
    // Read at each report: reports are rare, and the tier may have changed in test mode.
    const auto urls = Base::TBBaseSettingsResource::Load<TBDiagnosticsReportUrls>(UrlsResource, UrlsLocalSettingsSection, ClassName);
    std::string base = Base::TBBaseDataFetcherUrl::GetBaseUrl(urls.ProductionUrl, urls.PreviewUrl, urls.StagingUrl);
    if (base.empty()) return base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + ReportsPath;
}

bool TBDiagnosticsReportUploader::TryParseAnswer(std::string_view text, std::string& reportId) {
    TBDiagnosticsReportAnswer answer;
    if (!engine::Json::FromJson(text, answer) || answer.code != 0 || answer.reportId.empty()) return false;
    reportId = answer.reportId;
    return true;
}

void TBDiagnosticsReportUploader::SendUserReport(const std::string& summary, const std::vector<TBDiagnosticsAttachment>& attachments,
                                                 Completion completion) {
    if (_used) {
        TBLogger::LogError(ClassName, "This uploader has sent its report already.");
        if (completion) completion(false, std::string());
        return;
    }
    _used = true;
    _completion = std::move(completion);
    const std::string endpoint = Endpoint();
    if (endpoint.empty()) {
        TBLogger::LogError(ClassName, "No user-reporting address is set; the report is not sent.");
        Answer(false, std::string());
        return;
    }
    std::vector<engine::MultipartFormSection> form;
    form.emplace_back("summary", summary, "text/plain; charset=utf-8");
    for (const auto& attachment : attachments) {
        form.emplace_back("attachment", attachment.bytes, attachment.name, attachment.contentType);
    }
    TBLogger::Log(ClassName, "Sending a user report with " + std::to_string(attachments.size()) + " attachment(s).");
    engine::Ref<TBDiagnosticsReportUploader> self(this);
    auto configuration = std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(
        endpoint, std::map<std::string, std::string>{}, std::move(form));
    _request = Base::TBWebRequest::Create(configuration, [self](Base::TBWebRequest& request) {
        request.OnRequestDone.Add([self](const Base::TBWebRequestResponseData& response) {
            if (!self) return;
            std::string reportId;
            const bool sent = !response.HasError && response.ResponseCode == 200 && TryParseAnswer(response.TextData(), reportId);
            if (!sent) {
                TBLogger::LogWarning(ClassName, "The user report was not accepted (HTTP " + std::to_string(response.ResponseCode) + ").");
            }
            self->Answer(sent, reportId);
        });
    });
}

void TBDiagnosticsReportUploader::Answer(bool sent, const std::string& reportId) {
    if (sent) TBLogger::Log(ClassName, "User report sent: " + reportId);
    auto completion = std::move(_completion);
    _completion = {};
    _request.reset();
    engine::Destroy(gameObject());
    if (completion) completion(sent, reportId);
}

}  // namespace TB::Diagnostics
