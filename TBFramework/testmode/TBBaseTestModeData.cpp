#include "TBFramework/testmode/TBBaseTestModeData.h"

#include <nlohmann/json.hpp>

#include "engine/io/PlayerPrefs.h"
#include "engine/text/Base64.h"
#include "engine/text/Json.h"

namespace TB::Base {
namespace {

std::string Xor(std::string_view bytes, std::string_view key) {
    std::string out(bytes);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}

template <class E>
std::optional<E> ReadEnum(const engine::JsonDocument& json, const char* name, E last) {
    const auto& value = json[name];
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<int64_t>();
    if (number < 0 || number > static_cast<int64_t>(last)) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace

std::string TBBaseTestModeData::ToJson() const {
    engine::JsonDocument json = engine::JsonDocument::object();
    json["_isTestModeEnabled"] = _isTestModeEnabled;
    json["_testModeTierType"] = static_cast<int>(_testModeTierType);
    json["_testModeForcedRegion"] = static_cast<int>(_testModeForcedRegion);
    return json.dump();
}

bool TBBaseTestModeData::FromJson(std::string_view text) {
    engine::JsonDocument json;
    if (!engine::Json::TryParseDocument(text, json) || !json.is_object()) return false;
    TBBaseTestModeData read = *this;
    if (json.contains("_isTestModeEnabled")) {
        if (!json["_isTestModeEnabled"].is_boolean()) return false;
        read._isTestModeEnabled = json["_isTestModeEnabled"].get<bool>();
    }
    if (json.contains("_testModeTierType")) {
        const auto tier = ReadEnum(json, "_testModeTierType", TBBaseTestModeTierType::Staging);
        if (!tier) return false;
        read._testModeTierType = *tier;
    }
    if (json.contains("_testModeForcedRegion")) {
        const auto region = ReadEnum(json, "_testModeForcedRegion", TBBaseTestModeForcedRegion::DE);
        if (!region) return false;
        read._testModeForcedRegion = *region;
    }
    *this = read;
    return true;
}

std::string TBBaseTestModeScramble::XORencrypt(std::string_view text, std::string_view key) {
    if (key.empty()) return engine::Base64::Encode(text);
    return engine::Base64::Encode(Xor(text, key));
}

std::optional<std::string> TBBaseTestModeScramble::XORdecrypt(std::string_view text, std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) return std::nullopt;
    return Xor(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), key);
}

TBBaseTestModeDataManager::TBBaseTestModeDataManager(std::string key, bool forceTestModeOn)
    : _key(std::move(key)), _forceTestModeOn(forceTestModeOn) {
    LoadData();
    if (!_data.IsTestModeEnabled() && _forceTestModeOn) SetIsEnabled(true);
    if (!_data.IsTestModeEnabled()) {
        // A tier or region only lasts while test mode stays on.
        if (_data.TestModeTierType() != TBBaseTestModeTierType::Production) SetTierType(TBBaseTestModeTierType::Production);
        if (_data.TestModeForcedRegion() != TBBaseTestModeForcedRegion::None) SetForcedRegion(TBBaseTestModeForcedRegion::None);
    }
}

void TBBaseTestModeDataManager::SetIsEnabled(bool value) {
    Setter().IsTestModeEnabled(value);
    SaveData();
}

void TBBaseTestModeDataManager::SetTierType(TBBaseTestModeTierType value) {
    Setter().TestModeTierType(value);
    SaveData();
}

void TBBaseTestModeDataManager::SetForcedRegion(TBBaseTestModeForcedRegion value) {
    Setter().TestModeForcedRegion(value);
    SaveData();
}

std::string TBBaseTestModeDataManager::StoredEntryName() const {
    return TBBaseTestModeScramble::XORencrypt(PrefsStoringKey, _key);
}

void TBBaseTestModeDataManager::LoadData() {
    _data = TBBaseTestModeData{};
    const std::string name = StoredEntryName();
    if (!engine::PlayerPrefs::HasKey(name)) return;
    // An entry that does not unscramble or parse counts as absent.
    const auto text = TBBaseTestModeScramble::XORdecrypt(engine::PlayerPrefs::GetString(name), _key);
    TBBaseTestModeData read;
    if (text && read.FromJson(*text)) _data = read;
}

void TBBaseTestModeDataManager::SaveData() {
    engine::PlayerPrefs::SetString(StoredEntryName(), TBBaseTestModeScramble::XORencrypt(_data.ToJson(), _key));
    engine::PlayerPrefs::Save();
}

}  // namespace TB::Base
