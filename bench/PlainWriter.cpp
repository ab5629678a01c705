// The baseline of the batch benchmarks: a plain program that writes given bytes into given files
// and nothing else. It reads a bundle file (for each file: the name's length as 4 bytes, the
// name, the size as 8 bytes, the bytes; little-endian) and writes every file with open, write and
// close into the folder, which it creates; with --flush it ends by flushing the folder's file
// system once, as the batch commands do before they report success.
//
//   plain_writer BUNDLE FOLDER [--flush]

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool readExactly(std::FILE* in, void* data, std::size_t size)
{
    return std::fread(data, 1, size, in) == size;
}

} // namespace

int main(int argc, char** argv)
{
    const bool flush = argc == 4 && std::string(argv[3]) == "--flush";
    if (argc != 3 && !flush) {
        std::fprintf(stderr, "usage: plain_writer BUNDLE FOLDER [--flush]\n");
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    ::mkdir(argv[2], 0777);
    const std::string folder = std::string(argv[2]) + '/';
    std::string name;
    std::vector<char> bytes;
    std::uint32_t nameSize = 0;
    while (readExactly(in, &nameSize, sizeof nameSize)) {
        name.resize(nameSize);
        std::uint64_t size = 0;
        if (!readExactly(in, name.data(), nameSize) || !readExactly(in, &size, sizeof size))
            return 1;
        bytes.resize(size);
        if (!readExactly(in, bytes.data(), size))
            return 1;
        const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0 || ::write(fd, bytes.data(), size) != ssize_t(size) || ::close(fd) != 0) {
            std::perror(name.c_str());
            return 1;
        }
    }
    std::fclose(in);
    if (flush) {
        const int folderFd = ::open(argv[2], O_RDONLY | O_DIRECTORY);
        if (folderFd < 0 || ::syncfs(folderFd) != 0) {
            std::perror(argv[2]);
            return 1;
        }
        ::close(folderFd);
    }
    return 0;
}
