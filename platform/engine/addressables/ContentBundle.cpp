/*
 * Builds a bundle as one string, opens one from disk and hashes bytes or files with OpenSSL. Write
 * fixes the byte layout that Open takes apart again, so a change to either must be matched in the
 * other. Open checks header, index and entry ranges in that order, each check making the
 * arithmetic of the next one valid, and Read relies on the places it accepted. Failures come back
 * as a return value, mostly with a text in `error`.
 */
#include "engine/addressables/ContentBundle.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "engine/text/JsonWriter.h"

namespace engine {
namespace {

// 8 bytes of magic, 4 of version and 4 of index size; Open reads the two integers at offsets 8 and
// 12.
constexpr std::size_t HeaderSize = 16;

// Shifting, rather than copying memory, gives the same bytes on any host: 258 becomes 02 01 00 00.
void PutUInt32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t GetUInt32(const char* in) {
    std::uint32_t value = 0;
    // The cast through unsigned char matters where char is signed: a byte of 0xFF would otherwise
    // widen to 0xFFFFFFFF and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

std::string Hex(const unsigned char* digest, unsigned length) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < length; ++i) {
        hex.push_back(Digits[digest[i] >> 4]);
        hex.push_back(Digits[digest[i] & 0xF]);
    }
    return hex;
}

// Lets a unique_ptr own the digest context, so every early return of Sha256OfFile frees it.
struct DigestDelete {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::string ContentBundle::Write(const std::vector<File>& files) {
    JsonWriter index;
    index.BeginObject();
    index.Key("files");
    index.BeginArray();
    // Runs from the start of the data, not of the file, so the offsets don't depend on the index's
    // own length. Files of 5 and 3 bytes get offsets 0 and 5.
    std::uint64_t offset = 0;
    for (const auto& file : files) {
        index.BeginObject();
        index.Key("path");
        index.String(file.path);
        index.Key("offset");
        index.UInt(offset);
        index.Key("size");
        index.UInt(file.bytes.size());
        index.EndObject();
        offset += file.bytes.size();
    }
    index.EndArray();
    index.EndObject();
    const std::string indexText = index.TakeText();
    std::string out(Magic);
    PutUInt32(out, Version);
    PutUInt32(out, static_cast<std::uint32_t>(indexText.size()));
    out += indexText;
    // Must walk the files in the same order as the index loop, since the offsets were summed in
    // that order.
    for (const auto& file : files) out += file.bytes;
    return out;
}

std::optional<ContentBundle> ContentBundle::Open(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "there is no bundle file " + path.string();
        return std::nullopt;
    }
    const std::uint64_t fileSize = std::filesystem::file_size(path, code);
    std::ifstream in(path, std::ios::binary);
    char header[HeaderSize];
    // `code` still holds the outcome of file_size here. A full header read also means at least 16
    // bytes, which keeps the subtraction below from wrapping.
    if (code || !in || !in.read(header, HeaderSize)) {
        error = "not a content bundle: it is shorter than its header";
        return std::nullopt;
    }
    if (std::string_view(header, Magic.size()) != Magic) {
        error = "not a content bundle: it does not start with " + std::string(Magic);
        return std::nullopt;
    }
    if (const auto version = GetUInt32(header + 8); version != Version) {
        error = "a content bundle of version " + std::to_string(version) + ", not " + std::to_string(Version);
        return std::nullopt;
    }
    const std::uint32_t indexSize = GetUInt32(header + 12);
    // Checked before the index is allocated, so a false size can't ask for a huge string. A file
    // of 100 bytes leaves room for an index of at most 84.
    if (indexSize > MaxIndexBytes || indexSize > fileSize - HeaderSize) {
        error = "a content bundle whose index runs past its end";
        return std::nullopt;
    }
    std::string indexText(indexSize, '\0');
    if (!in.read(indexText.data(), indexSize)) {
        error = "a content bundle whose index cannot be read";
        return std::nullopt;
    }
    JsonDocument index;
    std::string parseError;
    if (!Json::TryParseDocument(indexText, index, &parseError)) {
        error = "a content bundle whose index is not JSON: " + parseError;
        return std::nullopt;
    }
    ContentBundle bundle;
    bundle._path = path;
    bundle._dataStart = HeaderSize + indexSize;
    const std::uint64_t dataSize = fileSize - bundle._dataStart;
    const auto files = index.is_object() ? index.find("files") : index.end();
    if (files == index.end() || !files->is_array()) {
        error = "a content bundle whose index lists no files";
        return std::nullopt;
    }
    for (const auto& file : *files) {
        const auto pathIt = file.is_object() ? file.find("path") : file.end();
        const auto offsetIt = file.is_object() ? file.find("offset") : file.end();
        const auto sizeIt = file.is_object() ? file.find("size") : file.end();
        // A negative or fractional number isn't unsigned to the JSON library, so -1 or 1.5 is
        // refused here instead of being converted.
        if (pathIt == file.end() || offsetIt == file.end() || sizeIt == file.end() || !pathIt->is_string() ||
            !offsetIt->is_number_unsigned() || !sizeIt->is_number_unsigned()) {
            error = "a content bundle whose index holds a broken entry";
            return std::nullopt;
        }
        const std::string name = pathIt->get<std::string>();
        const auto offset = offsetIt->get<std::uint64_t>();
        const auto size = sizeIt->get<std::uint64_t>();
        // Comparing with `dataSize - offset` avoids the sum `offset + size`, which could wrap past
        // 64 bits. With 100 data bytes, offset 90 takes size 10 but not 11; an empty file at
        // offset 100 passes.
        if (!Resources::IsSafePath(name) || offset > dataSize || size > dataSize - offset) {
            error = "a content bundle whose file '" + name + "' lies outside it";
            return std::nullopt;
        }
        if (!bundle._files.emplace(name, Place{offset, size}).second) {
            error = "a content bundle that holds '" + name + "' twice";
            return std::nullopt;
        }
    }
    return bundle;
}

// Names come in the map's sorted order, not the order they were written in.
std::vector<std::string> ContentBundle::Files() const {
    std::vector<std::string> names;
    for (const auto& [name, place] : _files) names.push_back(name);
    return names;
}

// Opens the file afresh on each call, so the bundle holds no stream between reads. `bytes` is
// assigned only after a full read and keeps its old content on failure.
bool ContentBundle::Read(const std::string& file, std::string& bytes, std::string& error, std::uint64_t maxBytes) const {
    const auto it = _files.find(file);
    if (it == _files.end()) {
        error = "the bundle holds no file '" + file + "'";
        return false;
    }
    if (it->second.size > maxBytes) {
        error = "the file '" + file + "' is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    std::ifstream in(_path, std::ios::binary);
    std::string read(static_cast<std::size_t>(it->second.size), '\0');
    in.seekg(static_cast<std::streamoff>(_dataStart + it->second.offset));
    if (!in || !in.read(read.data(), static_cast<std::streamsize>(read.size()))) {
        error = "the file '" + file + "' cannot be read from " + _path.string();
        return false;
    }
    bytes = std::move(read);
    return true;
}

// An empty string means the digest failed.
std::string ContentBundle::Sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    return Hex(digest, length);
}

bool ContentBundle::Sha256OfFile(const std::filesystem::path& path, std::string& hash, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::unique_ptr<EVP_MD_CTX, DigestDelete> context(EVP_MD_CTX_new());
    if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        error = "cannot read " + path.string();
        return false;
    }
    std::array<char, 64 * 1024> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and ends the loop, yet its bytes still count:
        // 100000 bytes arrive as 65536 and then 34464.
        if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount())) != 1) {
            error = "cannot hash " + path.string();
            return false;
        }
    }
    // The loop ends on an I/O error as well as at the end of the file; only bad() tells them
    // apart, and without it a partial hash would pass as the file's.
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        error = "cannot hash " + path.string();
        return false;
    }
    hash = Hex(digest, length);
    return true;
}

}  // namespace engine
