#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TBFramework/testmode/TBBaseTestModeTypes.h"

namespace TB::Base {

// Written only through the data manager.
class ITBBaseTestModeDataSetter {
public:
    virtual ~ITBBaseTestModeDataSetter() = default;
    virtual void IsTestModeEnabled(bool value) = 0;
    virtual void TestModeTierType(TBBaseTestModeTierType value) = 0;
    virtual void TestModeForcedRegion(TBBaseTestModeForcedRegion value) = 0;
};

// The persistent test-mode state; its JSON members are the field names.
class TBBaseTestModeData : private ITBBaseTestModeDataSetter {
public:
    bool IsTestModeEnabled() const { return _isTestModeEnabled; }
    TBBaseTestModeTierType TestModeTierType() const { return _testModeTierType; }
    TBBaseTestModeForcedRegion TestModeForcedRegion() const { return _testModeForcedRegion; }

    std::string ToJson() const;
    // Members absent from the text keep their defaults; a value outside its enumeration is
    // refused with the rest. False (the record unchanged) for anything that is no such object.
    bool FromJson(std::string_view json);

private:
    friend class TBBaseTestModeDataManager;
    void IsTestModeEnabled(bool value) override { _isTestModeEnabled = value; }
    void TestModeTierType(TBBaseTestModeTierType value) override { _testModeTierType = value; }
    void TestModeForcedRegion(TBBaseTestModeForcedRegion value) override { _testModeForcedRegion = value; }

    bool _isTestModeEnabled = false;
    TBBaseTestModeTierType _testModeTierType = TBBaseTestModeTierType::Production;
    TBBaseTestModeForcedRegion _testModeForcedRegion = TBBaseTestModeForcedRegion::None;
};

// The XOR scramble of the stored entry: keeps casual readers of the preference file from
// flipping test mode on by hand. Not encryption.
class TBBaseTestModeScramble {
public:
    // Base64 of the UTF-8 bytes XORed with the key's characters' low bytes, cycling the key.
    static std::string XORencrypt(std::string_view text, std::string_view key);
    // None for text that is no Base64 or an empty key.
    static std::optional<std::string> XORdecrypt(std::string_view text, std::string_view key);
};

// Loads the record at construction and saves the whole of it, flushed, on every change.
class TBBaseTestModeDataManager {
public:
    static constexpr const char* PrefsStoringKey = "TestModeData";

    // `key` scrambles the entry (the product name); `forceTestModeOn` is the build switch.
    TBBaseTestModeDataManager(std::string key, bool forceTestModeOn);

    const TBBaseTestModeData& Data() const { return _data; }
    bool IsForcedModeOn() const { return _forceTestModeOn; }

    void SetIsEnabled(bool value);
    void SetTierType(TBBaseTestModeTierType value);
    void SetForcedRegion(TBBaseTestModeForcedRegion value);

    // The preference entry's scrambled name.
    std::string StoredEntryName() const;

private:
    void LoadData();
    void SaveData();
    ITBBaseTestModeDataSetter& Setter() { return _data; }

    std::string _key;
    bool _forceTestModeOn = false;
    TBBaseTestModeData _data;
};

}  // namespace TB::Base
