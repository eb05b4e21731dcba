#include "AccountRequest.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

namespace devbackend {
namespace {

constexpr const char* ForcedRegionParameter = "forcedregion";

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool DecodePart(std::string_view part, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < part.size(); ++i) {
        const auto c = static_cast<unsigned char>(part[i]);
        if (c == '%') {
            const int high = i + 1 < part.size() ? HexValue(part[i + 1]) : -1;
            const int low = i + 2 < part.size() ? HexValue(part[i + 2]) : -1;
            if (high < 0 || low < 0) {
                error = "a '%' in the query is not followed by two hexadecimal digits";
                return false;
            }
            const auto decoded = static_cast<unsigned char>(high * 16 + low);
            if (decoded < 0x20 || decoded == 0x7f) {
                error = "the query holds an encoded control character";
                return false;
            }
            out.push_back(static_cast<char>(decoded));
            i += 2;
        } else if (IsUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            error = std::string("the query holds the unencoded character '") + static_cast<char>(c) + "'";
            return false;
        }
    }
    return true;
}

// The target without the transport's own forced-region pair.
std::string TargetAsKeyed(const std::string& target) {
    const auto question = target.find('?');
    if (question == std::string::npos) return target;
    std::string kept;
    std::string_view query(target.data() + question + 1, target.size() - question - 1);
    while (true) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::string_view name = pair.substr(0, pair.find('='));
        if (name != ForcedRegionParameter) {
            if (!kept.empty()) kept += '&';
            kept += pair;
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return target.substr(0, question + 1) + kept;
}

}  // namespace

std::string AccountRequest::Hex(const unsigned char* bytes, size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        hex.push_back(digits[bytes[i] >> 4]);
        hex.push_back(digits[bytes[i] & 0x0f]);
    }
    return hex;
}

std::string AccountRequest::Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    return Hex(digest, length);
}

std::string AccountRequest::ExpectedKey(const httplib::Request& request) {
    return Md5Hex("http://" + request.get_header_value("Host") + TargetAsKeyed(request.target) + request.body);
}

std::string AccountRequest::ErrorBody(int code, const std::string& message) {
    nlohmann::ordered_json answer = {{"code", code}, {"message", message}, {"data", nlohmann::ordered_json::object()}};
    return answer.dump();
}

std::optional<AccountRequest::Refusal> AccountRequest::Check(const httplib::Request& request, bool appHeaders) {
    const auto refuse = [](int status, const std::string& message) { return Refusal{status, ErrorBody(status, message)}; };
    if (!request.has_header("x-api-key")) return refuse(401, "the request has no x-api-key");
    if (request.get_header_value("x-api-key") != ExpectedKey(request)) {
        return refuse(403, "the x-api-key does not match the request's address and body");
    }
    if (request.method == "POST" && request.get_header_value("Content-Type").rfind("application/json", 0) != 0) {
        return refuse(415, "the body must be sent as application/json");
    }
    if (!appHeaders) return std::nullopt;
    for (const char* version : {"x-user-api-version", "x-app-api-version"}) {
        if (request.get_header_value(version) != "2") return refuse(400, std::string("the header ") + version + " must be 2");
    }
    for (const char* header : {"x-app-platform", "x-app-version", "x-app-identifier", "Language"}) {
        if (request.get_header_value(header).empty()) return refuse(400, std::string("the request has no header ") + header);
    }
    return std::nullopt;
}

bool AccountRequest::DecodeQuery(std::string_view query, Pairs& out, std::string& error) {
    out.clear();
    if (query.empty()) return true;
    while (true) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            error = "every query pair needs a name and one '='";
            return false;
        }
        std::string name, value;
        if (!DecodePart(pair.substr(0, equals), name, error) || !DecodePart(pair.substr(equals + 1), value, error)) return false;
        for (const auto& [known, unused] : out) {
            if (known == name) {
                error = "the query names '" + name + "' twice";
                return false;
            }
        }
        out.emplace_back(std::move(name), std::move(value));
        if (amp == std::string_view::npos) return true;
        query.remove_prefix(amp + 1);
    }
}

}  // namespace devbackend
