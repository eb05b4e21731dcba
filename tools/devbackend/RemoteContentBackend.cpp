#include "RemoteContentBackend.h"

#include <httplib.h>

#include <system_error>

#include "engine/file/FileReader.h"

namespace devbackend {
namespace {

// Plain names below the folder: no absolute path, no "..", no empty part.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return true;
}

}  // namespace

bool RemoteContentBackend::Find(const std::string& name, std::string& bytes, std::string& contentType) const {
    if (!IsSafeName(name)) return false;
    const auto path = _folder / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    if (!engine::FileReader::Read(path, bytes)) return false;
    contentType = path.extension() == ".json" ? "application/json; charset=utf-8" : "application/octet-stream";
    return true;
}

void RemoteContentBackend::Mount(httplib::Server& server) const {
    server.Get(std::string(Prefix) + "/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        std::string bytes;
        std::string contentType;
        if (!Find(request.matches[1], bytes, contentType)) {
            response.status = 404;
            response.set_content("no such content file\n", "text/plain");
            return;
        }
        response.set_content(std::move(bytes), contentType);
    });
}

}  // namespace devbackend
