#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TBFramework/diagnostics/IProvideDiagnostics.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace TB::Base {
class TBWebRequest;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TB::Diagnostics {

// Where the user-reporting service is, by backend tier: the resource
// "Diagnostics/TBDiagnosticsReportUrls", overlaid by the local settings member of the same name.
struct TBDiagnosticsReportUrls {
    std::string ProductionUrl;
    std::string PreviewUrl;
    std::string StagingUrl;
};
ENGINE_JSON_RECORD(TBDiagnosticsReportUrls, ProductionUrl, PreviewUrl, StagingUrl)

// The service's answer to one report.
struct TBDiagnosticsReportAnswer {
    int code = -1;
    std::string reportId;
};
ENGINE_JSON_RECORD(TBDiagnosticsReportAnswer, code, reportId)

// Sends one user report (a summary and attachments) to the user-reporting service as a
// multipart POST and answers (sent, report id) on the main thread, with a progress bar on top
// of the screen meanwhile. The report gets its own id (MakeReportId) in front of its summary and
// as its "reportId" field, with the fields "Category" ("Error") and "Platform.Version"; the id
// answered is the service's (the one it keeps the report under). Made from the built-in
// resource "TBDiagnosticsReportUploader"; Initialize keeps it across scene loads. Each object
// sends one report and removes itself once it has answered. Main thread only.
class TBDiagnosticsReportUploader : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBDiagnosticsReportUploader";
    static constexpr const char* ResourceName = "TBDiagnosticsReportUploader";
    static constexpr const char* UrlsResource = "Diagnostics/TBDiagnosticsReportUrls";
    static constexpr const char* UrlsLocalSettingsSection = "TBDiagnosticsReportUrls";
    static constexpr const char* ReportsPath = "/diagnostics/reports";

    using Completion = std::function<void(bool sent, const std::string& reportId)>;

    static void RegisterTemplate();
    // A new uploader from the resource; null (logged) when the resource is missing.
    static TBDiagnosticsReportUploader* Create();

    void Initialize();
    // A second report on the same object is refused (false, "").
    void SendUserReport(const std::string& summary, const std::vector<TBDiagnosticsAttachment>& attachments,
                        Completion completion);

    // The reports address of the current backend tier; empty when none is set.
    static std::string Endpoint();
    // The report id of a good answer (code 0, an id); false otherwise.
    static bool TryParseAnswer(std::string_view text, std::string& reportId);

    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Image> progressFill;
    // Percent, 0 to 100: the transfer's share, helped along by time so a small report moves too.
    int progress() const { return _progress; }
    bool isUploadingReport() const { return _uploading; }
    // The id this report was given.
    const std::string& reportId() const { return _reportId; }

protected:
    void Update() override;

private:
    void ShowProgress();
    void Answer(bool sent, const std::string& reportId);

    bool _initialized = false;
    bool _used = false;
    bool _uploading = false;
    int _progress = 0;
    float _fakeProgress = 0.0f;
    std::string _reportId;
    Completion _completion;
    std::shared_ptr<Base::TBWebRequest> _request;
};

}  // namespace TB::Diagnostics
