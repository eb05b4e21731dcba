// The one translation unit that holds stb's image reader and PNG writer. Only PNG and JPEG are
// read: the other readers are pictures the app never ships, and input the fuzzer need not meet.
//
// The decoder's state starts zeroed: its JPEG reader otherwise reads Huffman tables that a
// corrupt file never defined from uninitialised memory.
#include <cstdlib>
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 4096
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>
