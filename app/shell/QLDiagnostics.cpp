/*
 * Runs the report flow as a chain of popups and one upload: confirm, send, then show either the
 * report number or an offer to retry, which leads back to sending. No state is kept between the
 * steps; the text and the caller's callback travel from one step to the next inside the lambdas.
 * Whichever branch ends the flow is the one that runs the callback, so a new branch must either
 * pass it on or call it.
 */
#include "app/shell/QLDiagnostics.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "TBFramework/diagnostics/TBDiagnosticsLocalization.h"
#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "TBFramework/diagnostics/TBDiagnosticsReportUploader.h"
#include "app/data/SaveDataManager.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/OperationHintNormalPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/core/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/ui/GUIUtility.h"

namespace TB::QL {
namespace {

using Common::Popup::QLMessagePopupBase;
using Common::Popup::QLPopupManager;
using Diagnostics::TBDiagnosticsLocalization;
using Diagnostics::TBDiagnosticsReportUploader;

void Log(const std::string& text, QLLogger::Type type = QLLogger::Type::CachedLog) { QLLogger::Log(QLDiagnostics::ClassName, text, type); }

// Lets the steps end the flow without checking for an empty callback, which std::function would
// answer with an exception.
void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

// Copies the text into bytes and returns a filled optional even for an empty text; Send() relies
// on that when it dereferences the result unchecked.
std::optional<Diagnostics::TBDiagnosticsAttachment> QLDiagnostics::CacheLogProvider::ProvideDiagnostics() {
    return Diagnostics::TBDiagnosticsAttachment{AttachmentName, std::vector<uint8_t>(_data.begin(), _data.end()), "text/plain"};
}

std::string QLDiagnostics::FormatReportDate(LocalDateTime time) {
    static constexpr std::array<const char*, 12> Months = {"一月", "二月", "三月", "四月",   "五月",   "六月",
                                                           "七月", "八月", "九月", "十月", "十一月", "十二月"};
    // Fractions of a second are cut off, not rounded, before the date is formatted.
    return Diagnostics::TBDiagnostics::FormatHeaderDate(std::chrono::floor<std::chrono::seconds>(time), Months);
}

std::string QLDiagnostics::ReportSummary(LocalDateTime now) {
    return "Application: " + engine::Application::productName() + " \n" + "Date: " + FormatReportDate(now) + " \n" +
           "Identifier: " + engine::Application::identifier() + " \nVersion: " + engine::Application::version() + " \n";
}

std::string QLDiagnostics::KeptAsideSummary() {
    std::string text;
    for (const auto& path : DataManagement::SaveDataManager::KeptAsideFiles()) {
        // The error_code overload keeps a file that can't be read from throwing in the middle of a
        // report. Its line then has the path alone; a readable file of 512 bytes ends in " (512
        // bytes)".
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        text += "Kept aside: " + path.string() + (error ? std::string() : " (" + std::to_string(size) + " bytes)") + " \n";
    }
    return text;
}

void QLDiagnostics::Upload(const std::string& text, std::function<void()> callback) {
    QLMessagePopupBase::MessagePopupProxyParam param("提交报告", "报告已生成，请提交。", TBDiagnosticsLocalization::GetSubmitMessage(),
                                                     TBDiagnosticsLocalization::GetCancelMessage(),
                                                     QLMessagePopupBase::CancelButtonType::Text);
    QLPopupManager::ShowPopup<Common::Popup::OperationHintNormalPopup>(
        param,
        std::function<void(bool)>([text, callback = std::move(callback)](bool submit) mutable {
            if (!submit) {
                Log("report cancelled.");
                Call(callback);
                return;
            }
            Send(std::move(text), std::move(callback));
        }),
        CameraDepth);
}

void QLDiagnostics::Send(std::string text, std::function<void()> callback) {
    auto* uploader = TBDiagnosticsReportUploader::Create();
    if (!uploader) {
        // Having no uploader is treated like a failed upload: the user gets the same retry popup,
        // and the callback stays with the flow.
        ShowFailed(std::move(text), std::move(callback));
        return;
    }
    uploader->Initialize();
    // The attachment is built here, while `text` is still whole: the completion lambda below moves
    // it away to keep it for a retry.
    CacheLogProvider provider(text);
    std::vector<Diagnostics::TBDiagnosticsAttachment> attachments{*provider.ProvideDiagnostics()};
    Log("sending report.");
    // The header is put together for each attempt, so a retry carries the time of that attempt and
    // the files kept aside by then.
    uploader->SendUserReport(ReportSummary(QLDateTime::Now()) + KeptAsideSummary(), attachments,
                             [text = std::move(text), callback = std::move(callback)](bool sent, const std::string& reportId) mutable {
                                 // The callback is not run here in either case; it goes on to the
                                 // result popup and runs when that is answered.
                                 if (sent) {
                                     Log("report sent: " + reportId);
                                     ShowSent(reportId, std::move(callback));
                                 } else {
                                     Log("report not sent.", QLLogger::Type::Error);
                                     ShowFailed(std::move(text), std::move(callback));
                                 }
                             });
}

void QLDiagnostics::ShowSent(const std::string& reportId, std::function<void()> callback) {
    // The button copies the number, so a parent can paste it into a message to support.
    QLMessagePopupBase::MessagePopupProxyParam param("诊断提交成功", "编号：" + reportId, "复制编号", "",
                                                     QLMessagePopupBase::CancelButtonType::None);
    QLPopupManager::ShowPopup<Common::Popup::MessageConfirmPositivePopup>(
        param, std::function<void(bool)>([reportId, callback = std::move(callback)](bool) {
            if (engine::GUIUtility::SetSystemCopyBuffer(reportId)) Log("report number copied: " + reportId);
            Call(callback);
        }),
        CameraDepth);
}

// No attempts are counted: every failure comes back here with the same text and callback until the
// user cancels or an upload succeeds.
void QLDiagnostics::ShowFailed(std::string text, std::function<void()> callback) {
    QLMessagePopupBase::MessagePopupProxyParam param("诊断提交错误", "报告上传出现了问题，重新试试吧？", "重试", "取消",
                                                     QLMessagePopupBase::CancelButtonType::Text);
    QLPopupManager::ShowPopup<Common::Popup::OperationHintNegativePopup>(
        param,
        std::function<void(bool)>([text = std::move(text), callback = std::move(callback)](bool retry) mutable {
            if (retry) {
                Send(std::move(text), std::move(callback));
            } else {
                Call(callback);
            }
        }),
        CameraDepth);
}

}  // namespace TB::QL
