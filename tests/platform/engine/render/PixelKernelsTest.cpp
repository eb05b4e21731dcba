/*
 * Checks that the sse4.1 and avx2 forms of the row kernels give bit for bit the pixels of the
 * plain form, then pins the rounding to values worked out by hand. PixelKernels::Use picks the
 * form that later static calls run in, so each kernel call has to follow the Use of its own form.
 * Rows supplies repeatable random pixels, and both forms start from equal copies of them. Pixels
 * are premultiplied, with red in the low byte and alpha in the high one.
 */
#include "engine/render/PixelKernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace engine::render {
namespace {

// Premultiplied pixels of every kind: clear, opaque, and partly covered with channels up to
// their alpha; coverage with runs of 0 and 255 between.
struct Rows {
    std::vector<std::uint32_t> source, destination;
    std::vector<std::uint8_t> coverage;
    explicit Rows(int n, unsigned seed) {
        std::mt19937 random(seed);
        for (int i = 0; i < n; ++i) {
            const unsigned kind = random() % 4;
            const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            auto channel = [&] { return a == 0 ? 0u : static_cast<std::uint32_t>(random() % (a + 1)); };
            source.push_back(channel() | (channel() << 8) | (channel() << 16) | (a << 24));
            const std::uint32_t da = random() % 256;
            auto dc = [&] { return static_cast<std::uint32_t>(random() % (da + 1)); };
            destination.push_back(dc() | (dc() << 8) | (dc() << 16) | (da << 24));
            // Pixels 0 to 8 get 0, 9 to 17 get 255, 18 to 26 random values, and 27 starts over.
            // Nine is no multiple of 4 or 8, so runs end at varying places within a vector of
            // pixels.
            const unsigned run = (static_cast<unsigned>(i) / 9) % 3;
            coverage.push_back(static_cast<std::uint8_t>(run == 0 ? 0 : run == 1 ? 255 : random() % 256));
        }
    }
};

TEST(PixelKernelsTest, EveryFormGivesThePlainFormsPixels) {
    const char* forms[] = {"sse4.1", "avx2"};
    for (const char* form : forms) {
        // A form that Use refuses is skipped, so the test passes there without having compared it.
        if (!PixelKernels::Use(form)) continue;
        // Lengths 0 to 69 in steps of 3 leave every remainder modulo 8, so the empty row and each
        // size of tail after the full vectors are covered.
        for (int n = 0; n < 70; n += 3) {
            for (const std::uint32_t color : {0xFF102030u, 0x80402010u, 0x00000000u, 0xFFFFFFFFu}) {
                // The seed depends on the length alone: all four colours meet the same pixels, and
                // a failure repeats.
                const Rows rows(n, static_cast<unsigned>(n) * 7 + 1);
                std::vector<std::uint32_t> fast = rows.destination, plain = rows.destination;
                PixelKernels::Use(form);
                PixelKernels::BlendRow(fast.data(), rows.source.data(), n);
                PixelKernels::Use("plain");
                PixelKernels::BlendRow(plain.data(), rows.source.data(), n);
                EXPECT_EQ(fast, plain) << form << " blend of " << n;
                fast = plain = rows.destination;
                PixelKernels::Use(form);
                PixelKernels::BlendMaskRow(fast.data(), rows.coverage.data(), color, n);
                PixelKernels::Use("plain");
                PixelKernels::BlendMaskRow(plain.data(), rows.coverage.data(), color, n);
                EXPECT_EQ(fast, plain) << form << " mask of " << n << " in " << std::hex << color;
                // Tinted in place, as a gathered row is.
                fast = plain = rows.source;
                PixelKernels::Use(form);
                PixelKernels::TintRow(fast.data(), fast.data(), color, n);
                PixelKernels::Use("plain");
                PixelKernels::TintRow(plain.data(), plain.data(), color, n);
                EXPECT_EQ(fast, plain) << form << " tint of " << n << " by " << std::hex << color;
                fast = plain = rows.destination;
                PixelKernels::Use(form);
                PixelKernels::BlendSolidRow(fast.data(), 0x80402010u, n);
                PixelKernels::Use("plain");
                PixelKernels::BlendSolidRow(plain.data(), 0x80402010u, n);
                EXPECT_EQ(fast, plain) << form << " solid over " << n;
            }
        }
    }
    PixelKernels::Use("");
    EXPECT_FALSE(PixelKernels::Use("neon"));
}

TEST(PixelKernelsTest, TintAndTranslucentColourRoundEachChannel) {
    for (const char* form : {"plain", "avx2"}) {
        if (!PixelKernels::Use(form)) continue;
        std::uint32_t row[9];
        for (std::uint32_t& p : row) p = 0xFF804020u;
        PixelKernels::TintRow(row, row, 0x80808080u, 9);  // half of each channel, rounded
        EXPECT_EQ(row[8], 0x80402010u) << form;
        // Alpha 0x80 keeps 127/255 of what is below: 0x40 becomes 0x20, and alpha 0x80 becomes
        // 0x40 + 0x80 = 0xC0. Nine pixels are one more than an avx2 vector holds, so row[8] checks
        // the tail and row[0] the vector part.
        PixelKernels::BlendSolidRow(row, 0x80000000u, 9);  // half-black over it
        EXPECT_EQ(row[0], 0xC0201008u) << form;
    }
    PixelKernels::Use("");
}

TEST(PixelKernelsTest, MaskedColourBlendsByItsCoverage) {
    std::uint32_t row[3] = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};  // opaque red
    const std::uint8_t coverage[3] = {0, 128, 255};
    PixelKernels::BlendMaskRow(row, coverage, 0xFFFF0000u, 3);  // opaque blue
    EXPECT_EQ(row[0], 0xFF0000FFu);
    // Coverage 128 scales the blue and its alpha to 128; the red below keeps 255 × 127 / 255 =
    // 127, or 0x7F.
    EXPECT_EQ(row[1], 0xFF80007Fu);
    EXPECT_EQ(row[2], 0xFFFF0000u);
}

}  // namespace
}  // namespace engine::render
