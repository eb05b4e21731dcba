/*
 * Sends one report per instance and shows its progress in a bar of its own. SendUserReport builds
 * the multipart form, with texts passed through the privacy filter, and starts the request; Update
 * moves the bar while _uploading holds; Answer ends the attempt by destroying the object and then
 * telling the caller. A missing address and the server's answer both go through Answer. Because an
 * instance is gone after its answer, each attempt needs a new one from Create, whose template
 * RegisterTemplate must have registered first.
 */
#include "TBFramework/diagnostics/TBDiagnosticsReportUploader.h"
#include "TBFramework/diagnostics/TBDiagnosticsPrivacyFilter.h"

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <cmath>

namespace TB::Diagnostics {

using Base::TBLogger;

void TBDiagnosticsReportUploader::RegisterTemplate() {
    engine::Resources::RegisterPrefab(ResourceName, [](engine::Transform* parent) {
        engine::ui::UIBuilder::EnsureEventSystem();
        auto* go = engine::GameObject::Create(ResourceName, parent);
        auto* cameraObject = engine::GameObject::Create("UploaderCamera", go->transform());
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetClearFlags(engine::CameraClearFlags::Depth);
        camera->SetDepth(96.0f);  // over the diagnostics header bar's place
        engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", go->transform(), camera, {1920.0f, 1080.0f}, 0.5f);
        engine::ui::UIBuilder::KeepCameraToCanvas(*camera, canvas);
        engine::ui::UINode bar = canvas.Child("ProgressBar").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -20.0f}).Size({900.0f, 70.0f});
        // Neither this image nor the fill takes touches, so the bar does not block what lies under
        // it.
        bar.AddImage(engine::Color(0.2f, 0.2f, 0.2f, 0.85f))->SetRaycastTarget(false);
        // Fixed to the left edge with no width; ShowProgress widens it to the right.
        engine::ui::UINode fill = bar.Child("Fill").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size({0.0f, -12.0f}).Position({6.0f, 0.0f});
        auto* fillImage = fill.AddImage(engine::Color(0.3f, 0.75f, 0.4f, 1.0f));
        fillImage->SetRaycastTarget(false);
        auto* text = bar.Child("ProgressText").Stretch().AddText("0%", 40);
        text->SetColor(engine::Color::white());
        auto* uploader = go->AddComponent<TBDiagnosticsReportUploader>();
        uploader->progressText = text;
        uploader->progressFill = fillImage;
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
    // Returned as it is, because with ReportsPath added the result would no longer be empty and
    // SendUserReport would miss that no address is set.
    if (base.empty()) return base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + ReportsPath;
}

bool TBDiagnosticsReportUploader::TryParseAnswer(std::string_view text, std::string& reportId) {
    TBDiagnosticsReportAnswer answer;
    // Valid JSON is not enough: the code must be 0 and an id present. reportId is written only on
    // success, so the caller's empty string stays empty otherwise.
    if (!engine::Json::FromJson(text, answer) || answer.code != 0 || answer.reportId.empty()) return false;
    reportId = answer.reportId;
    return true;
}

void TBDiagnosticsReportUploader::SendUserReport(const std::string& summary, const std::vector<TBDiagnosticsAttachment>& attachments,
                                                 Completion completion) {
    if (_used) {
        TBLogger::LogError(ClassName, "This uploader has sent its report already.");
        // Calls the new completion directly: Answer would stop the first report and destroy this
        // object under it.
        if (completion) completion(false, std::string());
        return;
    }
    _used = true;
    _completion = std::move(completion);
    _progress = 0;
    _fakeProgress = 0.0f;
    _uploading = true;
    ShowProgress();
    TBLogger::Log(ClassName, "trying to send report: \n" + summary);
    const std::string endpoint = Endpoint();
    if (endpoint.empty()) {
        TBLogger::LogError(ClassName, "No user-reporting address is set; the report is not sent.");
        Answer(false, std::string());
        return;
    }
    // This id goes out with the form; the one handed to the caller is taken from the server's
    // answer.
    _reportId = TBDiagnostics::MakeReportId(TBDiagnostics::LocalNow());
    std::vector<engine::MultipartFormSection> form;
    // Whatever a provider gathered, phone numbers and e-mail addresses never leave in a report.
    form.emplace_back("summary", _reportId + " " + TBDiagnosticsPrivacyFilter::Scrub(summary), "text/plain; charset=utf-8");
    form.emplace_back("reportId", _reportId, "text/plain; charset=utf-8");
    form.emplace_back("Category", "Error", "text/plain; charset=utf-8");
    form.emplace_back("Platform.Version", std::string(engine::ToString(engine::Application::platform())) + "." + engine::Application::version(), "text/plain; charset=utf-8");
    for (const auto& attachment : attachments) {
        if (attachment.contentType.starts_with("text/")) {
            // The filter works on strings, so the bytes are copied into one and the scrubbed copy
            // goes into the form. A replacement can change the length, which a binary format may
            // not bear, so only text types take this way.
            const std::string text(attachment.bytes.begin(), attachment.bytes.end());
            const std::string scrubbed = TBDiagnosticsPrivacyFilter::Scrub(text);
            form.emplace_back("attachment", std::vector<uint8_t>(scrubbed.begin(), scrubbed.end()), attachment.name,
                              attachment.contentType);
        } else {
            form.emplace_back("attachment", attachment.bytes, attachment.name, attachment.contentType);
        }
    }
    TBLogger::Log(ClassName, "Sending a user report with " + std::to_string(attachments.size()) + " attachment(s).");
    // A reference that goes null with the object: the answer may come after the uploader was
    // destroyed, and a plain this would dangle then.
    engine::Ref<TBDiagnosticsReportUploader> self(this);
    auto configuration = std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(
        endpoint, std::map<std::string, std::string>{}, std::move(form));
    _request = Base::TBWebRequest::Create(configuration, [self](Base::TBWebRequest& request) {
        request.OnRequestDone.Add([self](const Base::TBWebRequestResponseData& response) {
            if (!self) return;
            std::string reportId;
            // The checks run left to right, so the body is parsed only for an error-free answer
            // with status 200.
            const bool sent = !response.HasError && response.ResponseCode == 200 && TryParseAnswer(response.TextData(), reportId);
            if (!sent) {
                TBLogger::LogWarning(ClassName, "The user report was not accepted (HTTP " + std::to_string(response.ResponseCode) + ").");
            }
            self->Answer(sent, reportId);
        });
    });
}

void TBDiagnosticsReportUploader::Update() {
    if (!_uploading) return;
    float transfer = 0.0f;
    // Upload and download count for half each: upload done and no answer yet gives 50.
    // _fakeProgress adds 10 a second so that the bar moves even when the transfer stands still;
    // three seconds in, that makes 80. Reaching 100 does not end the upload, only Answer does.
    if (_request && _request->Request()) transfer = (_request->Request()->uploadProgress() + _request->Request()->downloadProgress()) * 0.5f * 100.0f;
    _fakeProgress = std::clamp(_fakeProgress + engine::Time::unscaledDeltaTime() * 10.0f, 0.0f, 100.0f);
    _progress = static_cast<int>(std::lround(std::clamp(_fakeProgress + transfer, 0.0f, 100.0f)));
    ShowProgress();
}

void TBDiagnosticsReportUploader::ShowProgress() {
    if (progressText) progressText->SetText(std::to_string(_progress) + "%");
    // The bar is 900 wide with 6 left free on each side, so 888 is full: 8.88 for each percent,
    // 444 at 50.
    if (progressFill) progressFill->rectTransform()->SetSizeDelta({8.88f * static_cast<float>(_progress), -12.0f});
}

void TBDiagnosticsReportUploader::Answer(bool sent, const std::string& reportId) {
    _uploading = false;
    TBLogger::Log(ClassName, std::string("Sending error report completed successfully: ") + (sent ? "True" : "False"));
    if (sent) TBLogger::Log(ClassName, "User report sent: " + reportId);
    // Moved to a local, so the call at the end needs nothing from the object just destroyed and a
    // second Answer would call nobody.
    auto completion = std::move(_completion);
    _completion = {};
    _request.reset();
    engine::Destroy(gameObject());
    if (completion) completion(sent, reportId);
}

}  // namespace TB::Diagnostics
