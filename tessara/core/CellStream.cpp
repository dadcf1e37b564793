#include "CellStream.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// As much as a pipe holds by default, so that one read empties it.
constexpr std::size_t kBlockSize = 64 * 1024;

// A regular file's whole size where it is smaller, with a byte to see its end, so that reading
// the small files of the usual case takes little memory; no less than a page, for files that
// tell no size (those of /proc).
std::size_t BlockSizeFor(const struct stat& status) {
    constexpr std::uint64_t kLeast = 4096;
    if (!S_ISREG(status.st_mode) || status.st_size < 0)
        return kBlockSize;
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(
        static_cast<std::uint64_t>(status.st_size) + 1, kLeast, kBlockSize));
}

// No more than `most` bytes and no more than are left to the limit. The limit is 64-bit on every
// machine, and the result fits a size_t because `most` does.
std::size_t AtMost(std::size_t most, std::uint64_t leftToLimit) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(most, leftToLimit));
}

} // namespace

CellStream CellStream::OpenFile(const char* name, std::uint64_t byteLimit,
                                const Deadline& deadline) {
    CellStream stream(byteLimit);
    stream.deadline_ = &deadline;
    stream.fd_ = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (stream.fd_ < 0) {
        stream.Stop(End::kCannotOpen, errno);
        return stream;
    }
    struct stat status {};
    if (::fstat(stream.fd_, &status) != 0) {
        stream.Stop(End::kCannotRead, errno);
        return stream;
    }
    stream.regularFile_ = S_ISREG(status.st_mode);
    stream.blockSize_ = BlockSizeFor(status);
    stream.buffer_ = std::make_unique_for_overwrite<char[]>(stream.blockSize_);
    return stream;
}

CellStream CellStream::OverText(std::string_view text, std::uint64_t byteLimit) {
    CellStream stream(byteLimit);
    stream.text_ = text;
    return stream;
}

CellStream::CellStream(CellStream&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), regularFile_(other.regularFile_),
      deadline_(other.deadline_), blockSize_(other.blockSize_), buffer_(std::move(other.buffer_)),
      text_(other.text_), byteLimit_(other.byteLimit_), bytesRead_(other.bytesRead_),
      end_(other.end_), error_(other.error_) {}

CellStream::~CellStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::chrono::milliseconds CellStream::TimeLimit() const {
    return deadline_ ? deadline_->Limit() : std::chrono::milliseconds(0);
}

std::string_view CellStream::Next() {
    if (end_ != End::kNotYet)
        return {};
    if (bytesRead_ >= byteLimit_)
        return Stop(End::kByteLimit);
    return fd_ >= 0 ? NextOfFile() : NextOfText();
}

std::string_view CellStream::NextOfText() {
    if (text_.empty())
        return Stop(End::kEndOfFile);
    const std::string_view block = text_.substr(0, AtMost(text_.size(), byteLimit_ - bytesRead_));
    text_.remove_prefix(block.size());
    bytesRead_ += block.size();
    return block;
}

// A pipe or device is read only once poll() says it holds data or has ended: read() on a pipe
// that has no writer yet would report its end at once.
std::string_view CellStream::NextOfFile() {
    const std::size_t wanted = AtMost(blockSize_, byteLimit_ - bytesRead_);
    for (;;) {
        if (!regularFile_ && !WaitForData())
            return {};
        const ssize_t got = ::read(fd_, buffer_.get(), wanted);
        if (got > 0) {
            bytesRead_ += static_cast<std::uint64_t>(got);
            return {buffer_.get(), static_cast<std::size_t>(got)};
        }
        if (got == 0)
            return Stop(End::kEndOfFile);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return Stop(End::kCannotRead, errno);
        // A device that said it was ready and was not: poll() again, while time is left.
        regularFile_ = false;
        if (deadline_->RemainingMilliseconds() == 0)
            return Stop(End::kTimedOut);
    }
}

bool CellStream::WaitForData() {
    for (;;) {
        pollfd ready{fd_, POLLIN, 0};
        const int count = ::poll(&ready, 1, deadline_->RemainingMilliseconds());
        if (count > 0)
            return true;
        if (count == 0) {
            Stop(End::kTimedOut);
            return false;
        }
        if (errno != EINTR) {
            Stop(End::kCannotRead, errno);
            return false;
        }
    }
}

std::string_view CellStream::Stop(End end, int error) {
    end_ = end;
    error_ = error;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    buffer_.reset();
    return {};
}
