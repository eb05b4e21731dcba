/*
 * Reads and writes the field kinds that need no template: asset references, animator controllers
 * and animation clips. Each reader builds its result in a local and moves it to `out` only once
 * everything fits, so a failed read leaves the field alone. Controllers and clips are passed on to
 * AnimatorControllerFile.
 */
#include "engine/serialization/FieldCodec.h"

#include <nlohmann/json.hpp>

#include "engine/serialization/AnimatorControllerFile.h"

namespace engine::detail {

bool ReadAssetRef(const JsonDocument& json, AssetRef& out, FieldReader& reader) {
    if (json.is_null()) {
        out = {};
        return true;
    }
    const auto fail = [&] {
        return reader.Fail(R"(expected an asset: {"resource": "a/resource/path"}, {"address": "a key"} or null)");
    };
    // Exactly one member: an object with both "resource" and "address" is refused instead of one
    // being picked. The size check also makes begin() below valid to read.
    if (!json.is_object() || json.size() != 1) return fail();
    const auto member = json.begin();
    const std::string& key = member.key();
    const auto& value = member.value();
    AssetRef asset;
    if (key == "resource") {
        asset.source = AssetRef::Source::Resource;
    } else if (key == "address") {
        asset.source = AssetRef::Source::Address;
    } else {
        return fail();
    }
    // An empty path is refused because null is the way to write no asset.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) return fail();
    asset.path = value.get<std::string>();
    std::string error;
    if (!reader.resolver().CheckAsset(asset, error)) return reader.Fail(error);
    out = std::move(asset);
    return true;
}

void WriteAssetRef(const AssetRef& value, FieldWriter& writer) {
    JsonWriter& json = writer.json();
    if (value.empty()) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key(value.source == AssetRef::Source::Resource ? "resource" : "address");
    json.String(value.path);
    json.EndObject();
}

bool ReadAnimatorController(const JsonDocument& json, std::shared_ptr<const AnimatorController>& out, FieldReader& reader) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    auto controller = AnimatorControllerFile::Read(json, reader);
    if (!controller) return false;
    out = std::move(controller);
    return true;
}

void WriteAnimatorController(const std::shared_ptr<const AnimatorController>& value, FieldWriter& writer) {
    if (value) {
        AnimatorControllerFile::Write(*value, writer);
    } else {
        writer.json().Null();
    }
}

bool ReadAnimationClip(const JsonDocument& json, std::shared_ptr<const AnimationClip>& out, FieldReader& reader) {
    // A clip list with a hole in it would leave its animation a state without a clip.
    if (json.is_null()) return reader.Fail("expected a clip: {\"name\": ..., \"length\": ..., \"curves\": [...]}");
    auto clip = AnimatorControllerFile::ReadClip(json, reader);
    if (!clip) return false;
    out = std::move(clip);
    return true;
}

void WriteAnimationClip(const std::shared_ptr<const AnimationClip>& value, FieldWriter& writer) {
    if (value) {
        AnimatorControllerFile::WriteClip(*value, writer);
    } else {
        writer.json().Null();
    }
}

bool ReadAnimationClips(const JsonDocument& json, std::vector<std::shared_ptr<const AnimationClip>>& out, FieldReader& reader) {
    if (!json.is_array()) return reader.Fail("expected an array");
    // Checked before any clip is read, so an oversized list costs no parsing of its items.
    if (json.size() > AnimatorControllerFile::MaxItems) return reader.Fail("more than " + std::to_string(AnimatorControllerFile::MaxItems) + " items");
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // A bad clip does not end the loop, so one pass reports the errors of the whole list.
    bool ok = true;
    for (std::size_t i = 0; i < json.size(); ++i) {
        std::shared_ptr<const AnimationClip> clip;
        // Paired with Leave at the end of the body; an early exit from the loop between them would
        // put later errors at the wrong place.
        reader.EnterIndex(i);
        if (ReadAnimationClip(json[i], clip, reader)) {
            // Clips are played by name: a second of one name would never play.
            for (const auto& other : clips)
                if (other->name() == clip->name()) ok = reader.Fail("a second clip named '" + clip->name() + "'") && ok;
            // A duplicate is added as well, which does no harm since `ok` is already false and the
            // list is thrown away. Three clips named "idle" give three errors: one for the second,
            // two for the third.
            clips.push_back(std::move(clip));
        } else {
            ok = false;
        }
        reader.Leave();
    }
    if (ok) out = std::move(clips);
    return ok;
}

}  // namespace engine::detail
