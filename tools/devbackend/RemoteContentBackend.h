#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace devbackend {

// The remote content server: "GET /content/<file>" answers a file of <content>/Remote/ (the
// catalogue "catalog.json" and the bundles it lists), as a content server answers the app's
// downloads. A name that climbs out of the folder, or names no file of it, is 404. Handlers may
// run on several server threads at once; they only read.
class RemoteContentBackend {
public:
    static constexpr const char* Prefix = "/content";

    explicit RemoteContentBackend(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Mount(httplib::Server& server) const;

    // The bytes of a file of the folder and its content type; false (a 404) when there is none.
    bool Find(const std::string& name, std::string& bytes, std::string& contentType) const;

private:
    std::filesystem::path _folder;
};

}  // namespace devbackend
