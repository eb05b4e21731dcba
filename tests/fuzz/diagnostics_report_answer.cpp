// The user-reporting service's answer to a report: any text either gives a report id (only
// with code 0 and a non-empty id) or is refused and leaves the caller's id as it was.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/diagnostics/TBDiagnosticsReportUploader.h"

using TB::Diagnostics::TBDiagnosticsReportUploader;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reportId = "mark";
    if (!TBDiagnosticsReportUploader::TryParseAnswer(quillora::fuzz::Text(data, size), reportId)) {
        Require(reportId == "mark", "a refused answer leaves the id as it was");
        return 0;
    }
    Require(!reportId.empty(), "an accepted answer names its report");
    return 0;
}
