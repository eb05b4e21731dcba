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

}  // namespace engine::detail
