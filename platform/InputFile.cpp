/*
 * Offers a file as a std::istream through a stream buffer that calls read() and lseek() itself.
 * The constructor opens the file, records its size and modification time and attaches the buffer;
 * changed() later compares a new fstat() with that record. Reads and seeks share the descriptor's
 * one offset, which after a read stands at the end of the buffered block, ahead of what the reader
 * has consumed.
 */
#include "platform/InputFile.h"

#include "platform/Files.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Reads the descriptor through a buffer of its own. A failed read throws, which the stream
// turns into its badbit: an error must not look like the end of the file.
class InputFile::Buffer : public std::streambuf
{
public:
    explicit Buffer(int fd)
        : fd_(fd)
    { }

protected:
    int_type underflow() override
    {
        ssize_t got = 0;
        do {
            got = ::read(fd_, bytes_.data(), bytes_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            throw std::runtime_error("the file cannot be read");
        setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(bytes_[0]);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode) override
    {
        if (::lseek(fd_, off_t(position), SEEK_SET) < 0)
            return pos_type(off_type(-1));
        setg(bytes_.data(), bytes_.data(), bytes_.data()); // nothing read from there yet
        return position;
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode) override
    {
        if (way == std::ios_base::beg)
            return seekpos(pos_type(offset), std::ios_base::in);
        if (way == std::ios_base::cur && offset == 0) { // tellg()
            const off_t at = ::lseek(fd_, 0, SEEK_CUR);
            // Bytes buffered but not yet consumed are taken off: after a first block of 65536 with
            // 100 consumed, 65536 - 65436 = 100.
            return at < 0 ? pos_type(off_type(-1)) : pos_type(at - (egptr() - gptr()));
        }
        // Seeks from the end, or by a nonzero step from the current place, are refused; seekg()
        // then sets failbit.
        return pos_type(off_type(-1));
    }

private:
    int fd_;
    std::array<char, 64 * 1024> bytes_;
};

InputFile::InputFile(const QString& path)
    : stream_(nullptr)
{
    struct stat info
    {
    };
    file_ = openRegularFile(path, info);
    size_ = info.st_size;
    modified_ = info.st_mtim;
    buffer_ = std::make_unique<Buffer>(file_.get());
    // Also clears the badbit the stream has had since it was constructed on a null buffer.
    stream_.rdbuf(buffer_.get());
}

// Defined here because unique_ptr needs the complete Buffer to delete it.
InputFile::~InputFile() = default;

bool InputFile::changed() const
{
    struct stat info
    {
    };
    // A file that can no longer be examined counts as changed.
    if (::fstat(file_.get(), &info) != 0)
        return true;
    return info.st_size != size_ || info.st_mtim.tv_sec != modified_.tv_sec
        || info.st_mtim.tv_nsec != modified_.tv_nsec;
}

} // namespace platform
