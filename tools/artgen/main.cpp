// Draws the app's interface pictures (cards, buttons, keys, close marks, the back arrow's disc,
// the slide lock's parts, the popups' mascot heads, the feature popups' cards and pictures, the
// loading icon and the start logo) from plain shapes, and writes them as PNG under the content's
// Resources. A developer tool: run it after changing a picture, and commit what it wrote
// (tools/artgen/make-pictures); the build and the tests only read the files.
//
//   artgen DIR       writes every picture into DIR (a Resources folder)
//   artgen --list    prints the resource path of every picture it draws
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "InterfacePictures.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen DIR | artgen --list\n");
        return 2;
    }
    const std::string_view what = argv[1];
    if (what == "--list") {
        for (const artgen::InterfacePicture& picture : artgen::InterfacePictures()) std::printf("%s\n", picture.path.c_str());
        return 0;
    }
    const std::filesystem::path out = argv[1];
    int failed = 0;
    for (const artgen::InterfacePicture& picture : artgen::InterfacePictures()) {
        artgen::PictureCanvas canvas(picture.width, picture.height);
        picture.draw(canvas);
        const auto png = canvas.ToTexture().EncodeToPNG();
        const std::filesystem::path file = out / (picture.path + ".png");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::string error;
        if (!engine::AtomicFile::Write(file, {reinterpret_cast<const char*>(png.data()), png.size()}, &error)) {
            std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), error.c_str());
            ++failed;
            continue;
        }
        std::printf("artgen: %s (%d x %d)\n", file.c_str(), picture.width, picture.height);
    }
    return failed ? 1 : 0;
}
