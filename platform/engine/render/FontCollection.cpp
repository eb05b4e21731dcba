/*
 * Finds the family name of each face by walking the font file's bytes directly. The path overload
 * maps the file and hands its bytes to the span overload, which collects where each face starts
 * and calls ReadFamily on each; that finds the name table, picks the best record by Preference and
 * decodes it. Offsets and lengths from the file are checked through Reader before use. The
 * caller's list is replaced only once all faces have been read.
 */
#include "engine/render/FontCollection.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/file/FileDescriptor.h"
#include "engine/text/Utf.h"

namespace engine::render {
namespace {

// Packs four characters with the first in the highest byte, the order in which U32 reads them, so
// "name" becomes 0x6E616D65. The array has five elements because of the literal's closing zero.
constexpr std::uint32_t Tag(const char (&name)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

constexpr std::uint32_t CollectionTag = Tag("ttcf");
constexpr std::uint32_t NameTag = Tag("name");
constexpr std::uint16_t TypographicFamily = 16;
constexpr std::uint16_t Family = 1;

// Big-endian reads that refuse to pass the end of the bytes.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    bool Has(std::size_t offset, std::size_t length) const {
        // Compares by subtraction because offset + length could wrap around. In 100 bytes, 4 bytes
        // at offset 96 fit, but at 97 only 3 remain.
        return offset <= _bytes.size() && length <= _bytes.size() - offset;
    }
    std::optional<std::uint16_t> U16(std::size_t offset) const {
        if (!Has(offset, 2)) return std::nullopt;
        return static_cast<std::uint16_t>(_bytes[offset] << 8 | _bytes[offset + 1]);
    }
    std::optional<std::uint32_t> U32(std::size_t offset) const {
        if (!Has(offset, 4)) return std::nullopt;
        return static_cast<std::uint32_t>(_bytes[offset]) << 24 | static_cast<std::uint32_t>(_bytes[offset + 1]) << 16 |
               static_cast<std::uint32_t>(_bytes[offset + 2]) << 8 | static_cast<std::uint32_t>(_bytes[offset + 3]);
    }
    // Does no check of its own: the caller must have asked Has for the same range.
    std::span<const std::uint8_t> Bytes(std::size_t offset, std::size_t length) const {
        return _bytes.subspan(offset, length);
    }

private:
    std::span<const std::uint8_t> _bytes;
};

// The collection tag is not accepted here, so a face offset that leads to another collection
// header is reported as damage.
bool IsFontVersion(std::uint32_t version) {
    return version == 0x00010000u || version == Tag("OTTO") || version == Tag("true");
}

// How well a name record's language and encoding serve: Windows Unicode in English first, then
// any Windows Unicode, Unicode, then Macintosh Roman; 0 for what cannot be decoded.
int Preference(std::uint16_t platform, std::uint16_t encoding, std::uint16_t language) {
    if (platform == 3 && (encoding == 0 || encoding == 1 || encoding == 10)) return language == 0x409 ? 4 : 3;
    if (platform == 0) return 2;
    // Macintosh names count only in English, language 0 on that platform.
    if (platform == 1 && encoding == 0) return language == 0 ? 1 : 0;
    return 0;
}

// Every platform but Macintosh is read as big-endian UTF-16, so the bytes 00 41 give "A". An odd
// last byte is dropped.
std::string Decode(std::span<const std::uint8_t> text, std::uint16_t platform) {
    if (platform == 1) {  // Macintosh Roman: its ASCII half as is, the rest unknown
        std::string out;
        for (const std::uint8_t byte : text) out += byte < 0x80 ? static_cast<char>(byte) : '?';
        return out;
    }
    std::u16string units;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        units += static_cast<char16_t>(text[i] << 8 | text[i + 1]);
    return Utf::FromUtf16(units);
}

// The family of the face whose table directory starts at `face`; false with `error` when the
// directory or the name table is damaged.
bool ReadFamily(const Reader& file, std::size_t face, std::string& family, std::string& error) {
    const auto version = file.U32(face);
    const auto tables = file.U16(face + 4);
    if (!version || !tables || !IsFontVersion(*version)) {
        error = "no font header at byte " + std::to_string(face);
        return false;
    }
    // Each table record takes 16 bytes after the 12-byte header. This one check covers the whole
    // directory, which is why the loop below dereferences its reads without testing them.
    if (!file.Has(face + 12, std::size_t{16} * *tables)) {
        error = "the table directory at byte " + std::to_string(face) + " runs past the end";
        return false;
    }
    std::optional<std::size_t> nameAt;
    std::uint32_t nameLength = 0;
    for (std::size_t i = 0; i < *tables; ++i) {
        const std::size_t record = face + 12 + 16 * i;
        if (*file.U32(record) != NameTag) continue;
        // The offset counts from the start of the file, not of the face, in collections too.
        nameAt = *file.U32(record + 8);
        nameLength = *file.U32(record + 12);
        break;
    }
    family.clear();
    if (!nameAt) return true;  // no names: a face of no family
    // The first 6 bytes hold the record count and the start of the strings, both dereferenced
    // unchecked below, so a shorter table is refused.
    if (!file.Has(*nameAt, nameLength) || nameLength < 6) {
        error = "the name table at byte " + std::to_string(*nameAt) + " runs past the end";
        return false;
    }
    // A reader of the table alone: offsets now count from the table's start, and no name can reach
    // into the bytes after it.
    const Reader table(file.Bytes(*nameAt, nameLength));
    const std::uint16_t count = *table.U16(2);
    const std::uint16_t strings = *table.U16(4);
    if (!table.Has(6, std::size_t{12} * count)) {
        error = "the name records at byte " + std::to_string(*nameAt) + " run past their table";
        return false;
    }
    int best = 0;
    std::uint16_t bestId = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A record is six 16-bit values: platform, encoding, language, name id, length, and the
        // offset of the text within the strings.
        const std::size_t record = 6 + 12 * i;
        const std::uint16_t id = *table.U16(record + 6);
        if (id != TypographicFamily && id != Family) continue;
        const std::uint16_t platform = *table.U16(record);
        const int preference = Preference(platform, *table.U16(record + 2), *table.U16(record + 4));
        const std::uint16_t length = *table.U16(record + 8);
        // Added as size_t because two 16-bit values can exceed 16 bits: 60000 + 10000 must stay
        // 70000.
        const std::size_t at = std::size_t{strings} + *table.U16(record + 10);
        // Skipped before the range check, so a record that would not be used cannot fail the face.
        if (preference == 0 || length == 0) continue;
        if (!table.Has(at, length)) {
            error = "a name at byte " + std::to_string(*nameAt) + " runs past its table";
            return false;
        }
        // The typographic family outranks the family whatever their languages.
        const bool better = id == TypographicFamily ? (bestId != TypographicFamily || preference > best)
                                                    : (bestId != TypographicFamily && preference > best);
        if (!better) continue;
        best = preference;
        bestId = id;
        family = Decode(table.Bytes(at, length), platform);
    }
    return true;
}

}  // namespace

bool FontCollection::TryReadFamilies(std::span<const std::uint8_t> bytes, std::vector<std::string>& families,
                                     std::string& error) {
    const Reader file(bytes);
    const auto tag = file.U32(0);
    if (!tag) {
        error = "too short for a font";
        return false;
    }
    std::vector<std::size_t> faces;
    if (*tag == CollectionTag) {
        const auto count = file.U32(8);
        // The face offsets are 4 bytes each from byte 12, so three faces need the bytes up to 24.
        // The count is limited before anything is allocated for it.
        if (!count || *count == 0 || *count > MaxFaces || !file.Has(12, std::size_t{4} * *count)) {
            error = "the collection's face list is damaged";
            return false;
        }
        for (std::size_t i = 0; i < *count; ++i) faces.push_back(*file.U32(12 + 4 * i));
    } else if (IsFontVersion(*tag)) {
        // A single font is treated as a collection of one face that starts at byte 0.
        faces.push_back(0);
    } else {
        error = "not a TrueType or OpenType font";
        return false;
    }
    // Read into a local list, so damage in a later face leaves the caller's families as they were.
    std::vector<std::string> read(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (!ReadFamily(file, faces[i], read[i], error)) {
            error = "face " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    families = std::move(read);
    return true;
}

bool FontCollection::TryReadFamilies(const std::filesystem::path& file, std::vector<std::string>& families,
                                     std::string& error) {
    const auto fail = [&](const char* what) {
        error = "cannot read '" + file.string() + "': " + what;
        return false;
    };
    // O_NONBLOCK keeps the open from waiting when the path is a pipe without a writer; the file
    // type check below then refuses it.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return fail(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return fail("not a regular file");
    // Mapping zero bytes is an error in mmap, so an empty file is reported here with a clearer
    // reason.
    if (status.st_size == 0) return fail("empty");
    // Mapped, not read: of a collection of tens of megabytes only a few pages are touched.
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (mapped == MAP_FAILED) return fail(std::strerror(errno));
    std::string why;
    // The families are strings of their own, decoded from the bytes, so nothing in them points
    // into the mapping once it is removed.
    const bool ok = TryReadFamilies(std::span(static_cast<const std::uint8_t*>(mapped), size), families, why);
    ::munmap(mapped, size);
    if (!ok) error = "'" + file.string() + "' is damaged: " + why;
    return ok;
}

}  // namespace engine::render
