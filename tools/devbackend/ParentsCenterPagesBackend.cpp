/*
 * Serves a flat folder of HTML pages and PNG pictures over one GET route. Mount tries the request
 * as a picture first, then strips the configured suffix and hands the bare name to TryRead; a name
 * that fits neither, or has no file, gets 404. Files are read anew for each request.
 */
#include "ParentsCenterPagesBackend.h"

#include <httplib.h>

#include <algorithm>

#include "engine/file/FileReader.h"

namespace devbackend {
namespace {

// Dots and slashes are refused, so a name joined to the folder cannot lead out of it: "news-1"
// passes, "a.b" and "News" do not.
bool IsPageName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

}  // namespace

bool ParentsCenterPagesBackend::TryRead(const std::string& name, std::string& html) const {
    return IsPageName(name) && engine::FileReader::Read(_folder / (name + ".html"), html);
}

void ParentsCenterPagesBackend::Mount(httplib::Server& server) {
    server.Get(_prefix + "([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
        std::string name = request.matches[1].str();
        // The news button's pictures.
        constexpr std::string_view Png = ".png";
        std::string bytes;
        if (name.size() > Png.size() && name.ends_with(Png) && IsPageName(name.substr(0, name.size() - Png.size())) &&
            engine::FileReader::Read(_folder / name, bytes)) {
            response.set_content(bytes, "image/png");
            return;
        }
        // An empty suffix matches every name. With the suffix ".html", "terms.html" becomes
        // "terms"; with an empty one the dot stays and IsPageName refuses it.
        const bool suffixed = name.size() > _suffix.size() && name.compare(name.size() - _suffix.size(), _suffix.size(), _suffix) == 0;
        std::string html;
        if (!suffixed || !TryRead(name.substr(0, name.size() - _suffix.size()), html)) {
            response.status = 404;
            response.set_content("no such page\n", "text/plain");
            return;
        }
        response.set_content(html, "text/html; charset=utf-8");
    });
}

}  // namespace devbackend
