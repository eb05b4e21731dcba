/*
 * Runs the remote-content operations: initialising, measuring, asking the user, downloading,
 * loading and instantiating. Public asynchronous calls wrap an internal coroutine in a handle
 * whose failure hook logs the error and, where needed, shows it. Cancellable ones also register a
 * token source in the shared state, which KillAllTasks uses to stop them. Loads go through the
 * prepare flow when asked to or when content is missing: check the disk, ask, download, offer a
 * retry. The blocking calls skip that flow and wait on the engine directly.
 */
#include "TBFramework/remotecontent/TBRemoteContentManager.h"

#include <algorithm>
#include <optional>

#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/remotecontent/TBRemoteContentLocalization.h"
#include "TBFramework/remotecontent/TBRemoteContentLogger.h"
#include "TBFramework/remotecontent/TBRemoteContentSettings.h"
#include "TBFramework/remotecontent/TBRemoteContentUIGeneric.h"
#include "TBFramework/remotecontent/TaskSaveGuard.h"
#include "engine/addressables/Addressables.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/SceneFile.h"
#include "engine/text/Format.h"

namespace TB::Common::RemoteContent {

TBRemoteContentDeclinedError::TBRemoteContentDeclinedError()
    : std::runtime_error("The download of the content was declined, so it was not loaded.") {}

namespace {

using engine::Addressables;
using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;
using Progress = std::function<void(float)>;

// Decimal megabytes: 2,500,000 bytes count as 2.5, not as 2.38.
constexpr float BytesPerMegabyte = 1000000.0f;

// TBRemoteContentManagerInternalOperations: the manager's state, for the life of the process.
struct InternalOperations {
    // Set only once the engine, the texts and the quit guard are all set up; a failed run leaves
    // it false, so a later call tries again.
    bool _initialized = false;
    bool _initializing = false;
    // The running initialisation that later callers share.
    Task<void> initialization;
    // One entry for each cancellable operation still running. Entries are removed by comparing
    // sources, so a copy has to compare equal to the one registered here.
    std::vector<CancellationTokenSource> _activeCancellationTokenSources;
    // Created on first use and kept even after Dispose, so the same object may be asked to display
    // something again after it was disposed.
    std::unique_ptr<ITBRemoteContentUI> _userInterface;
};

InternalOperations& State() {
    static InternalOperations state;
    static const engine::StaticStateReset reset("TB::Common::RemoteContent::TBRemoteContentManager",
                                                [] { state = InternalOperations(); });
    return state;
}

// Tests the type of a stored exception by rethrowing it. A type derived from E matches too; a null
// pointer gives false.
template <class E>
bool Is(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Picks the interface once and keeps it. The generic class is taken out of the candidates first,
// so it serves only when there is no other: with the generic one, A and B found in that order, A
// is used and an error line names it.
ITBRemoteContentUI& GetUserInterface() {
    auto& ui = State()._userInterface;
    if (ui) return *ui;
    auto found = Base::TBBaseReflectionHelper::CreateNamedInstances<ITBRemoteContentUI>();
    std::erase_if(found, [](const auto& named) { return named.className == TBRemoteContentUIGeneric::ClassName; });
    if (found.empty()) {
        ui = std::make_unique<TBRemoteContentUIGeneric>();
    } else {
        if (found.size() > 1) {
            TBRemoteContentLogger::LogError("Warning, multiple implementations of custom remote content UI found, using " +
                                            found.front().className);
        }
        ui = std::move(found.front().instance);
    }
    return *ui;
}

// Does not create an interface just to dispose of it; with none made yet, nothing happens.
void DisposeUserInterface() {
    if (auto& ui = State()._userInterface) ui->Dispose();
}

CancellationTokenSource GetCancellationTokenSource() {
    CancellationTokenSource source;
    State()._activeCancellationTokenSources.push_back(source);
    return source;
}

void Unregister(const CancellationTokenSource& source) {
    std::erase(State()._activeCancellationTokenSources, source);
}

// Takes the source by value because KillAllTasks passes a reference to an element of the very list
// that Unregister erases from. Calling it for a source that is already unregistered erases
// nothing.
void CancelRunningTask(CancellationTokenSource source) {
    source.Cancel();
    source.Dispose();
    Unregister(source);
}

void OnErrorMessageClosed() { DisposeUserInterface(); }

void HandleAsyncOperationFailed(const std::exception_ptr& failure) {
    // The user's own "no", and a stop the manager asked for (the app quits), are no errors to
    // show.
    if (Is<TBRemoteContentDeclinedError>(failure)) {
        TBRemoteContentLogger::Log(engine::Debug::Describe(failure));
        return;
    }
    // Logged before the checks below, so cancelled and already shown failures leave a line in the
    // log even though no message appears for them.
    TBRemoteContentLogger::LogError("Something went wrong, cancelling tasks. Error : \n" + engine::Debug::Describe(failure));
    if (Is<engine::OperationCanceledError>(failure) || TBRemoteContentManager::FailureKind(failure) == engine::ContentFailure::Cancelled)
        return;
    // Shown already, with its retry, and closed.
    if (Is<TBRemoteContentShownError>(failure)) {
        DisposeUserInterface();
        return;
    }
    // The empty last argument is the retry callback: at this point the operation is over, so the
    // message can only be closed.
    GetUserInterface().DisplayErrorMessage(failure, &OnErrorMessageClosed, {});
}

// A handle on a started task, with the failure hook (which first cancels the source, when the
// operation has one).
template <class T>
TBAsyncOperationHandle<T> Hooked(TBAsyncOperationHandle<T> handle, std::optional<CancellationTokenSource> source) {
    // The hook sits in the state shared by all copies of the handle, so callers may ignore the
    // returned copy.
    handle.OnFailed() += [source](TBAsyncOperationHandle<T> failed) {
        if (source) CancelRunningTask(*source);
        HandleAsyncOperationFailed(failed.OperationException());
    };
    return handle;
}

// The source goes once its operation has ended, however it ended.
template <class T>
Task<T> Tracked(Task<T> work, CancellationTokenSource source) {
    // The source is unregistered before the handle's watch sees the outcome, so ActiveTaskCount no
    // longer counts the operation when its callbacks run.
    try {
        T value = co_await work;
        Unregister(source);
        co_return value;
    } catch (...) {
        Unregister(source);
        throw;
    }
}

template <class T>
TBAsyncOperationHandle<T> Start(Task<T> work) {
    // Without a source the operation is not in the shared list, so KillAllTasks does not cancel
    // it.
    return Hooked(TBAsyncOperationHandle<T>(std::move(work)), std::nullopt);
}

// Initialisation: the engine's part under a time limit, then the texts and the quit guard.
Task<void> RunInitialization() {
    auto& state = State();
    // Set before the first wait, so callers arriving meanwhile share this run instead of starting
    // a second one.
    state._initializing = true;
    TBRemoteContentLogger::Log("Not initialized,  waiting until initialization is done.");
    try {
        // Inside the try, so a failure to load the settings is logged and clears _initializing
        // like a failure of the engine.
        Addressables::SetDownloadPolicy(TBRemoteContentSettings::Load().ToDownloadPolicy());
        Task<void> engineReady = Addressables::InitializeAsync();
        const double deadline = engine::Time::realtimeSinceStartupAsDouble() + TBRemoteContentManager::InitializationTimeLimit;
        // Polled instead of awaited directly, because a plain await could not be given up at the
        // deadline. Giving up ends only the waiting; the engine's own task is not cancelled. The
        // limit can be overrun by about one PollInterval.
        while (!engineReady.IsCompleted()) {
            if (engine::Time::realtimeSinceStartupAsDouble() >= deadline) {
                engineReady.Exception();  // its own failure, should it come, is not news any more
                throw std::runtime_error("The initialization of the content did not finish within " +
                                         engine::FormatNumber(TBRemoteContentManager::InitializationTimeLimit, "") + " s.");
            }
            co_await engine::WaitForSecondsRealtime(TBRemoteContentManager::PollInterval);
        }
        // The task has completed by now; awaiting it brings out its failure, if it had one.
        co_await engineReady;
    } catch (const std::exception& error) {
        // Has to be cleared on failure, or later callers would be given this failed task again
        // instead of a new run.
        state._initializing = false;
        TBRemoteContentLogger::LogError(std::string("Initialization failed: ") + error.what());
        throw;
    }
    TBRemoteContentLocalization::Initialize();
    TaskSaveGuard::Instantiate();
    // Comes after the texts and the guard, so whoever sees Initialized() true can rely on both
    // having been set up.
    state._initialized = true;
    state._initializing = false;
    TBRemoteContentLogger::Log("Initialization is done.");
}

// Returns at once when everything is set up, joins a run in progress, and otherwise starts one.
// After a failure both flags are false, so the next call starts afresh and does not repeat the old
// error.
Task<void> InitializeAsyncInternal() {
    auto& state = State();
    if (state._initialized) co_return;
    if (!state._initializing) state.initialization = RunInitialization();
    // Callers that arrive while it runs share its outcome, failure included.
    Task<void> running = state.initialization;
    co_await running;
}

// Gives the missing bytes in megabytes and logs the keys measured. 0 bytes gives 0 and the
// "already downloaded" line; 25,000,000 bytes gives 25.
Task<float> GetDownloadSizeAsyncInternal(std::vector<std::string> keys) {
    Task<std::int64_t> measuring = Addressables::GetDownloadSizeAsync(keys);
    const std::int64_t bytes = co_await measuring;
    const float size = static_cast<float>(bytes) / BytesPerMegabyte;
    std::string line = size > 0 ? "Content requires to download bundle of " + engine::FormatNumber(size, "") + "Mb. Content: "
                                : std::string("Content already downloaded and ready to load. Content: ");
    for (const auto& key : keys) line += "\n " + key;
    TBRemoteContentLogger::Log(line);
    co_return size;
}

// Covers initialisation and measuring with the loading display, and hides it on success and on
// failure alike. Content counts as on disk when nothing is left to download.
Task<bool> VerifyContentOnDiskAsyncInternal(std::vector<std::string> keys) {
    auto& ui = GetUserInterface();
    ui.DisplayGenericLoading();
    float size = 0;
    try {
        Task<void> ready = InitializeAsyncInternal();
        co_await ready;
        Task<float> measuring = GetDownloadSizeAsyncInternal(keys);
        size = co_await measuring;
    } catch (...) {
        // The interface is fetched again after the waits instead of reusing the earlier reference,
        // so the call goes to the one currently in the state.
        GetUserInterface().Hide();
        throw;
    }
    GetUserInterface().Hide();
    co_return size <= 0;
}

Task<bool> RequestDownloadAsyncInternal(float size, CancellationToken token) {
    // 0 means no answer yet, 1 accepted, -1 declined. The value is shared with the callback
    // because the interface may still hold that callback after a cancellation has ended this
    // coroutine.
    auto answer = std::make_shared<int>(0);
    GetUserInterface().DisplayDownloadRequest(size, [answer](bool accepted) { *answer = accepted ? 1 : -1; });
    while (*answer == 0) {
        // Cancelling leaves the loop with an exception, so the returned bool stands only for an
        // answer the user gave.
        token.ThrowIfCancellationRequested();
        Task<void> waiting = engine::DelayRealtime(TBRemoteContentManager::PollInterval, token);
        co_await waiting;
    }
    co_return *answer == 1;
}

Task<AssetLoadingResult> DownloadContentAsyncInternal(std::vector<std::string> keys, Progress progress, CancellationToken token) {
    // Sending the download to the background only sets this flag; the loop keeps polling until the
    // download ends, and the result carries the flag to the caller.
    auto movedToBackground = std::make_shared<bool>(false);
    TBRemoteContentLogger::Log("Downloading dependencies for asset...");
    GetUserInterface().DisplayDownloadProgress([movedToBackground] { *movedToBackground = true; });
    engine::DownloadOperation operation = Addressables::DownloadDependenciesAsync(keys);
    const auto stop = [&operation] {
        operation.Cancel();
        operation.task().Exception();  // the cancellation below reports it
    };
    while (operation.IsValid() && !operation.isDone()) {
        // Catches a token cancelled before the wait starts; the catch around the wait handles one
        // cancelled during it. Both stop the engine's download before the cancellation goes on to
        // the caller.
        if (token.IsCancellationRequested()) {
            stop();
            throw engine::OperationCanceledError();
        }
        const float percent = operation.percentComplete();
        // The same fraction goes to the handle and to the display. The progress callback may be
        // empty, as it is for instantiations and scene loads.
        if (progress) progress(percent);
        GetUserInterface().UpdateDownloadProgress(percent);
        try {
            Task<void> waiting = engine::DelayRealtime(TBRemoteContentManager::PollInterval, token);
            co_await waiting;
        } catch (const engine::OperationCanceledError&) {
            stop();
            throw;
        }
    }
    // The error is read first and rethrown only after the display is hidden, so a failed download
    // does not leave its progress on screen. After a move to the background the interface is left
    // as it is.
    const std::exception_ptr error = operation.IsValid() ? operation.task().Exception() : nullptr;
    if (!*movedToBackground) GetUserInterface().Hide();
    if (error) std::rethrow_exception(error);
    co_return AssetLoadingResult(true, *movedToBackground);
}

// After a download the network broke off: the error with a retry; true when the user retries.
Task<bool> OfferRetryAsyncInternal(std::exception_ptr failure, CancellationToken token) {
    TBRemoteContentLogger::LogError("The download failed; a retry is offered. Error : \n" + engine::Debug::Describe(failure));
    // 0 means waiting, 1 retry, -1 closed. Closing only records the answer; the interface is
    // disposed later, when the resulting TBRemoteContentShownError reaches the failure hook.
    auto answer = std::make_shared<int>(0);
    GetUserInterface().DisplayErrorMessage(failure, [answer] { *answer = -1; }, [answer] { *answer = 1; });
    while (*answer == 0) {
        token.ThrowIfCancellationRequested();
        Task<void> waiting = engine::DelayRealtime(TBRemoteContentManager::PollInterval, token);
        co_await waiting;
    }
    co_return *answer == 1;
}

Task<AssetLoadingResult> PrepareContentForLoadAsyncInternal(std::vector<std::string> keys, Progress progress, CancellationToken token) {
    // This check also initialises the layer, so the steps after it work on an initialised engine.
    // Content already on disk succeeds here without a question.
    Task<bool> checking = VerifyContentOnDiskAsyncInternal(keys);
    if (co_await checking) co_return AssetLoadingResult(true, false);
    Task<float> measuring = GetDownloadSizeAsyncInternal(keys);
    const float size = co_await measuring;
    // Nothing is offered that cannot be made: a pack of an absurd size, or too little space.
    Task<void> fitting = Addressables::CheckDownloadAsync(keys);
    co_await fitting;
    Task<bool> asking = RequestDownloadAsyncInternal(size, token);
    // A "no" is a normal result with Succeedded false, not an exception; callers that cannot go on
    // without the content turn it into TBRemoteContentDeclinedError.
    if (!co_await asking) co_return AssetLoadingResult(false, false);
    // Each pass is one download attempt. The user agreed to the size before the loop, so a retry
    // does not ask about it again.
    for (;;) {
        std::exception_ptr failure;
        try {
            Task<AssetLoadingResult> downloading = DownloadContentAsyncInternal(keys, progress, token);
            co_return co_await downloading;
        } catch (...) {
            // Kept for use after the handler, because C++ does not allow co_await inside a catch
            // block and the retry offer has to wait for an answer.
            failure = std::current_exception();
        }
        // Only a network failure of an operation that was not cancelled gets a retry; any other
        // goes on unchanged and is handled by the failure hook.
        if (token.IsCancellationRequested() || TBRemoteContentManager::FailureKind(failure) != engine::ContentFailure::Network)
            std::rethrow_exception(failure);
        Task<bool> offering = OfferRetryAsyncInternal(failure, token);
        // The new error keeps the kind Network for FailureKind, while its type tells the failure
        // hook that the user has already seen the message.
        if (!co_await offering) throw TBRemoteContentShownError(engine::Debug::Describe(failure), engine::ContentFailure::Network);
    }
}

// Content an instantiation or scene load needs that the cache lacks goes through the prepare
// flow first, so it is asked for, not fetched unseen; declined, the operation fails as declined.
Task<void> PrepareIfMissingAsyncInternal(std::string address, CancellationToken token) {
    // Cached content returns here without any display or question.
    Task<bool> cached = Addressables::IsCachedAsync({address});
    if (co_await cached) co_return;
    // An empty progress callback is passed, so the handle of an instantiation or scene load stays
    // at progress 0.
    Task<AssetLoadingResult> preparing = PrepareContentForLoadAsyncInternal({std::move(address)}, {}, token);
    if (!(co_await preparing).Succeedded) throw TBRemoteContentDeclinedError();
}

Task<engine::GameObject*> InstantiateAsyncInternal(std::string address, std::optional<engine::Transform*> parent,
                                                   std::optional<std::pair<engine::Vector3, engine::Quaternion>> pose,
                                                   CancellationToken token) {
    // The token covers only this preparation; once the instantiation below has started, cancelling
    // does not reach it. The address is copied here because it is needed again.
    Task<void> preparing = PrepareIfMissingAsyncInternal(address, token);
    co_await preparing;
    // A pose takes precedence over a parent. The optional around the parent pointer separates "no
    // parent given" from a null parent, which still selects the engine's parent overload.
    Task<engine::GameObject*> making = pose ? Addressables::InstantiateAsync(std::move(address), pose->first, pose->second)
                                       : parent ? Addressables::InstantiateAsync(std::move(address), *parent)
                                                : Addressables::InstantiateAsync(std::move(address));
    co_return co_await making;
}

Task<engine::Scene> LoadSceneAsyncInternal(std::string address, engine::LoadSceneMode mode, CancellationToken token) {
    Task<void> preparing = PrepareIfMissingAsyncInternal(address, token);
    co_await preparing;
    Task<engine::Scene> loading = Addressables::LoadSceneAsync(std::move(address), mode);
    co_return co_await loading;
}

template <class T>
constexpr engine::ContentKind KindOf() {
    // Any type other than the two named here counts as text, so a further content type needs its
    // own branch here and in LoadByKind.
    if constexpr (std::is_same_v<T, engine::PrefabFile>) return engine::ContentKind::Prefab;
    if constexpr (std::is_same_v<T, engine::SceneFile>) return engine::ContentKind::Scene;
    return engine::ContentKind::Text;
}

template <class T>
Task<std::shared_ptr<const T>> LoadByKind(std::string address) {
    if constexpr (std::is_same_v<T, engine::PrefabFile>) return Addressables::LoadPrefabAsync(std::move(address));
    if constexpr (std::is_same_v<T, engine::SceneFile>) return Addressables::LoadSceneFileAsync(std::move(address));
    if constexpr (std::is_same_v<T, engine::TextAsset>) return Addressables::LoadTextAsync(std::move(address));
}

template <class T>
Task<std::shared_ptr<const T>> LoadContentAsyncInternal(std::string address, bool verifyContentOnDisk, Progress progress,
                                                        CancellationToken token) {
    // Without the check, missing content is fetched by the load itself, with no question to the
    // user.
    if (verifyContentOnDisk) {
        Task<AssetLoadingResult> preparing = PrepareContentForLoadAsyncInternal({address}, std::move(progress), token);
        const AssetLoadingResult prepared = co_await preparing;
        // Loading now would download what the user just declined.
        if (!prepared.Succeedded) throw TBRemoteContentDeclinedError();
    }
    // Needed when the check was skipped, since the catalogue is read next; after a check it
    // returns at once.
    Task<void> ready = InitializeAsyncInternal();
    co_await ready;
    const auto entries = Addressables::Catalog().Resolve(address);
    // Content of another kind gives a null result, not a failure: asking for a TextAsset at a
    // prefab's address ends as Succeeded with a null pointer. An unknown address has no entries
    // and goes on to the loader.
    if (!entries.empty() && entries.front()->kind != KindOf<T>()) co_return nullptr;
    Task<std::shared_ptr<const T>> loading = LoadByKind<T>(std::move(address));
    co_return co_await loading;
}

// Waits for the engine's initialisation the blocking way, leaving the manager's state alone.
void InitializeBlocking() {
    // The manager's own flag stays false after this, so a later asynchronous call still sets up
    // the texts and the quit guard.
    if (State()._initialized || Addressables::IsInitialized()) return;
    Addressables::WaitForCompletion(Addressables::InitializeAsync());
}

template <class T>
T WaitFor(const Task<T>& task, T empty) {
    // A failure is not thrown: the caller gets the empty value, a null pointer or an empty list.
    Addressables::WaitForCompletion(task);
    return task.IsCompletedSuccessfully() ? task.Result() : empty;
}

template <class T>
TBAsyncOperationHandle<T> StartCancellable(std::function<Task<T>(CancellationToken)> start) {
    // Registered before the work starts, so KillAllTasks can reach it from its first step. The
    // start function is called right here and not kept, which is why the callers' lambdas may
    // capture their arguments by reference.
    CancellationTokenSource source = GetCancellationTokenSource();
    return Hooked(TBAsyncOperationHandle<T>(Tracked(start(source.Token()), source)), source);
}

}  // namespace

bool TBRemoteContentManager::Initialized() { return State()._initialized; }

Task<void> TBRemoteContentManager::InitializeAsync(std::function<void()> completion) {
    Task<void> initializing = InitializeAsyncInternal();
    co_await initializing;
    // Reached only on success; a failed initialisation throws to whoever awaits the task, and the
    // completion is not called.
    if (completion) completion();
}

TBAsyncOperationHandle<AssetLoadingResult> TBRemoteContentManager::PrepareContentForLoadAsync(std::string address) {
    return PrepareContentForLoadAsync(std::vector<std::string>{std::move(address)});
}

TBAsyncOperationHandle<AssetLoadingResult> TBRemoteContentManager::PrepareContentForLoadAsync(std::vector<std::string> addresses) {
    CancellationTokenSource source = GetCancellationTokenSource();
    // Created without a task because the progress callback needs a handle to write to before the
    // work begins. The hook and the callback hold copies, which share one state with the handle
    // returned.
    TBAsyncOperationHandle<AssetLoadingResult> handle;
    Hooked(handle, source);
    // The lambda has to be mutable because SetProgress is not const and would be refused on a
    // constant captured copy.
    Progress progress = [handle](float value) mutable { handle.SetProgress(value); };
    handle.HandleOperation(Tracked(PrepareContentForLoadAsyncInternal(std::move(addresses), std::move(progress), source.Token()), source));
    return handle;
}

TBAsyncOperationHandle<bool> TBRemoteContentManager::VerifyContentOnDiskAsync(std::string address) {
    return VerifyContentOnDiskAsync(std::vector<std::string>{std::move(address)});
}

TBAsyncOperationHandle<bool> TBRemoteContentManager::VerifyContentOnDiskAsync(std::vector<std::string> addresses) {
    return Start(VerifyContentOnDiskAsyncInternal(std::move(addresses)));
}

TBAsyncOperationHandle<float> TBRemoteContentManager::GetDownloadSizeAsync(std::vector<std::string> addresses) {
    return Start(GetDownloadSizeAsyncInternal(std::move(addresses)));
}

template <class T>
TBAsyncOperationHandle<std::shared_ptr<const T>> TBRemoteContentManager::LoadContentAsync(std::string address, bool verifyContentOnDisk) {
    CancellationTokenSource source = GetCancellationTokenSource();
    TBAsyncOperationHandle<std::shared_ptr<const T>> handle;
    Hooked(handle, source);
    Progress progress = [handle](float value) mutable { handle.SetProgress(value); };
    // The handle is hooked up first and given its work last, as in PrepareContentForLoadAsync.
    handle.HandleOperation(
        Tracked(LoadContentAsyncInternal<T>(std::move(address), verifyContentOnDisk, std::move(progress), source.Token()), source));
    return handle;
}

TBAsyncOperationHandle<engine::GameObject*> TBRemoteContentManager::InstantiateAsync(std::string address) {
    return StartCancellable<engine::GameObject*>(
        [&](CancellationToken token) { return InstantiateAsyncInternal(std::move(address), std::nullopt, std::nullopt, token); });
}

TBAsyncOperationHandle<engine::GameObject*> TBRemoteContentManager::InstantiateAsync(std::string address, engine::Transform* parent) {
    return StartCancellable<engine::GameObject*>(
        [&](CancellationToken token) { return InstantiateAsyncInternal(std::move(address), parent, std::nullopt, token); });
}

TBAsyncOperationHandle<engine::GameObject*> TBRemoteContentManager::InstantiateAsync(std::string address, engine::Vector3 position,
                                                                                     engine::Quaternion rotation) {
    return StartCancellable<engine::GameObject*>([&](CancellationToken token) {
        return InstantiateAsyncInternal(std::move(address), std::nullopt, std::pair{position, rotation}, token);
    });
}

TBAsyncOperationHandle<engine::Scene> TBRemoteContentManager::LoadSceneAsync(std::string address, engine::LoadSceneMode mode) {
    return StartCancellable<engine::Scene>(
        [&](CancellationToken token) { return LoadSceneAsyncInternal(std::move(address), mode, token); });
}

// Blocks until the instance exists or has failed, without asking about a download; null on
// failure.
engine::GameObject* TBRemoteContentManager::Instantiate(std::string address) {
    InitializeBlocking();
    return WaitFor<engine::GameObject*>(Addressables::InstantiateAsync(std::move(address)), nullptr);
}

engine::Scene TBRemoteContentManager::LoadScene(std::string address, engine::LoadSceneMode mode) {
    InitializeBlocking();
    return Addressables::LoadScene(std::move(address), mode);
}

template <class T>
std::shared_ptr<const T> TBRemoteContentManager::LoadContent(std::string address) {
    InitializeBlocking();
    return WaitFor<std::shared_ptr<const T>>(LoadByKind<T>(std::move(address)), nullptr);
}

template <class T>
std::vector<std::shared_ptr<const T>> TBRemoteContentManager::LoadContent(std::vector<std::string> addresses,
                                                                          std::function<void(const std::shared_ptr<const T>&)> callback) {
    // The list form knows only prefabs and texts: what is not a PrefabFile goes to the text
    // loader.
    InitializeBlocking();
    if constexpr (std::is_same_v<T, engine::PrefabFile>) {
        return WaitFor(Addressables::LoadPrefabsAsync(std::move(addresses), std::move(callback)), {});
    } else {
        return WaitFor(Addressables::LoadTextsAsync(std::move(addresses), std::move(callback)), {});
    }
}

void TBRemoteContentManager::Release(const std::shared_ptr<const engine::TextAsset>& asset) { Addressables::Release(asset); }
void TBRemoteContentManager::Release(const std::shared_ptr<const engine::PrefabFile>& asset) { Addressables::Release(asset); }
void TBRemoteContentManager::Release(const std::shared_ptr<const engine::SceneFile>& asset) { Addressables::Release(asset); }
void TBRemoteContentManager::Release(engine::GameObject* instance) { Addressables::ReleaseInstance(instance); }

void TBRemoteContentManager::DeleteCache(std::string key) { DeleteCache(std::vector<std::string>{std::move(key)}); }

void TBRemoteContentManager::DeleteCache(std::vector<std::string> keys) {
    // Not awaited; a failure is logged as the engine logs one nobody awaited.
    Addressables::ClearDependencyCacheAsync(std::move(keys));
}

void TBRemoteContentManager::KillAllTasks() {
    TBRemoteContentLogger::Log("Cancelling all running tasks.");
    // Held by reference, so the loop sees the list shrink: each call removes at least the source
    // it cancels, which is what ends the loop.
    auto& sources = State()._activeCancellationTokenSources;
    while (!sources.empty()) CancelRunningTask(sources.front());
    DisposeUserInterface();
}

ITBRemoteContentUI& TBRemoteContentManager::UserInterface() { return GetUserInterface(); }

// An error that was already shown carries its own kind; everything else, null included, is
// classified by the engine.
engine::ContentFailure TBRemoteContentManager::FailureKind(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const TBRemoteContentShownError& shown) {
        return shown.failure();
    } catch (...) {
    }
    return engine::AddressablesError::FailureOf(failure);
}

// Counts preparations, content loads, instantiations and scene loads; disk checks and size queries
// have no source and are not included.
int TBRemoteContentManager::ActiveTaskCount() { return static_cast<int>(State()._activeCancellationTokenSources.size()); }

// The template bodies are defined in this source file, so other code can link only against the
// types listed here. A further type needs its lines here as well as its branches in KindOf and
// LoadByKind.
template TBAsyncOperationHandle<std::shared_ptr<const engine::TextAsset>> TBRemoteContentManager::LoadContentAsync<engine::TextAsset>(
    std::string, bool);
template TBAsyncOperationHandle<std::shared_ptr<const engine::PrefabFile>> TBRemoteContentManager::LoadContentAsync<engine::PrefabFile>(
    std::string, bool);
template TBAsyncOperationHandle<std::shared_ptr<const engine::SceneFile>> TBRemoteContentManager::LoadContentAsync<engine::SceneFile>(
    std::string, bool);
template std::shared_ptr<const engine::TextAsset> TBRemoteContentManager::LoadContent<engine::TextAsset>(std::string);
template std::shared_ptr<const engine::PrefabFile> TBRemoteContentManager::LoadContent<engine::PrefabFile>(std::string);
template std::shared_ptr<const engine::SceneFile> TBRemoteContentManager::LoadContent<engine::SceneFile>(std::string);
// The list form is provided for texts and prefabs, not for scene files.
template std::vector<std::shared_ptr<const engine::TextAsset>> TBRemoteContentManager::LoadContent<engine::TextAsset>(
    std::vector<std::string>, std::function<void(const std::shared_ptr<const engine::TextAsset>&)>);
template std::vector<std::shared_ptr<const engine::PrefabFile>> TBRemoteContentManager::LoadContent<engine::PrefabFile>(
    std::vector<std::string>, std::function<void(const std::shared_ptr<const engine::PrefabFile>&)>);

}  // namespace TB::Common::RemoteContent
