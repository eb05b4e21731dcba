/*
 * Passes contents between this app and others through static calls on one Java class, and raises
 * incoming requests to subscribers. StaticInitialize has to run first: it looks the class up and
 * subscribes to the deep linker, and without the class outgoing calls only log a warning. Each
 * outgoing method hands its work to Native, which turns a missing class or an exception into a log
 * entry and false. Incoming links go the other way: the deep linker stores a request and signals,
 * and the handler here takes it and passes it on.
 */
#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharing.h"

#include <filesystem>
#include <memory>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseDateTime.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"

namespace TB::Base::AppContentSharing {
namespace {

// Bounds only the cleaned content name, in UTF-8 bytes; the underscore and the ticks of a cached
// file's name come on top.
constexpr std::size_t MaxFileNameBytes = 120;

// Holds nothing until _Initialize finds the class, and nothing again after a reset, so Native
// checks it on every call.
std::unique_ptr<android::AndroidJavaClass>& NativeClass() {
    static std::unique_ptr<android::AndroidJavaClass> nativeClass;
    return nativeClass;
}

// Runs a native call; a failure of the native side is logged, never passed on.
template <class Call>
bool Native(const char* operation, Call call) {
    auto& nativeClass = NativeClass();
    if (!nativeClass) {
        TBLogger::LogWarning(TBAppContentSharing::ClassName,
                             std::string(operation) + " needs the native content-sharing class, which is not available.");
        return false;
    }
    // Exceptions derived from std::exception stop here, which lets a callback report its own
    // failures by throwing std::runtime_error.
    try {
        call(*nativeClass);
        return true;
    } catch (const std::exception& exception) {
        TBLogger::LogError(TBAppContentSharing::ClassName, std::string(operation) + " failed: " + exception.what());
        return false;
    }
}

// Stops before the first code point that does not fit, so no character is cut in half: with 119
// bytes used and a limit of 120, a two-byte letter ends the text.
void AppendTruncatedUtf8(std::string& out, std::string_view text, std::size_t maxBytes) {
    for (const char32_t codePoint : engine::Utf::CodePoints(text)) {
        const std::string encoded = engine::Utf::FromCodePoint(codePoint);
        if (out.size() + encoded.size() > maxBytes) return;
        out += encoded;
    }
}

}  // namespace

TBAppContentSharing::ActionTriggerHandler TBAppContentSharing::OnActionTriggered;

namespace {
const engine::StaticStateReset reset("TB::Base::AppContentSharing::TBAppContentSharing", [] {
    NativeClass().reset();
    TBAppContentSharing::OnActionTriggered.Clear();
});
}  // namespace

void TBAppContentSharing::StaticInitialize() {
    _Initialize();
    // Made once: copies of one callable delegate are what finds it again.
    static const engine::Event<>::Handler handler(&TBAppContentSharing::CheckTriggerInternal);
    // Removing before adding keeps a single subscription when this runs more than once; a second
    // one would handle the same signal twice.
    TBAppContentSharingDeepLinker::OnTriggered.Remove(handler);
    TBAppContentSharingDeepLinker::OnTriggered.Add(handler);
}

void TBAppContentSharing::_Initialize() {
    std::string why;
    auto found = android::AndroidJavaClass::Find(NativeClassName, &why);
    if (!found) {
        // A class found by an earlier call is let go too, so later calls log and return false.
        NativeClass().reset();
        TBLogger::Log(ClassName, "Content sharing with other apps is not available: " + why);
        return;
    }
    NativeClass() = std::make_unique<android::AndroidJavaClass>(std::move(*found));
}

void TBAppContentSharing::CheckTriggerInternal() {
    // The request is taken out before the checks, so one that has no action or finds no subscriber
    // is dropped, not kept for a later subscriber.
    auto request = TBAppContentSharingDeepLinker::GetAndClearSharingContent();
    if (request.action == SharingAction::None || OnActionTriggered.empty()) return;
    OnActionTriggered.Invoke(request.packageName, request.action, request.contentName, request.content);
}

void TBAppContentSharing::RequestContent(const std::string& packageName, const std::string& contentName) {
    Native("RequestContent", [&](const android::AndroidJavaClass& native) {
        native.CallStatic("request", packageName, contentName);
    });
}

void TBAppContentSharing::SendText(const std::string& packageName, const std::string& contentName,
                                   const std::string& content) {
    Native("SendText", [&](const android::AndroidJavaClass& native) {
        native.CallStatic("sendText", packageName, contentName, content);
    });
}

// Replaces characters first, then strips leading dots, then cuts: "../a:b" becomes ".._a_b" and
// then "_a_b". Because the cut comes last, dropped dots use up none of the byte limit.
std::string TBAppContentSharing::SafeFileName(const std::string& contentName) {
    std::string cleaned;
    for (const char32_t codePoint : engine::Utf::CodePoints(contentName)) {
        const bool unsafe = codePoint < 0x20 || codePoint == 0x7F || codePoint == U'/' || codePoint == U'\\' ||
                            codePoint == U':' || codePoint == U'*' || codePoint == U'?' || codePoint == U'"' ||
                            codePoint == U'<' || codePoint == U'>' || codePoint == U'|' || codePoint == 0xFFFD;
        cleaned += unsafe ? std::string("_") : engine::Utf::FromCodePoint(codePoint);
    }
    // No "." or ".." and no hidden files.
    const auto firstKept = cleaned.find_first_not_of('.');
    cleaned = firstKept == std::string::npos ? std::string() : cleaned.substr(firstKept);
    std::string bounded;
    AppendTruncatedUtf8(bounded, cleaned, MaxFileNameBytes);
    return engine::Utf::IsBlank(bounded) ? "content" : bounded;
}

bool TBAppContentSharing::AndroidWriteAllBytesToCacheAndSend(const std::string& packageName,
                                                            const std::string& contentName,
                                                            std::span<const uint8_t> bytes) {
    return Native("AndroidWriteAllBytesToCacheAndSend", [&](const android::AndroidJavaClass& native) {
        const std::filesystem::path cacheFolder = native.CallStatic<std::string>("getCacheDir");
        // An empty folder would make the path below relative, and the file would land in the
        // working directory.
        if (cacheFolder.empty()) throw std::runtime_error("the native side named no cache folder");
        const std::string fileName =
            engine::Format("{0}_{1}", SafeFileName(contentName), TBBaseDateTime::LocalNowTicks());
        std::string error;
        if (!engine::AtomicFile::Write(cacheFolder / fileName,
                                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                       &error))
            throw std::runtime_error("cannot write " + fileName + ": " + error);
        // Reached only once the file is written. The native side gets the content name unchanged
        // beside the cleaned file name.
        native.CallStatic("sendCachedFile", packageName, contentName, fileName);
    });
}

std::optional<std::vector<uint8_t>> TBAppContentSharing::AndroidReadAllBytes(const std::string& uri) {
    std::optional<std::vector<uint8_t>> bytes;
    Native("AndroidReadAllBytes", [&](const android::AndroidJavaClass& native) {
        const std::string path = native.CallStatic<std::string>("dupContent", uri);
        // Returning here still counts as success for Native: nothing is logged and the result
        // stays none.
        if (engine::Utf::IsBlank(path)) return;
        std::string text, error;
        if (!engine::AtomicFile::Read(path, text, &error)) throw std::runtime_error("cannot read the copy: " + error);
        // An empty file gives a result holding zero bytes, which differs from the none of a
        // missing file or a failed read.
        bytes.emplace(text.begin(), text.end());
    });
    return bytes;
}

void TBAppContentSharing::AndroidGetReadAccessToExternalDir(const std::string& callbackObjectName,
                                                           const std::string& callbackMethodName) {
    Native("AndroidGetReadAccessToExternalDir", [&](const android::AndroidJavaClass& native) {
        native.CallStatic("getReadAccessToExternalDir", callbackObjectName, callbackMethodName);
    });
}

std::string TBAppContentSharing::AndroidFindFileFromTreeUri(const std::string& treeUri,
                                                           const std::string& fileDisplayName) {
    std::string found;
    // A failed call leaves the text empty, the same answer as for a file that is not found; only
    // the log tells them apart.
    Native("AndroidFindFileFromTreeUri", [&](const android::AndroidJavaClass& native) {
        found = native.CallStatic<std::string>("findFileFromTreeUri", treeUri, fileDisplayName);
    });
    return found;
}

}  // namespace TB::Base::AppContentSharing
