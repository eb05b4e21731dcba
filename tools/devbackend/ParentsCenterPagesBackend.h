#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace devbackend {

// The parents' center's web pages: "GET /mycenter/<name>" answers <content>/Backend/pages/mycenter/
// <name>.html (the help centre, the news entries, the brand and newsletter pages), names of
// lower-case letters, digits and dashes only; anything else is 404. Reads files only, so handlers
// may run on several server threads at once.
class ParentsCenterPagesBackend {
public:
    static constexpr const char* Prefix = "/mycenter/";

    explicit ParentsCenterPagesBackend(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Mount(httplib::Server& server);
    // The page's text, or false when there is no such page.
    bool TryRead(const std::string& name, std::string& html) const;

private:
    std::filesystem::path _folder;
};

}  // namespace devbackend
