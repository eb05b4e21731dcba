#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace devbackend {

// One file of a user report, as it arrived.
struct ReportAttachment {
    std::string name;
    std::string contentType;
    std::string bytes;
};

// The diagnostics service's user reports ("POST /diagnostics/reports", multipart: a "summary"
// field and one "attachment" file part per attachment). Each report gets the next id
// ("DR-000001", …) and, with a store, is kept as <store>/reports/<id>/ (summary.txt and the
// attachments, written atomically), so ids go on counting across runs. The answer is
// {"code":0,"reportId":"…"}; a request without a summary is refused (400, code 1). Handlers
// may run on several server threads at once.
class DiagnosticsReportBackend {
public:
    // An empty store keeps nothing and counts from 1.
    explicit DiagnosticsReportBackend(std::filesystem::path store);

    void Mount(httplib::Server& server);

    // The answer body and HTTP status to one report.
    std::string HandleReport(const std::string& summary, const std::vector<ReportAttachment>& attachments, int& status);

private:
    std::filesystem::path _reports;
    int _lastId = 0;
    std::mutex _mutex;  // guards _lastId and the files under _reports
};

}  // namespace devbackend
