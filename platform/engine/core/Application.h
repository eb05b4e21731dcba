#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {

// Values match the engine the app was written for; they are logged and compared.
enum class RuntimePlatform {
    OSXEditor = 0,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

const char* ToString(RuntimePlatform platform);

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

// The enumerator name; "Unknown" for values outside the list.
const char* ToString(SystemLanguage language);

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

const char* ToString(NetworkReachability reachability);

// Who the running app is. The engine knows no app of its own: the runner names it at start-up.
struct AppIdentity {
    std::string productName;
    std::string companyName;
    std::string identifier;  // the bundle identifier, "com.example.app"
    std::string version;
};

// State of the running app. The runner fills it in at start-up; tests set what they need.
// Main thread only, except persistentDataPath(), which worker threads may read.
class Application {
public:
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // OSXEditor, WindowsEditor or LinuxEditor.
    static bool isEditor();
    // Android or IPhonePlayer.
    static bool isMobilePlatform();

    static void SetIdentity(AppIdentity identity);
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& productName();
    static void SetProductName(std::string productName);
    static const std::string& companyName();
    static void SetCompanyName(std::string companyName);
    // Empty unless the runner knows which store installed the app.
    static const std::string& installerName();
    static void SetInstallerName(std::string installerName);

    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // -1 lets the runner use its default rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int frameRate);
    static bool runInBackground();
    static void SetRunInBackground(bool runInBackground);

    // Nothing is opened; the URL is recorded so tests and the runner can see it.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();

    // Asks the frame loop to stop; a later call replaces the exit code.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int QuitExitCode();

    // Flags kept for the runtime, which sets them as it starts, pauses and changes focus.
    static bool isPlaying();
    static void SetIsPlaying(bool isPlaying);
    static bool isFocused();
    static void SetIsFocused(bool isFocused);
    static bool isPaused();
    static void SetIsPaused(bool isPaused);

    // Raised by the runtime: focus gained or lost, and once as the app quits.
    static Event<bool>& focusChanged();
    static Event<>& quitting();

    // Puts every value back to its default. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
