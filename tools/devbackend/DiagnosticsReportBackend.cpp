#include "DiagnosticsReportBackend.h"

#include <httplib.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"

namespace devbackend {
namespace {

constexpr const char* ReportsPath = "/diagnostics/reports";
constexpr const char* IdPrefix = "DR-";

std::string FormatId(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%06d", IdPrefix, id);
    return text;
}

// The attachment's own name without any folder part, so a report cannot write outside its folder.
std::string SafeFileName(const std::string& name, size_t index) {
    const std::string base = std::filesystem::path(name).filename().string();
    if (base.empty() || base == "." || base == ".." || base == "summary.txt") return "attachment-" + std::to_string(index);
    return base;
}

std::string Refuse(int& status, const std::string& message) {
    status = 400;
    return nlohmann::json{{"code", 1}, {"message", message}}.dump();
}

}  // namespace

DiagnosticsReportBackend::DiagnosticsReportBackend(std::filesystem::path store) {
    if (store.empty()) return;
    _reports = store / "reports";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_reports, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(IdPrefix, 0) != 0) continue;
        try {
            _lastId = std::max(_lastId, std::stoi(name.substr(3)));
        } catch (const std::exception&) {
        }
    }
}

void DiagnosticsReportBackend::Mount(httplib::Server& server) {
    server.Post(ReportsPath, [this](const httplib::Request& request, httplib::Response& response) {
        int status = 200;
        std::string body;
        if (!request.is_multipart_form_data() || !request.has_file("summary")) {
            body = Refuse(status, "a report needs a summary");
        } else {
            std::vector<ReportAttachment> attachments;
            const auto range = request.files.equal_range("attachment");
            for (auto it = range.first; it != range.second; ++it) {
                attachments.push_back({it->second.filename, it->second.content_type, it->second.content});
            }
            body = HandleReport(request.get_file_value("summary").content, attachments, status);
        }
        response.status = status;
        response.set_content(body, "application/json; charset=utf-8");
    });
}

std::string DiagnosticsReportBackend::HandleReport(const std::string& summary, const std::vector<ReportAttachment>& attachments,
                                                   int& status) {
    if (summary.empty()) return Refuse(status, "a report needs a summary");
    std::lock_guard lock(_mutex);
    const std::string id = FormatId(++_lastId);
    if (!_reports.empty()) {
        const auto folder = _reports / id;
        std::string why;
        bool written = engine::AtomicFile::CreateFolders(folder, &why) && engine::AtomicFile::Write(folder / "summary.txt", summary, &why);
        for (size_t i = 0; written && i < attachments.size(); ++i) {
            written = engine::AtomicFile::Write(folder / SafeFileName(attachments[i].name, i), attachments[i].bytes, &why);
        }
        if (!written) {
            status = 500;
            return nlohmann::json{{"code", 2}, {"message", "the report could not be kept"}}.dump();
        }
    }
    std::printf("devbackend: user report %s with %zu attachment(s)\n", id.c_str(), attachments.size());
    std::fflush(stdout);
    status = 200;
    return nlohmann::json{{"code", 0}, {"reportId", id}}.dump();
}

}  // namespace devbackend
