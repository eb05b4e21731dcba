#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/ParserBase.h"

namespace TB::QL::DataManagement {

// A save text that the migrations cannot read. Its message never quotes the text.
class SaveDataParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Brings a save text of an older version to the current shape, one version at a time: the
// parser at index i makes version i. Logs under "SaveDataParser". Main thread only.
class SaveDataParser {
public:
    static constexpr const char* PARSER_VERSION_TAG = "ParserVersion";

    SaveDataParser();

    // 0 without the tag; else the first run of digits in the 10 characters after it. Throws
    // SaveDataParseError when fewer than 10 characters follow the tag or the number is too large.
    int GetDataVersion(std::string_view data) const;
    // Runs every parser above the text's version. Throws SaveDataParseError as GetDataVersion.
    std::string ParseData(std::string data) const;
    // The same on the text in place; answers the version it had.
    int Migrate(std::string& data) const;
    // The version the last parser makes: a text at it or above is read as it is.
    int CurrentVersion() const { return static_cast<int>(_parsers.size()) - 1; }

    const std::vector<std::unique_ptr<IDataParser>>& parsers() const { return _parsers; }

private:
    std::vector<std::unique_ptr<IDataParser>> _parsers;
};

}  // namespace TB::QL::DataManagement
