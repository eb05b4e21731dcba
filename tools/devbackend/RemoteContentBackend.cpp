/*
 * Answers files of one folder over HTTP and, for bundles only, can act out a failing server. Each
 * request passes through Find first, then the refusal count, then either a plain answer or a
 * content provider that pauses halfway. The paused handlers wait on a condition shared with Stop,
 * which has to run before the server is stopped, or a long stall would hold up its shutdown.
 */
#include "RemoteContentBackend.h"

#include <httplib.h>

#include <chrono>
#include <system_error>

#include "engine/file/FileReader.h"

namespace devbackend {
namespace {

// Plain names below the folder: no absolute path, no "..", no empty part.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        // A trailing slash gives an empty last part, so "a/" is refused here.
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return true;
}

bool IsBundle(const std::string& name) { return std::filesystem::path(name).extension() == ".bundle"; }

}  // namespace

RemoteContentBackend::RemoteContentBackend(std::filesystem::path folder) : _folder(std::move(folder)) {}

RemoteContentBackend::RemoteContentBackend(std::filesystem::path folder, Faults faults)
    : _folder(std::move(folder)), _faults(faults) {}

bool RemoteContentBackend::Find(const std::string& name, std::string& bytes, std::string& contentType) const {
    if (!IsSafeName(name)) return false;
    const auto path = _folder / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    if (!engine::FileReader::Read(path, bytes)) return false;
    contentType = path.extension() == ".json" ? "application/json; charset=utf-8" : "application/octet-stream";
    return true;
}

// With a limit of 2, the calls raise the count 0 to 1 and 1 to 2 and are refused; the third finds
// 2 and is let through. When another thread changes the count first, the failed exchange reloads
// `refused` and the limit is checked again, so no more than the limit are refused.
bool RemoteContentBackend::TakeRefusal() {
    if (_faults.failDownloads < 0) return true;
    // Counts up to the limit and no further, so the answer never wraps around.
    int refused = _refused.load();
    while (refused < _faults.failDownloads) {
        if (_refused.compare_exchange_weak(refused, refused + 1)) return true;
    }
    return false;
}

bool RemoteContentBackend::Stall(double seconds) {
    std::unique_lock lock(_mutex);
    // wait_for returns the predicate's value: true means stopped, hence the negation. The
    // predicate also covers spurious wake-ups and a Stop that came before the wait.
    return !_stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _stopping; });
}

void RemoteContentBackend::Stop() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so a stall between its check and its sleep cannot miss the
        // notification. The flag stays set, and later stalls end at once.
        _stopping = true;
    }
    _stopped.notify_all();
}

void RemoteContentBackend::Mount(httplib::Server& server) {
    server.Get(std::string(Prefix) + "/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        std::string bytes;
        std::string contentType;
        if (!Find(name, bytes, contentType)) {
            response.status = 404;
            response.set_content("no such content file\n", "text/plain");
            return;
        }
        // TakeRefusal stands last because it uses up a refusal: missing files, the catalogue and
        // HEAD requests don't count.
        if (IsBundle(name) && request.method != "HEAD" && TakeRefusal()) {
            response.status = 503;
            response.set_content("the development backend refuses this download (--fail-downloads)\n", "text/plain");
            return;
        }
        if (!IsBundle(name) || (_faults.stallSeconds <= 0 && !_faults.trickle) || request.method == "HEAD") {
            response.set_content(std::move(bytes), contentType);
            return;
        }
        // Taken before the call below, whose arguments move `bytes` away in no fixed order.
        const std::size_t size = bytes.size();
        response.set_content_provider(size, contentType,
                                      [this, body = std::move(bytes)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // The provider is called again with the offset reached
                                          // so far. A body of 10 bytes sends 0 to 4 at once, and
                                          // the call at offset 5 is the first to stall. Trickling
                                          // takes precedence over the stall time.
                                          const std::size_t half = body.size() / 2;
                                          if (offset < half) return sink.write(body.data() + offset, half - offset);
                                          // Stopping: the connection drops.
                                          if (_faults.trickle) return Stall(1.0) && sink.write(body.data() + offset, 1);
                                          if (!Stall(_faults.stallSeconds)) return false;
                                          return sink.write(body.data() + offset, body.size() - offset);
                                      });
    });
}

}  // namespace devbackend
