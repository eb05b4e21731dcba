/*
 * Tracks which content addresses are on disk or being downloaded, and forwards loading,
 * instantiating and releasing to one replaceable downloader. The on-disk list lives in memory and
 * is written to the player preferences as text separated by ";", from which it is read back once
 * the framework has started. PrepareContents joins requests that overlap, so an address already
 * being fetched is waited for and not fetched twice. Initialize or SetDownloader has to come
 * first: without a downloader, loads answer with a failed task.
 */
#include "app/downloads/RemoteContentsManager.h"

#include <algorithm>
#include <map>

#include "TBFramework/remotecontent/TBRemoteContentManager.h"
#include "app/core/QLLogger.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core::DownloadContents {
namespace {

constexpr const char* ClassName = "RemoteContentsManager";

// The list in memory is what the queries read; the stored text is rewritten from it. An address
// stands in the downloading list from the start of its request until its outcome is set.
struct ManagerState {
    std::unique_ptr<IDownloader> idownloader;
    std::vector<std::string> contentsOnDisk;
    // The downloading list, each address with the outcome of the request that fetches it, so an
    // overlapping request can wait for it instead of fetching it again.
    std::vector<std::pair<std::string, engine::TaskCompletionSource<bool>>> downloadingContentList;
    RemoteContentsManager::DownloadContentsHandler onDownloadContentsUpdate;
};

ManagerState& State() {
    static ManagerState state;
    static const engine::StaticStateReset reset("TB::QL::RemoteContentsManager", [] { state = ManagerState{}; });
    return state;
}

// Compares the exact text, so a short address and its full key count as two different entries.
bool Contains(const std::vector<std::string>& list, const std::string& address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}

// The iterator points into a vector that other requests grow and shrink. Use it at once and search
// again after any suspension.
auto FindDownloading(const std::string& address) {
    auto& list = State().downloadingContentList;
    return std::find_if(list.begin(), list.end(), [&address](const auto& entry) { return entry.first == address; });
}

// An access point "Home" gives "Addressable_Home_TryCount", so tries are counted separately for
// each access point.
std::string TryCountKey(const std::string& accessPoint) { return "Addressable_" + accessPoint + "_TryCount"; }

// Gives a task that has already failed, so a missing downloader reaches the awaiting code as an
// exception, which LoadVoice in Word.cpp catches, for example.
template <class T>
engine::Task<T> Unavailable(const std::string& address) {
    engine::TaskCompletionSource<T> failed;
    failed.TrySetException(std::make_exception_ptr(std::runtime_error("no content is available at " + address)));
    return failed.GetTask();
}

}  // namespace

RemoteContentsManager::DownloadContentsHandler& RemoteContentsManager::OnDownloadContentsUpdate() {
    return State().onDownloadContentsUpdate;
}

void RemoteContentsManager::SetDownloader(std::unique_ptr<IDownloader> downloader) { State().idownloader = std::move(downloader); }

IDownloader* RemoteContentsManager::Downloader() { return State().idownloader.get(); }

// The launch check waits for the framework; a failed initialisation is said, and the stored list
// stays as it was until the next launch.
static engine::Task<void> InitializeFramework() {
    try {
        // The stored list is checked in the framework's callback, since the disk check itself goes
        // through the framework.
        co_await TB::Common::RemoteContent::TBRemoteContentManager::InitializeAsync(&RemoteContentsManager::VerifyAllPlayerPrefs);
    } catch (const std::exception& error) {
        QLLogger::Log(ClassName, std::string("The remote content could not be initialised: ") + error.what(), QLLogger::Type::Error);
    }
}

void RemoteContentsManager::Initialize() {
    // Keeps a downloader that SetDownloader installed earlier.
    if (!State().idownloader) State().idownloader = std::make_unique<AddressableDownloader>();
    InitializeFramework();
}

void RemoteContentsManager::VerifyAllPlayerPrefs() {
    auto& state = State();
    state.contentsOnDisk = FromStoredText(QLPlayerPrefsHelper::GetString(RemoteContentsPlayerPrefsMark, ""));
    // Iterates over a copy because the callback below erases from the live list, possibly while
    // this loop is still running.
    const std::vector<std::string> entries = state.contentsOnDisk;
    for (const auto& entry : entries) {
        // The entry is captured by value: the answer may arrive after the loop and its copy of the
        // list are gone.
        VerifyContentsOnDisk(entry, [entry](bool onDisk) {
            if (onDisk) return;
            QLLogger::Log(ClassName, entry + " is not on disk, removing from PlayerPrefs.", QLLogger::Type::Log);
            std::erase(State().contentsOnDisk, entry);
        });
    }
    SavePlayerPrefsContents();
}

// Sorts the addresses into three groups. With A on disk, B being fetched by another request and C
// new, the caller's list shrinks to C, B's task is kept for waiting, and A needs nothing. Success
// means that both C and B arrived.
engine::Task<AssetLoadingResult> RemoteContentsManager::PrepareContents(std::vector<std::string>& addresses, std::string accessPoint) {
    auto& state = State();
    AssetLoadingResult result{addresses.empty(), false};
    // What other requests are fetching for this one: their outcomes count as this call's.
    std::vector<engine::Task<bool>> overlapping;
    for (auto it = addresses.begin(); it != addresses.end();) {
        // Checked before the on-disk list, so an address that is being fetched is waited for even
        // if it is also listed as on disk.
        if (auto running = FindDownloading(*it); running != state.downloadingContentList.end()) {
            overlapping.push_back(running->second.GetTask());
            it = addresses.erase(it);
        } else if (Contains(state.contentsOnDisk, *it)) {
            it = addresses.erase(it);
        } else {
            ++it;
        }
    }
    // The caller's list is only shortened here, before the first suspension: it may be a local
    // that is gone by the time the download is answered, so the rest works on a copy of its own.
    const std::vector<std::string> pending = addresses;
    // Captures nothing and takes the tasks by value, so the coroutine does not depend on this
    // closure. It awaits every task even after one has failed, so the answer comes only when all
    // are finished.
    const auto awaitOverlapping = [](std::vector<engine::Task<bool>> tasks) -> engine::Task<bool> {
        bool all = true;
        for (auto& task : tasks) {
            const bool succeeded = co_await task;
            all = all && succeeded;
        }
        co_return all;
    };
    // With nothing of its own to fetch, the call counts no try and logs no download.
    if (pending.empty()) {
        if (overlapping.empty()) co_return AssetLoadingResult{true, false};
        auto waiting = awaitOverlapping(std::move(overlapping));
        const bool succeeded = co_await waiting;
        co_return AssetLoadingResult{succeeded, false};
    }

    // Entered before the download is awaited, so that a request arriving meanwhile finds the
    // addresses and waits. The search keeps an address given twice from getting two entries.
    for (const auto& address : pending)
        if (FindDownloading(address) == state.downloadingContentList.end())
            state.downloadingContentList.emplace_back(address, engine::TaskCompletionSource<bool>());
    // The first try reads the default 1 and stores 2 for the next one.
    const int tryCount = QLPlayerPrefsHelper::GetInt(TryCountKey(accessPoint), 1);
    QLPlayerPrefsHelper::SetInt(TryCountKey(accessPoint), tryCount + 1);
    DownloadsLinks::LogAddressableDownloadBegin(accessPoint, tryCount);
    const double started = engine::Time::realtimeSinceStartupAsDouble();

    // An exception is held back until the bookkeeping below is done. Otherwise the entries would
    // stay in the list, IsDownloading would remain true and waiting requests would never be
    // answered.
    std::exception_ptr failure;
    if (IDownloader* downloader = Downloader()) {
        try {
            auto preparing = downloader->PrepareContents(pending);
            result = co_await preparing;
        } catch (...) {
            failure = std::current_exception();
            result = AssetLoadingResult{false, false};
        }
    } else {
        // Having no downloader counts as success here, so the pending addresses join the on-disk
        // list below.
        result = AssetLoadingResult{true, false};
    }
    DownloadsLinks::LogAddressableDownloadEnd(accessPoint, tryCount,
                                              static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - started),
                                              result.Succeedded);
    for (const auto& address : pending) {
        // Searched anew for each address, because other requests may have changed the list during
        // the download.
        auto running = FindDownloading(address);
        // The entry is already gone when the address occurs twice in this request or the state was
        // reset in the meantime.
        if (running == state.downloadingContentList.end()) continue;
        if (result.Succeedded && !Contains(state.contentsOnDisk, address)) state.contentsOnDisk.push_back(address);
        // Answers the requests that wait for this address, with failure as well as with success.
        running->second.TrySetResult(result.Succeedded);
        state.downloadingContentList.erase(running);
    }
    SavePlayerPrefsContents();
    if (failure) std::rethrow_exception(failure);
    // Raised after the list is updated and saved, so handlers see the new addresses. It depends on
    // this request's own download alone; overlapping ones are still to be awaited.
    if (result.Succeedded && !state.onDownloadContentsUpdate.empty()) state.onDownloadContentsUpdate.Invoke();
    if (!overlapping.empty()) {
        auto waiting = awaitOverlapping(std::move(overlapping));
        const bool succeeded = co_await waiting;
        // One failed overlapping download makes the whole request fail, though the addresses
        // fetched here stay listed as on disk.
        result.Succeedded = result.Succeedded && succeeded;
    }
    co_return result;
}

bool RemoteContentsManager::IsContentOnDisk(const std::string& address) { return Contains(State().contentsOnDisk, address); }

bool RemoteContentsManager::IsDownloading() { return !State().downloadingContentList.empty(); }

bool RemoteContentsManager::IsDownloading(const std::string& address) {
    return FindDownloading(address) != State().downloadingContentList.end();
}

// Address and callback are taken by value because the coroutine outlives the call;
// VerifyAllPlayerPrefs does not wait for it. Without a downloader the answer is false.
engine::Task<void> RemoteContentsManager::VerifyContentsOnDisk(std::string address, std::function<void(bool)> callback) {
    bool onDisk = false;
    if (IDownloader* downloader = Downloader()) {
        auto verifying = downloader->VerifyContentOnDisk({address});
        onDisk = co_await verifying;
    }
    if (callback) callback(onDisk);
}

void RemoteContentsManager::AddContentsToPlayerPrefs(const std::vector<std::string>& addresses) {
    auto& list = State().contentsOnDisk;
    for (const auto& address : addresses)
        if (!Contains(list, address)) list.push_back(address);
    SavePlayerPrefsContents();
}

// An address that is not in the list is passed over, and the list is saved either way.
void RemoteContentsManager::RemoveContentsToPlayerPrefs(const std::vector<std::string>& addresses) {
    for (const auto& address : addresses) std::erase(State().contentsOnDisk, address);
    SavePlayerPrefsContents();
}

void RemoteContentsManager::ClearRemoteContentsPlayerPrefs() { QLPlayerPrefsHelper::DeleteKey(RemoteContentsPlayerPrefsMark); }

const std::vector<std::string>& RemoteContentsManager::ContentsOnDisk() { return State().contentsOnDisk; }

// The list "a", "b" becomes "a;b;", and an empty list becomes an empty text.
std::string RemoteContentsManager::ToStoredText(const std::vector<std::string>& addresses) {
    std::string text;
    for (const auto& address : addresses) {
        // The format has no escape for ";", so such an address would be read back as two entries.
        if (address.find(';') != std::string::npos) {
            engine::Debug::LogWarning(std::string(ClassName) + ": the address '" + address +
                                      "' holds ';' and is not stored; it counts as downloaded until the app quits.");
            continue;
        }
        text += address;
        text += ';';
    }
    return text;
}

// Empty parts and repeats are dropped: "a;;b;a" gives "a" and "b".
std::vector<std::string> RemoteContentsManager::FromStoredText(const std::string& text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        // When no ";" is left, find answers npos and min turns it into the text's length, so a
        // last entry without a separator is read too. The next start then lies past the end and
        // stops the loop.
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start) {
            std::string entry = text.substr(start, end - start);
            if (!Contains(entries, entry)) entries.push_back(std::move(entry));
        }
        start = end + 1;
    }
    return entries;
}

void RemoteContentsManager::SavePlayerPrefsContents() {
    QLPlayerPrefsHelper::SetString(RemoteContentsPlayerPrefsMark, ToStoredText(State().contentsOnDisk));
}

// Passes the caller's reference straight on, so the address must stay alive until the returned
// task is done.
engine::Task<std::shared_ptr<TBCommon::SoundInfo>> RemoteContentsManager::LoadContents(const std::string& address) {
    if (IDownloader* downloader = Downloader()) return downloader->LoadSoundInfo(address);
    return Unavailable<std::shared_ptr<TBCommon::SoundInfo>>(address);
}

engine::Task<engine::GameObject*> RemoteContentsManager::InstantiateGameObject(const std::string& address,
                                                                               engine::Transform* parent) {
    if (IDownloader* downloader = Downloader()) return downloader->InstantiateContentsAsync(address, parent);
    return Unavailable<engine::GameObject*>(address);
}

engine::Task<engine::GameObject*> RemoteContentsManager::InstantiateGameObject(const std::string& address,
                                                                               engine::Vector3 position,
                                                                               engine::Quaternion rotation) {
    if (IDownloader* downloader = Downloader()) return downloader->InstantiateContentsAsync(address, position, rotation);
    return Unavailable<engine::GameObject*>(address);
}

void RemoteContentsManager::ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>& asset) {
    if (IDownloader* downloader = Downloader()) downloader->ReleaseContent(asset);
}

void RemoteContentsManager::ReleaseContent(engine::GameObject* instance) {
    if (IDownloader* downloader = Downloader()) {
        downloader->ReleaseContent(instance);
    } else if (instance) {
        // Without a downloader to give it back to, the object is destroyed here so that it does
        // not stay in the scene.
        engine::Destroy(instance);
    }
}

void RemoteContentsManager::ClearCache() {
    if (IDownloader* downloader = Downloader()) downloader->ClearCache();
}

}  // namespace TB::QL::Core::DownloadContents
