/*
 * Turns JSON clip files into shared clips and keeps them by resource path. Load asks the map
 * first; on a miss LoadFile finds and reads the file, Parse fills a clip through ClipReader, and
 * the outcome is stored, null included. Register puts clips into the same map, so Load returns
 * them without touching a file. A refusal travels up as false with its reason in one shared error
 * string, which LoadFile logs.
 */
#include "app/activities/SVGFramesClipLoader.h"

#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/file/FileReader.h"
#include "engine/text/Json.h"
#include "engine/vector/VectorGraphicCache.h"

namespace TB::QL::Core {

namespace {

using engine::JsonDocument;

// The map is created on first use, so it does not depend on the order in which statics are
// initialised. std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const SVGFramesClip>, std::less<>>& Clips() {
    static std::map<std::string, std::shared_ptr<const SVGFramesClip>, std::less<>> clips;
    return clips;
}

// Constructed at static initialisation to hand over Reset; the lambda touches the map only when it
// is run.
const engine::StaticStateReset reset("TB::QL::Core::SVGFramesClipLoader", [] { SVGFramesClipLoader::Reset(); });

bool ReadFloat(const JsonDocument& value, float& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // The range is checked in double because converting a value beyond float's range is undefined.
    // 1e39 is refused here, and out keeps its old value.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

// Reads one clip file's object, each refusal naming where it is.
class ClipReader {
public:
    // Stores references only, so the clip, the lookup and the error string must outlive the
    // reader. Parse meets this by using it as a temporary.
    ClipReader(SVGFramesClip& clip, const SVGFramesClipLoader::PictureLookup& pictures, std::string& error)
        : _clip(clip), _pictures(pictures), _error(error) {}

    // Stops at the first refusal, which can leave the clip partly filled; Parse then discards it.
    // Unknown keys are refused, so a misspelled field is reported instead of silently falling back
    // to its default.
    bool Read(const JsonDocument& document) {
        if (!document.is_object()) return Fail("", "expected an object");
        for (const auto& [key, value] : document.items()) {
            if (key == "FPS") {
                if (!Rate(value, key, _clip.FPS)) return false;
            } else if (key == "DefaultLoopType") {
                if (!value.is_string() || !engine::EnumNames::TryParse(value.get<std::string>(), _clip.DefaultLoopType))
                    return Fail(key, "expected one of: " + engine::EnumNames::List<SVGFramesClip::LoopType>());
            } else if (key == "Frames") {
                if (!value.is_array()) return Fail(key, "expected an array of picture paths");
                for (std::size_t i = 0; i < value.size(); ++i) {
                    VectorAsset picture;
                    if (!Picture(value[i], key + "[" + std::to_string(i) + "]", picture)) return false;
                    _clip.Frames.push_back(std::move(picture));
                }
            } else if (key == "framesWithFPS") {
                if (!value.is_array()) return Fail(key, "expected an array of frames");
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (!Entry(value[i], key + "[" + std::to_string(i) + "]")) return false;
                }
            } else {
                return Fail(key, "unknown field (a clip has FPS, DefaultLoopType, Frames and framesWithFPS)");
            }
        }
        // Counted after the loop because the result depends on FPS and both frame lists together.
        // A clip at 12 whose single entry runs at 30 gives 0.4, rounded to 0, and is refused even
        // if Frames holds drawings, since entries replace them.
        const int count = _clip.ExpandedFrameCount();
        if (count <= 0) return Fail("", "the clip shows no frame (no Frames, or every per-frame rate too high for its FPS)");
        // Limits the array that FramesWithFPS builds. One entry at 0.001 in a clip at 12 would ask
        // for about 12000 frames.
        if (count > SVGFramesClipLoader::MaxExpandedFrames)
            return Fail("", "the clip expands to " + std::to_string(count) + " frames, more than " +
                                std::to_string(SVGFramesClipLoader::MaxExpandedFrames));
        return true;
    }

private:
    // Returns false so that a check can report and leave in a single return statement. An empty
    // place means the fault concerns the clip as a whole.
    bool Fail(const std::string& where, const std::string& what) {
        _error = where.empty() ? what : where + ": " + what;
        return false;
    }

    bool Rate(const JsonDocument& value, const std::string& where, float& out) {
        float rate = 0.0f;
        // Zero must not get through, since playback timing divides by these rates. The target is
        // written only after the check has passed.
        if (!ReadFloat(value, rate) || !std::isfinite(rate) || rate <= 0.0f)
            return Fail(where, "expected a rate above 0 (frames per second)");
        out = rate;
        return true;
    }

    bool Picture(const JsonDocument& value, const std::string& where, VectorAsset& out) {
        // The type is tested first because get_ref throws when the value is not a string.
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            return Fail(where, "expected a picture's resource path");
        const auto& path = value.get_ref<const std::string&>();
        if (!engine::Resources::IsSafePath(path)) return Fail(where, "the path '" + path + "' climbs out of the resource folder");
        // Calling an empty std::function would throw, so without a lookup every picture is
        // reported as not found.
        out = _pictures ? _pictures(path) : nullptr;
        if (!out) return Fail(where, "no picture '" + path + "'");
        return true;
    }

    bool Entry(const JsonDocument& value, const std::string& where) {
        if (!value.is_object()) return Fail(where, "expected an object with Asset and FPS");
        // Members left out keep the struct's defaults, so an entry without FPS runs at 12 whatever
        // the clip's rate. In a clip at 24 it fills 2 frames.
        SVGFrameWithFPS entry;
        bool hasAsset = false;
        for (const auto& [key, member] : value.items()) {
            // Builds the full place for messages, such as framesWithFPS[1].FPS.
            const std::string at = where + "." + key;
            if (key == "Asset") {
                if (!Picture(member, at, entry.Asset)) return false;
                hasAsset = true;
            } else if (key == "FPS") {
                if (!Rate(member, at, entry.FPS)) return false;
            } else if (key == "StartTime") {
                if (!ReadFloat(member, entry.StartTime) || !std::isfinite(entry.StartTime))
                    return Fail(at, "expected a number");
            } else if (key == "EventName") {
                if (!member.is_string()) return Fail(at, "expected a string");
                entry.EventName = member.get<std::string>();
            } else {
                return Fail(at, "unknown field (a frame has Asset, FPS, StartTime and EventName)");
            }
        }
        if (!hasAsset) return Fail(where, "a frame needs its Asset");
        // Appended only once every member has been accepted, so a refused entry never reaches the
        // clip.
        _clip.framesWithFPS.push_back(std::move(entry));
        return true;
    }

    SVGFramesClip& _clip;
    const SVGFramesClipLoader::PictureLookup& _pictures;
    std::string& _error;
};

std::shared_ptr<const SVGFramesClip> LoadFile(const std::string& path) {
    const auto file = engine::Resources::FindFile(path, {".json"});
    if (file.empty()) {
        engine::Debug::LogError("SVGFramesClipLoader: no clip '" + path + "' (.json) in the content's Resources");
        return nullptr;
    }
    std::string text;
    std::string error;
    if (!engine::FileReader::Read(file, text, &error)) {
        engine::Debug::LogError("SVGFramesClipLoader: '" + path + "' cannot be read: " + error);
        return nullptr;
    }
    // The clip's name is what follows the last slash: Animations/Star/Spin gives Spin, and a path
    // without a slash is used whole.
    const auto slash = path.find_last_of('/');
    auto clip = SVGFramesClipLoader::Parse(text, slash == std::string::npos ? path : path.substr(slash + 1),
                                           [](const std::string& name) { return engine::vector::VectorGraphicCache::Find(name); },
                                           error);
    if (!clip) {
        engine::Debug::LogError("SVGFramesClipLoader: the clip '" + path + "' is not usable: " + error);
        return nullptr;
    }
    engine::Debug::Log(fmt::format("SVGFramesClipLoader: clip '{}': {} frames in {:.3g} s, {}", path, clip->ExpandedFrameCount(),
                                   clip->Duration(), engine::EnumNames::Name(clip->DefaultLoopType)));
    return clip;
}

}  // namespace

// The picture lookup comes from the caller, so parsing itself does not depend on the picture
// cache. The clip is returned only if the whole document was accepted; otherwise the result is
// null.
std::shared_ptr<SVGFramesClip> SVGFramesClipLoader::Parse(std::string_view text, std::string name,
                                                          const PictureLookup& pictures, std::string& error) {
    error.clear();
    JsonDocument document;
    if (!engine::Json::TryParseDocument(text, document, &error)) return nullptr;
    auto clip = std::make_shared<SVGFramesClip>();
    clip->name = std::move(name);
    if (!ClipReader(*clip, pictures, error).Read(document)) return nullptr;
    return clip;
}

std::shared_ptr<const SVGFramesClip> SVGFramesClipLoader::Load(const engine::AssetRef& asset) {
    if (asset.source != engine::AssetRef::Source::Resource) {
        // An empty reference means no clip was asked for and gives null without a log.
        if (!asset.empty())
            engine::Debug::LogError("SVGFramesClipLoader: clips are resources, not addressable content ('" + asset.path + "')");
        return nullptr;
    }
    return Load(asset.path);
}

std::shared_ptr<const SVGFramesClip> SVGFramesClipLoader::Load(std::string_view resourcePath) {
    if (resourcePath.empty()) return nullptr;
    auto& clips = Clips();
    if (const auto found = clips.find(resourcePath); found != clips.end()) return found->second;
    std::string path(resourcePath);
    auto clip = LoadFile(path);
    // A null is stored as well, so a failing file is not read again on each call. The path is
    // moved only now because LoadFile needed it above.
    clips.emplace(std::move(path), clip);
    return clip;
}

engine::AssetRef SVGFramesClipLoader::Register(std::string resourcePath, std::shared_ptr<const SVGFramesClip> clip) {
    // Replaces whatever the path held, including a remembered failure. The key is copied here,
    // since the next line still needs the path for the reference.
    Clips()[resourcePath] = std::move(clip);
    return engine::AssetRef::Resource(std::move(resourcePath));
}

// Registered clips go too and must be registered again, while file clips are read anew on the next
// Load. Clips still held elsewhere stay alive through their shared pointers.
void SVGFramesClipLoader::Reset() { Clips().clear(); }

}  // namespace TB::QL::Core
