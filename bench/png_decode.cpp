// Decoding PNG pictures into RGBA pixels, as a texture loads them, against libpng (Debian
// libpng-dev, used by this benchmark only) decoding the same bytes to the same layout.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"

#include "RatioReporter.h"

namespace {

// Shipped pictures of different kinds: a photo-like card, a page of text, a large card.
const char* const Pictures[] = {"Resources/TBParentsLock/Card.png", "Samples/OcrSamplePage.png",
                                "Samples/Cards/Card-003.png"};

// Each file is read once, on the first call for its index, and kept for the whole run, so the
// returned reference stays valid and later calls do no disk work. A file that can't be read leaves
// its entry empty, and the next call tries again.
const std::vector<std::uint8_t>& PictureBytes(int index) {
    static std::vector<std::uint8_t> files[std::size(Pictures)];
    auto& bytes = files[index];
    if (bytes.empty()) {
        std::ifstream in(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / Pictures[index], std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
}

// Called after the timed loop by both decoders. `bytes` is the size of the PNG file, so the byte
// rate is compressed input consumed, not RGBA produced; `pixels` is the count for one iteration.
void SetCounters(benchmark::State& state, int64_t pixels, int64_t bytes) {
    state.SetLabel(Pictures[state.range(0)]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    bench::PerItem(state, "ns_per_pixel", pixels);
}

void BM_TextureLoadImage(benchmark::State& state) {
    const auto& bytes = PictureBytes(static_cast<int>(state.range(0)));
    engine::Texture2D texture;
    for (auto _ : state) {
        if (!texture.LoadImage(bytes)) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the picture did not decode");
            break;
        }
        benchmark::DoNotOptimize(texture.GetPixels32().data());
    }
    SetCounters(state, static_cast<int64_t>(texture.width()) * texture.height(), static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_TextureLoadImage)->DenseRange(0, std::size(Pictures) - 1)->Unit(benchmark::kMicrosecond);

void BM_LibpngDecode(benchmark::State& state) {
    const auto& bytes = PictureBytes(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> pixels;
    int64_t count = 0;
    for (auto _ : state) {
        // The simplified libpng API wants a zeroed struct with its version set before each read,
        // hence a fresh one per iteration.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
            state.SkipWithError("libpng refused the picture");
            break;
        }
        // Begin has filled in the size and the file's own format. Overriding the format here,
        // before PNG_IMAGE_SIZE and the finishing read, makes libpng convert to four bytes a
        // pixel.
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means tightly packed rows, top row first. No background is given
        // because alpha is kept, and no colour map because the output isn't indexed.
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            png_image_free(&image);
            state.SkipWithError("libpng could not decode the picture");
            break;
        }
        count = static_cast<int64_t>(image.width) * image.height;
        benchmark::DoNotOptimize(pixels.data());
    }
    SetCounters(state, count, static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LibpngDecode)->DenseRange(0, std::size(Pictures) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // These are the DenseRange arguments, which are indexes into Pictures; another picture
        // needs another entry here to get its ratio.
        for (const char* n : {"0", "1", "2"})
            reporter.Ratio("decode", "BM_TextureLoadImage/", "BM_LibpngDecode/", n, "ns_per_pixel", "-");
    });
}
