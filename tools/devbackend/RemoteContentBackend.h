#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace devbackend {

// The remote content server: "GET /content/<file>" answers a file of <content>/Remote/ (the
// catalogue "catalog.json" and the bundles it lists), as a content server answers the app's
// downloads; HEAD answers a file's size alone (Content-Length), and the catalogue gives every
// bundle's size. A name that climbs out of the folder, or names no file of it, is 404.
//
// To see the app's error and retry paths, bundle downloads (not the catalogue) can be made to
// go wrong: the first `failDownloads` of them (-1: all) are refused with 503; with
// `stallSeconds` each bundle sends half its bytes, then nothing more for that long before the
// rest; with `trickle` each sends half its bytes, then one byte a second, as a hostile or dying
// server does. Handlers run on several server threads at once: the count of refusals is
// atomic, and the stalls wait on `_mutex`'s condition so that Stop ends them at once.
class RemoteContentBackend {
public:
    static constexpr const char* Prefix = "/content";

    struct Faults {
        int failDownloads = 0;
        double stallSeconds = 0.0;
        bool trickle = false;
    };

    explicit RemoteContentBackend(std::filesystem::path folder);
    RemoteContentBackend(std::filesystem::path folder, Faults faults);

    void Mount(httplib::Server& server);
    // Ends the stalls that are waiting, before the server stops.
    void Stop();

    // The bytes of a file of the folder and its content type; false (a 404) when there is none.
    bool Find(const std::string& name, std::string& bytes, std::string& contentType) const;

private:
    bool TakeRefusal();
    // Waits the stall time; false when stopped meanwhile.
    bool Stall(double seconds);

    std::filesystem::path _folder;
    Faults _faults;
    std::atomic<int> _refused = 0;
    std::mutex _mutex;  // guards _stopping
    std::condition_variable _stopped;
    bool _stopping = false;
};

}  // namespace devbackend
