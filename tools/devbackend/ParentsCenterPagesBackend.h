#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace devbackend {

// The parents' center's web pages: "GET /mycenter/<name>" answers <content>/Backend/pages/mycenter/
// <name>.html (the help centre, the news entries, the brand, newsletter, terms and account
// deletion pages) and <name>.png its picture of that name (the news button's), names of
// lower-case letters, digits and dashes only; anything else is 404.
// Mounted with another prefix and the suffix ".html" it serves the privacy pages the same way
// ("GET /privacy/<name>.html"). Reads files only, so handlers may run on several server threads at
// once.
class ParentsCenterPagesBackend {
public:
    static constexpr const char* Prefix = "/mycenter/";

    explicit ParentsCenterPagesBackend(std::filesystem::path folder, std::string prefix = Prefix, std::string suffix = "")
        : _folder(std::move(folder)), _prefix(std::move(prefix)), _suffix(std::move(suffix)) {}

    void Mount(httplib::Server& server);
    // The page's text, or false when there is no such page.
    bool TryRead(const std::string& name, std::string& html) const;

private:
    std::filesystem::path _folder;
    std::string _prefix;
    std::string _suffix;
};

}  // namespace devbackend
