/*
 * Blends, masks and tints rows of premultiplied pixels with integer arithmetic, in a plain, an
 * SSE4.1 and an AVX2 version. The public methods filter out empty rows and call through one shared
 * table of function pointers, which is filled on first use from what the processor supports and
 * can be replaced by Use. All versions share one rounding rule for division by 255, and they agree
 * as long as colours are premultiplied. Rows that do not fill a vector are finished by the plain
 * loops in SSE4.1 and by masked loads and stores in AVX2.
 */
#include "engine/render/PixelKernels.h"

#include <cstring>
#include <string_view>

#if defined(__x86_64__) || defined(_M_X64)
#define ENGINE_PIXEL_KERNELS_X86 1
#include <immintrin.h>
#endif

namespace engine::render {
namespace {

// Rounded x / 255 without a division, for products of two bytes. For 128 × 128 = 16384, adding 128
// gives 16512, adding 16512 >> 8 = 64 gives 16576, and the last shift gives 64 (the exact quotient
// is 64.25).
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128u;
    return (x + (x >> 8)) >> 8;
}

// Relies on premultiplied input: a source channel is at most a and the scaled destination at most
// 255 − a, so a sum stays within its byte. A larger channel would carry into its neighbour here,
// while the vector forms saturate. With a = 128, a source channel of 64 over 200 gives 64 +
// Div255(200 × 127) = 64 + 100 = 164.
void BlendRowPlain(std::uint32_t* d, const std::uint32_t* s, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t src = s[i];
        const std::uint32_t a = src >> 24;
        if (a == 255) {
            d[i] = src;
            continue;
        }
        // Tests the whole pixel, not just alpha: a pixel of zero alpha with colour left in it
        // still adds that colour.
        if (src == 0) continue;
        const std::uint32_t inverse = 255u - a, dst = d[i];
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= (((src >> shift) & 0xFFu) + Div255(((dst >> shift) & 0xFFu) * inverse)) << shift;
        d[i] = out;
    }
}

void BlendMaskRowPlain(std::uint32_t* d, const std::uint8_t* m, std::uint32_t color, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t k = m[i];
        if (k == 0) continue;
        std::uint32_t src = color;
        if (k != 255) {
            src = 0;
            // Alpha is scaled along with the colour channels, which keeps the pixel premultiplied
            // for the blend that follows.
            for (int shift = 0; shift < 32; shift += 8) src |= Div255(((color >> shift) & 0xFFu) * k) << shift;
        }
        BlendRowPlain(d + i, &src, 1);
    }
}


// In 16-bit arithmetic, so the plain loops vectorise where the compiler can.
inline std::uint16_t Div255Short(std::uint16_t x) {
    const auto rounded = static_cast<std::uint16_t>(x + 128u);
    return static_cast<std::uint16_t>((rounded + (rounded >> 8)) >> 8);
}

void TintRowPlain(std::uint32_t* d, const std::uint32_t* s, std::uint32_t tint, int count) {
    // The tint is split in the order the bytes lie in memory, low byte first, to line up with the
    // byte pointers below.
    const std::uint16_t t[4] = {static_cast<std::uint16_t>(tint & 0xFFu), static_cast<std::uint16_t>((tint >> 8) & 0xFFu),
                                static_cast<std::uint16_t>((tint >> 16) & 0xFFu), static_cast<std::uint16_t>(tint >> 24)};
    auto* out = reinterpret_cast<std::uint8_t*>(d);
    const auto* in = reinterpret_cast<const std::uint8_t*>(s);
    const int bytes = count * 4;
    // Each byte is read before the same byte is written, so tinting a row in place works. The
    // largest product, 255 × 255 = 65025, still fits in 16 bits, even after the rounding in
    // Div255Short.
    for (int i = 0; i < bytes; i += 4)
        for (int c = 0; c < 4; ++c) out[i + c] = static_cast<std::uint8_t>(Div255Short(static_cast<std::uint16_t>(in[i + c] * t[c])));
}

void BlendSolidRowPlain(std::uint32_t* d, std::uint32_t color, int count) {
    // The colour is constant, so its inverse alpha is worked out once for the row. The byte cast
    // below wraps rather than saturates, so the colour has to be premultiplied.
    const auto inverse = static_cast<std::uint16_t>(255u - (color >> 24));
    const std::uint8_t c[4] = {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
                               static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 24)};
    auto* out = reinterpret_cast<std::uint8_t*>(d);
    const int bytes = count * 4;
    for (int i = 0; i < bytes; i += 4)
        for (int k = 0; k < 4; ++k) out[i + k] = static_cast<std::uint8_t>(c[k] + Div255Short(static_cast<std::uint16_t>(out[i + k] * inverse)));
}

#ifdef ENGINE_PIXEL_KERNELS_X86

// Both forms keep pixels as 16-bit channels, eight channels (two pixels) to 128 bits.
__attribute__((target("sse4.1"))) inline __m128i Div255x8(__m128i x) {
    // The sum peaks at 65407, above the signed 16-bit range, so the shifts must be the logical
    // ones that treat lanes as unsigned.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Copies the fourth channel of each of the two pixels over all four of its channels, so that one
// multiply scales a whole pixel by its alpha.
__attribute__((target("sse4.1"))) inline __m128i AlphaOf(__m128i pixels16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Four source pixels over four destination pixels.
__attribute__((target("sse4.1"))) inline __m128i Over4(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    // Interleaving with zero widens bytes to 16 bits: the low half takes pixels 0 and 1, the high
    // half pixels 2 and 3. The pack at the end puts them back in the same order.
    const __m128i sLo = _mm_unpacklo_epi8(src, zero), sHi = _mm_unpackhi_epi8(src, zero);
    const __m128i dLo = _mm_unpacklo_epi8(dst, zero), dHi = _mm_unpackhi_epi8(dst, zero);
    // The low 16 bits of the multiply are the full product, since neither factor exceeds 255.
    const __m128i lo = _mm_add_epi16(sLo, Div255x8(_mm_mullo_epi16(dLo, _mm_sub_epi16(full, AlphaOf(sLo)))));
    const __m128i hi = _mm_add_epi16(sHi, Div255x8(_mm_mullo_epi16(dHi, _mm_sub_epi16(full, AlphaOf(sHi)))));
    return _mm_packus_epi16(lo, hi);
}

__attribute__((target("sse4.1"))) void BlendRowSse(std::uint32_t* d, const std::uint32_t* s, int count) {
    int i = 0;
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(src, opaque);
        // Four opaque pixels replace what is below, so the destination is not even loaded. The
        // mask has one bit for each of the 16 bytes, hence 0xFFFF when all match.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        // Four wholly clear pixels leave the destination as it is. A mixed group goes through
        // Over4, which gives the same values as these shortcuts would.
        if (_mm_testz_si128(src, src)) continue;
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), Over4(src, dst));
    }
    // The last zero to three pixels; the plain loop does nothing for a count of zero.
    BlendRowPlain(d + i, s + i, count - i);
}

// The colour through four coverage bytes, as four premultiplied pixels.
__attribute__((target("sse4.1"))) inline __m128i Cover4(std::uint32_t m4, __m128i color16) {
    // The lowest byte of m4 belongs to the first pixel. Multiplying by 0x01010101 repeats a byte,
    // so a coverage of 0x40 becomes 0x40404040 and scales alpha together with the colour.
    const __m128i zero = _mm_setzero_si128();
    // Each coverage byte to the four channels of its pixel.
    const __m128i spread = _mm_mullo_epi32(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(m4))), _mm_set1_epi32(0x01010101));
    const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(spread, zero), color16));
    const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(spread, zero), color16));
    return _mm_packus_epi16(lo, hi);
}

__attribute__((target("sse4.1"))) void BlendMaskRowSse(std::uint32_t* d, const std::uint8_t* m, std::uint32_t color, int count) {
    // Holds the colour twice as 16-bit channels, the layout in which Cover4 multiplies two pixels
    // at once.
    const __m128i color16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
    const bool opaque = (color >> 24) == 255;
    const __m128i solid = _mm_set1_epi32(static_cast<int>(color));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::uint32_t m4;
        // Copied rather than read through a cast pointer, because the coverage may start at any
        // address.
        std::memcpy(&m4, m + i, 4);
        if (m4 == 0) continue;
        // Full coverage alone is not enough for a plain store: a translucent colour still has to
        // let the destination through.
        if (m4 == 0xFFFFFFFFu && opaque) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), solid);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), Over4(Cover4(m4, color16), dst));
    }
    BlendMaskRowPlain(d + i, m + i, color, count - i);
}

// The 256-bit counterpart of Div255x8, with the same rounding, on sixteen channels.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i AlphaOf(__m256i pixels16) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

__attribute__((target("avx2"))) inline __m256i Over8(__m256i src, __m256i dst) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    // AVX2 unpacks within each 128-bit half, so the low part holds pixels 0, 1, 4 and 5 and the
    // high part 2, 3, 6 and 7. The pack works within halves too, which restores the order with no
    // permute.
    const __m256i sLo = _mm256_unpacklo_epi8(src, zero), sHi = _mm256_unpackhi_epi8(src, zero);
    const __m256i dLo = _mm256_unpacklo_epi8(dst, zero), dHi = _mm256_unpackhi_epi8(dst, zero);
    const __m256i lo = _mm256_add_epi16(sLo, Div255x16(_mm256_mullo_epi16(dLo, _mm256_sub_epi16(full, AlphaOf(sLo)))));
    const __m256i hi = _mm256_add_epi16(sHi, Div255x16(_mm256_mullo_epi16(dHi, _mm256_sub_epi16(full, AlphaOf(sHi)))));
    return _mm256_packus_epi16(lo, hi);
}

// The lanes of the first `count` (0..8) pixels, for the masked loads and stores of a row's end:
// the end is done in the same form, never by a call into another.
__attribute__((target("avx2"))) inline __m256i FirstLanes(int count) {
    // A lane is all ones where its index is below count: 3 selects lanes 0, 1 and 2. Masked loads
    // read the other lanes as zero and masked stores leave their memory alone, so a short row end
    // never reaches past the row.
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

__attribute__((target("avx2"))) void BlendRowAvx2(std::uint32_t* d, const std::uint32_t* s, int count) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int i = 0; i < count; i += 8) {
        const int n = count - i < 8 ? count - i : 8;
        const __m256i lanes = FirstLanes(n);
        auto* target = reinterpret_cast<int*>(d + i);
        const __m256i src = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i))
                                   : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
        // Also catches a row end whose real pixels are all clear, since the lanes beyond it load
        // as zero.
        if (_mm256_testz_si256(src, src)) continue;
        __m256i out;
        // A partial group cannot pass this test, because its unused lanes have zero alpha. It
        // takes the blend instead, which gives the same result for opaque pixels.
        if (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(src, opaque), opaque))) == 0xFFFFFFFFu) {
            out = src;
        } else {
            const __m256i dst = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target)) : _mm256_maskload_epi32(target, lanes);
            out = Over8(src, dst);
        }
        if (n == 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), out);
        else _mm256_maskstore_epi32(target, lanes, out);
    }
}

__attribute__((target("avx2"))) void BlendMaskRowAvx2(std::uint32_t* d, const std::uint8_t* m, std::uint32_t color, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i color16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero);
    const bool opaque = (color >> 24) == 255;
    const __m256i solid = _mm256_set1_epi32(static_cast<int>(color));
    for (int i = 0; i < count; i += 8) {
        const int n = count - i < 8 ? count - i : 8;
        // A row's end is read as the eight bytes that end it, shifted down (one load, no bytes
        // stored to be read back); rows under eight bytes are gathered in a register.
        std::uint64_t m8 = 0;
        if (n == 8) {
            std::memcpy(&m8, m + i, 8);
        } else if (count >= 8) {
            // For count = 11 the last step has i = 8 and n = 3: the load takes bytes 3 to 10, and
            // shifting right by 40 bits leaves bytes 8, 9 and 10 at the bottom with zeros above.
            // Loading eight bytes from m + i would read beyond the mask.
            std::memcpy(&m8, m + count - 8, 8);
            m8 >>= 8 * (8 - n);
        } else {
            // The row has fewer than eight bytes in all, so an eight-byte load would not fit
            // anywhere in it.
            for (int k = 0; k < n; ++k) m8 |= static_cast<std::uint64_t>(m[i + k]) << (8 * k);
        }
        if (m8 == 0) continue;
        auto* target = reinterpret_cast<int*>(d + i);
        __m256i out;
        // Only a group of eight can be all ones, as a shorter one has zero bytes at the top.
        if (m8 == ~0ull && opaque) {
            out = solid;
        } else {
            const __m256i spread = _mm256_mullo_epi32(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(m8))), _mm256_set1_epi32(0x01010101));
            const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(spread, zero), color16));
            const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(spread, zero), color16));
            const __m256i dst = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target)) : _mm256_maskload_epi32(target, FirstLanes(n));
            out = Over8(_mm256_packus_epi16(lo, hi), dst);
        }
        // Unused lanes carry zero coverage and would blend to nothing, but they must still not be
        // written, as they lie beyond the row.
        if (n == 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), out);
        else _mm256_maskstore_epi32(target, FirstLanes(n), out);
    }
}

// Each channel times the tint's (premultiplied, per channel).
__attribute__((target("avx2"))) void TintRowAvx2(std::uint32_t* __restrict d, const std::uint32_t* s, std::uint32_t tint, int count) {
    const __m256i zero = _mm256_setzero_si256();
    // The tint's channels repeated across the register, so each half of the widened source is
    // multiplied by the same vector.
    const __m256i tint16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(tint)), zero);
    for (int i = 0; i < count; i += 8) {
        const int n = count - i < 8 ? count - i : 8;
        const __m256i lanes = FirstLanes(n);
        const __m256i src = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i))
                                   : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
        const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(src, zero), tint16));
        const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(src, zero), tint16));
        const __m256i out = _mm256_packus_epi16(lo, hi);
        if (n == 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
        else _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), lanes, out);
    }
}

// One translucent colour over the row: colour + destination × (1 − its alpha).
__attribute__((target("avx2"))) void BlendSolidRowAvx2(std::uint32_t* d, std::uint32_t color, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i color16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero);
    // One inverse alpha for all lanes, so no alpha needs spreading here as it does in Over8.
    const __m256i inverse = _mm256_set1_epi16(static_cast<short>(255u - (color >> 24)));
    for (int i = 0; i < count; i += 8) {
        const int n = count - i < 8 ? count - i : 8;
        const __m256i lanes = FirstLanes(n);
        auto* target = reinterpret_cast<int*>(d + i);
        const __m256i dst = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target)) : _mm256_maskload_epi32(target, lanes);
        // The same colour vector serves both halves, since every pixel receives the same source.
        const __m256i lo = _mm256_add_epi16(color16, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), inverse)));
        const __m256i hi = _mm256_add_epi16(color16, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), inverse)));
        const __m256i out = _mm256_packus_epi16(lo, hi);
        if (n == 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), out);
        else _mm256_maskstore_epi32(target, lanes, out);
    }
}

#endif

// One complete set of row functions. Switching the set as a whole keeps the reported name in step
// with the functions that run.
struct Forms {
    void (*blend)(std::uint32_t*, const std::uint32_t*, int);
    void (*mask)(std::uint32_t*, const std::uint8_t*, std::uint32_t, int);
    void (*tint)(std::uint32_t*, const std::uint32_t*, std::uint32_t, int);
    void (*solid)(std::uint32_t*, std::uint32_t, int);
    const char* name;
};

constexpr Forms Plain{BlendRowPlain, BlendMaskRowPlain, TintRowPlain, BlendSolidRowPlain, "plain"};
#ifdef ENGINE_PIXEL_KERNELS_X86
// Tint and solid have no SSE4.1 version of their own; the set borrows the plain loops for them.
constexpr Forms Sse{BlendRowSse, BlendMaskRowSse, TintRowPlain, BlendSolidRowPlain, "sse4.1"};
constexpr Forms Avx2{BlendRowAvx2, BlendMaskRowAvx2, TintRowAvx2, BlendSolidRowAvx2, "avx2"};
#endif

Forms Best() {
#ifdef ENGINE_PIXEL_KERNELS_X86
    // Prepares the processor data that __builtin_cpu_supports reads, which matters if a row is
    // drawn before constructors have run. The widest form is asked for first.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return Avx2;
    if (__builtin_cpu_supports("sse4.1")) return Sse;
#endif
    return Plain;
}

// Returned by reference so that Use can overwrite the set in place; every later call then goes
// through the new one.
Forms& Current() {
    static Forms forms = Best();
    return forms;
}

}  // namespace

void PixelKernels::BlendRow(std::uint32_t* destination, const std::uint32_t* source, int count) {
    // The forms expect a positive count, so zero and negative ones stop here.
    if (count > 0) Current().blend(destination, source, count);
}

void PixelKernels::BlendMaskRow(std::uint32_t* destination, const std::uint8_t* coverage, std::uint32_t color, int count) {
    // A colour of zero stays zero at any coverage and would change no pixel.
    if (count > 0 && color != 0) Current().mask(destination, coverage, color, count);
}

void PixelKernels::TintRow(std::uint32_t* destination, const std::uint32_t* source, std::uint32_t tint, int count) {
    // A tint of zero is not skipped as in BlendMaskRow: the destination still has to be written
    // with zeros.
    if (count > 0) Current().tint(destination, source, tint, count);
}

void PixelKernels::BlendSolidRow(std::uint32_t* destination, std::uint32_t color, int count) {
    if (count > 0) Current().solid(destination, color, count);
}

const char* PixelKernels::form() { return Current().name; }

bool PixelKernels::Use(const char* form) {
    // Null counts as the empty name and restores the automatic choice.
    const std::string_view wanted = form ? form : "";
    if (wanted.empty()) {
        Current() = Best();
        return true;
    }
    if (wanted == "plain") {
        Current() = Plain;
        return true;
    }
#ifdef ENGINE_PIXEL_KERNELS_X86
    __builtin_cpu_init();
    if (wanted == "sse4.1" && __builtin_cpu_supports("sse4.1")) {
        Current() = Sse;
        return true;
    }
    if (wanted == "avx2" && __builtin_cpu_supports("avx2")) {
        Current() = Avx2;
        return true;
    }
#endif
    // An unknown or unsupported name leaves the current form in use.
    return false;
}

}  // namespace engine::render
