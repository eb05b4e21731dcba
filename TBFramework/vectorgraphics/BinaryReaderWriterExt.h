/*
 * Defines the byte layout of the mesh format from both sides, so each write method and its
 * matching read method must change together. Numbers go out lowest byte first whatever the
 * machine's own order, and vectors and colours are plain sequences of them without padding or
 * tags. The reader moves a position through data it does not own and checks the remaining length
 * before each access.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "TBFramework/vectorgraphics/SVGSerializer.h"

namespace TB::VectorGraphics {

// Little-endian numbers, vectors and colours into a growing buffer.
class BinaryWriter {
public:
    // Keeps a reference and appends to what is there, so the vector must outlive the writer.
    explicit BinaryWriter(std::vector<std::uint8_t>& out) : _out(out) {}
    void Write(std::uint8_t value) { _out.push_back(value); }
    void Write(bool value) { _out.push_back(value ? 1 : 0); }
    void Write(std::uint32_t value) {
        // 0x01020304 is stored as 04 03 02 01.
        for (int i = 0; i < 4; ++i) _out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // The argument's type selects the overload and with it the width: an int takes four bytes, a
    // bool one. Negative values keep their two's complement bits, so -1 becomes FF FF FF FF.
    void Write(int value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(float value) {
        std::uint32_t bits;
        // Copies the bit pattern without converting the value: 1.0f is 0x3F800000 and is stored as
        // 00 00 80 3F.
        std::memcpy(&bits, &value, 4);
        Write(bits);
    }

private:
    std::vector<std::uint8_t>& _out;
};

// Reads what BinaryWriter writes; reading past the end throws SVGFormatError.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> data) : _data(data) {}
    // The position never passes the end, so this subtraction cannot wrap.
    std::size_t Remaining() const { return _data.size() - _at; }
    std::uint8_t ReadByte() {
        Need(1);
        return _data[_at++];
    }
    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint32_t ReadUInt32() {
        Need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(_data[_at + i]) << (8 * i);
        _at += 4;
        return v;
    }
    int ReadInt32() { return static_cast<int>(ReadUInt32()); }
    float ReadSingle() {
        const std::uint32_t bits = ReadUInt32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // A count of items of `itemSize` bytes each that the rest of the data can hold.
    int ReadCount(std::size_t itemSize, const char* what) {
        const int count = ReadInt32();
        // Dividing the remaining bytes avoids the overflow that count * itemSize could cause. With
        // 30 bytes left and 12 per item, 2 is accepted and 3 throws. The item size must not be
        // zero.
        if (count < 0 || static_cast<std::size_t>(count) > Remaining() / itemSize)
            throw SVGFormatError(std::string("mesh data: ") + what + " count " + std::to_string(count) + " exceeds the data");
        return count;
    }

private:
    void Need(std::size_t n) const {
        if (Remaining() < n) throw SVGFormatError("mesh data: unexpected end of data");
    }
    std::span<const std::uint8_t> _data;
    std::size_t _at = 0;
};

// The vector and colour encodings of the mesh format.
class BinaryReaderWriterExt {
public:
    static void WriteVector2(BinaryWriter& w, const engine::Vector2& v) {
        w.Write(v.x);
        w.Write(v.y);
    }
    static void WriteVector3(BinaryWriter& w, const engine::Vector3& v) {
        w.Write(v.x);
        w.Write(v.y);
        w.Write(v.z);
    }
    static void WriteColor32(BinaryWriter& w, const engine::Color32& c) {
        w.Write(c.r);
        w.Write(c.g);
        w.Write(c.b);
        w.Write(c.a);
    }
    static engine::Vector2 ReadVector2(BinaryReader& r) {
        const float x = r.ReadSingle();
        // Braced initializers are evaluated left to right, so y is read after x.
        return {x, r.ReadSingle()};
    }
    static engine::Vector3 ReadVector3(BinaryReader& r) {
        const float x = r.ReadSingle();
        const float y = r.ReadSingle();
        return {x, y, r.ReadSingle()};
    }
    static engine::Color32 ReadColor32(BinaryReader& r) {
        const std::uint8_t red = r.ReadByte(), green = r.ReadByte(), blue = r.ReadByte();
        return {red, green, blue, r.ReadByte()};
    }
};

}  // namespace TB::VectorGraphics
