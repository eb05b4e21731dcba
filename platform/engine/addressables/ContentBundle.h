#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A content bundle: the files of one downloadable pack in one file, so a pack is fetched, checked
// and cached as a whole. Layout, all integers little-endian:
//
//   "QLBUNDLE"        8 bytes
//   version           uint32, 1
//   index size        uint32, bytes of the index that follows
//   index             JSON: {"files": [{"path": "Lesson/X.prefab.json", "offset": 0, "size": 123}, ...]}
//   data              the files' bytes; each file's offset counts from the start of the data
//
// The catalogue that lists a bundle holds the SHA-256 of the whole file, so a bundle that was
// cut or changed on its way is known before it is used. Opening reads only the index; a file is
// read when it is asked for. Not thread-bound: a bundle belongs to whoever opened it.
class ContentBundle {
public:
    static constexpr std::string_view Magic = "QLBUNDLE";
    static constexpr std::uint32_t Version = 1;
    // What an index may take: enough for tens of thousands of files.
    static constexpr std::uint32_t MaxIndexBytes = 16u << 20;

    struct File {
        std::string path;
        std::string bytes;
    };
    // The bundle of these files, in this order; paths are relative with '/' (checked by Open).
    static std::string Write(const std::vector<File>& files);

    // The index of the bundle at `path`; nothing (the reason in `error`) when it is not a bundle
    // of this version, its index is broken, or a file of it lies outside it.
    static std::optional<ContentBundle> Open(const std::filesystem::path& path, std::string& error);

    const std::filesystem::path& path() const { return _path; }
    bool Has(const std::string& file) const { return _files.count(file) != 0; }
    std::vector<std::string> Files() const;
    // A file's bytes; false (the reason in `error`) when it is not in the bundle, or is larger
    // than `maxBytes`, or cannot be read.
    bool Read(const std::string& file, std::string& bytes, std::string& error, std::uint64_t maxBytes) const;

    // Lowercase hex SHA-256 of bytes, and of a file's bytes (false, the reason in `error`, when
    // it cannot be read).
    static std::string Sha256(std::string_view bytes);
    static bool Sha256OfFile(const std::filesystem::path& path, std::string& hash, std::string& error);

private:
    struct Place {
        std::uint64_t offset;
        std::uint64_t size;
    };

    std::filesystem::path _path;
    std::uint64_t _dataStart = 0;
    std::map<std::string, Place> _files;
};

}  // namespace engine
