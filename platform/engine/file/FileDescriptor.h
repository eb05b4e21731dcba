#pragma once

#include <cerrno>

#include <unistd.h>

namespace engine {

// An open file descriptor, closed when it goes out of scope; keeps the error paths of the file
// reads and writes short.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }
    // Returns 0 or the errno of close; close errors can report a failed delayed write.
    int Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int _fd;
};

}  // namespace engine
