/*
 * Holds the app's process-wide settings and flags behind static getters and setters that mostly
 * just store and return values. Nearly everything sits in one State object used without a lock, so
 * it belongs to the main thread. The persistent data path lives apart with its own mutex because
 * worker threads read it. The two events are separate statics too, so Reset has to clear State,
 * path and events one by one.
 */
#include "engine/core/Application.h"

#include <mutex>
#include <utility>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

// The initialisers here are the defaults that Reset restores, since it assigns a fresh State. A
// new field needs nothing more than its default here to take part in Reset; a value kept outside
// this struct must be cleared there by hand.
struct State {
    std::string temporaryCachePath;
    std::string streamingAssetsPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    AppIdentity identity;  // empty until the runner (or a test) names the app
    std::string installerName;
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    bool runInBackground = false;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int quitExitCode = 0;
    bool isPlaying = false;
    bool isFocused = true;
    bool isPaused = false;
};

// Built on first call, so static initialisers in other source files can use Application before
// this file's own globals have been set up.
State& AppState() {
    static State state;
    return state;
}

// Guards persistentDataPath, the one value worker threads read (save and download workers).
std::mutex& DataPathMutex() {
    static std::mutex mutex;
    return mutex;
}
// Returns a bare reference, so the caller must hold DataPathMutex for as long as it uses the
// string.
std::string& DataPath() {
    static std::string path;
    return path;
}

// The initialiser runs for its side effect: it hands Reset to StaticState during static
// initialisation, before anything here is called explicitly.
const bool registered = [] {
    StaticState::RegisterReset("engine::Application", &Application::Reset);
    return true;
}();

}  // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // Reached only by a number that is no enumerator, such as 5 cast to the enum. The switch has
    // no default, so compilers can warn when a new enumerator lacks a case.
    return "LinuxPlayer";
}

const char* ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Afrikaans: return "Afrikaans";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Basque: return "Basque";
        case SystemLanguage::Belarusian: return "Belarusian";
        case SystemLanguage::Bulgarian: return "Bulgarian";
        case SystemLanguage::Catalan: return "Catalan";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::Czech: return "Czech";
        case SystemLanguage::Danish: return "Danish";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Estonian: return "Estonian";
        case SystemLanguage::Faroese: return "Faroese";
        case SystemLanguage::Finnish: return "Finnish";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Greek: return "Greek";
        case SystemLanguage::Hebrew: return "Hebrew";
        case SystemLanguage::Hungarian: return "Hungarian";
        case SystemLanguage::Icelandic: return "Icelandic";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Latvian: return "Latvian";
        case SystemLanguage::Lithuanian: return "Lithuanian";
        case SystemLanguage::Norwegian: return "Norwegian";
        case SystemLanguage::Polish: return "Polish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Romanian: return "Romanian";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::SerboCroatian: return "SerboCroatian";
        case SystemLanguage::Slovak: return "Slovak";
        case SystemLanguage::Slovenian: return "Slovenian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Swedish: return "Swedish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Ukrainian: return "Ukrainian";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::Hindi: return "Hindi";
    }
    return "Unknown";
}

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // A value outside the list, such as 3, reads the same as a real NotReachable, so the text
    // alone cannot tell them apart.
    return "NotReachable";
}

// Returns a copy, made while the lock is held. A reference would let a worker read the string
// after the lock is gone, while SetPersistentDataPath replaces it.
std::string Application::persistentDataPath() {
    std::lock_guard lock(DataPathMutex());
    return DataPath();
}
void Application::SetPersistentDataPath(std::string path) {
    std::lock_guard lock(DataPathMutex());
    DataPath() = std::move(path);
}
// This and the other string getters return references into the shared State. A later setter or
// Reset changes the text the caller sees, so copy it if the old value must be kept.
const std::string& Application::temporaryCachePath() { return AppState().temporaryCachePath; }
void Application::SetTemporaryCachePath(std::string path) { AppState().temporaryCachePath = std::move(path); }
const std::string& Application::streamingAssetsPath() { return AppState().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { AppState().streamingAssetsPath = std::move(path); }

RuntimePlatform Application::platform() { return AppState().platform; }
void Application::SetPlatform(RuntimePlatform platform) { AppState().platform = platform; }
// Derived from the platform on each call, so it follows SetPlatform at once. The default
// LinuxPlayer is neither an editor nor a mobile platform.
bool Application::isEditor() {
    const RuntimePlatform p = AppState().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
}
bool Application::isMobilePlatform() {
    const RuntimePlatform p = AppState().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// Replaces all four fields together: a version set earlier through SetVersion is lost if the new
// identity leaves it empty. The installer name is not part of the identity and survives.
void Application::SetIdentity(AppIdentity identity) { AppState().identity = std::move(identity); }
const std::string& Application::identifier() { return AppState().identity.identifier; }
void Application::SetIdentifier(std::string identifier) { AppState().identity.identifier = std::move(identifier); }
const std::string& Application::version() { return AppState().identity.version; }
void Application::SetVersion(std::string version) { AppState().identity.version = std::move(version); }
const std::string& Application::productName() { return AppState().identity.productName; }
void Application::SetProductName(std::string productName) { AppState().identity.productName = std::move(productName); }
const std::string& Application::companyName() { return AppState().identity.companyName; }
void Application::SetCompanyName(std::string companyName) { AppState().identity.companyName = std::move(companyName); }
const std::string& Application::installerName() { return AppState().installerName; }
void Application::SetInstallerName(std::string installerName) { AppState().installerName = std::move(installerName); }

SystemLanguage Application::systemLanguage() { return AppState().systemLanguage; }
void Application::SetSystemLanguage(SystemLanguage language) { AppState().systemLanguage = language; }
NetworkReachability Application::internetReachability() { return AppState().internetReachability; }
void Application::SetInternetReachability(NetworkReachability reachability) {
    AppState().internetReachability = reachability;
}

int Application::targetFrameRate() { return AppState().targetFrameRate; }
// Stored as given, with no clamping; whoever reads the rate has to interpret zero and negative
// values.
void Application::SetTargetFrameRate(int frameRate) { AppState().targetFrameRate = frameRate; }
bool Application::runInBackground() { return AppState().runInBackground; }
void Application::SetRunInBackground(bool runInBackground) { AppState().runInBackground = runInBackground; }

// Keeps call order and duplicates: opening the same URL twice gives two entries. The list grows
// until Reset, and an append can invalidate iterators taken from OpenedURLs.
void Application::OpenURL(const std::string& url) { AppState().openedUrls.push_back(url); }
const std::vector<std::string>& Application::OpenedURLs() { return AppState().openedUrls; }

// Only records the request and returns, so the code after the call still runs, and quitting is not
// raised here. Quit(3) followed by Quit() leaves the exit code at 0.
void Application::Quit(int exitCode) {
    AppState().quitRequested = true;
    AppState().quitExitCode = exitCode;
}
bool Application::IsQuitRequested() { return AppState().quitRequested; }
// Zero both before any request and after Quit(0), so check IsQuitRequested first.
int Application::QuitExitCode() { return AppState().quitExitCode; }

bool Application::isPlaying() { return AppState().isPlaying; }
void Application::SetIsPlaying(bool isPlaying) { AppState().isPlaying = isPlaying; }
bool Application::isFocused() { return AppState().isFocused; }
// Changes the flag only; focusChanged has to be raised separately by the caller.
void Application::SetIsFocused(bool isFocused) { AppState().isFocused = isFocused; }
bool Application::isPaused() { return AppState().isPaused; }
void Application::SetIsPaused(bool isPaused) { AppState().isPaused = isPaused; }

Event<bool>& Application::focusChanged() {
    static Event<bool> event;
    return event;
}

Event<>& Application::quitting() {
    static Event<> event;
    return event;
}

void Application::Reset() {
    // The events live outside State, so assigning a fresh State would leave their old subscribers
    // attached.
    focusChanged().Clear();
    quitting().Clear();
    (void)registered;
    AppState() = State{};
    // Locked only for the path, the one value here shared with workers. The mutex is not
    // recursive, so nothing below may call persistentDataPath or its setter.
    std::lock_guard lock(DataPathMutex());
    DataPath().clear();
}

}  // namespace engine
