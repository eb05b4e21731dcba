#pragma once

#include <string>
#include <string_view>

#include "engine/text/Json.h"

namespace TB::QL {

enum class ContentRecordResult { Read, Missing, Unreadable };

// Reads a content asset (a JSON text resource) into a plain record. A missing or unreadable
// asset is logged as an error naming the owner and the path, and leaves the record as it was;
// `logMissing` false keeps quiet about assets that may legitimately be absent.
ContentRecordResult ReadContentRecordText(std::string_view owner, const std::string& path, std::string* text,
                                          bool logMissing);
void LogUnreadableContentRecord(std::string_view owner, const std::string& path, const std::string& error);

template <class T>
ContentRecordResult LoadContentRecord(std::string_view owner, const std::string& path, T& record, bool logMissing = true) {
    std::string text;
    const auto result = ReadContentRecordText(owner, path, &text, logMissing);
    if (result != ContentRecordResult::Read) return result;
    std::string error;
    if (!engine::Json::FromJson(text, record, &error)) {
        LogUnreadableContentRecord(owner, path, error);
        return ContentRecordResult::Unreadable;
    }
    return ContentRecordResult::Read;
}

}  // namespace TB::QL
