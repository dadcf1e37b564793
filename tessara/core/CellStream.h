#pragma once

#include "Deadline.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The bytes of one cell file, or of a text in memory, handed out a block at a time and no further
// than a byte limit. A file is opened without waiting, so a pipe with no writer or a device
// does not hold the program up; a pipe or device is then waited for with poll(), never longer
// than the deadline shared by all the files being read. Regular files never wait and are read
// whatever the deadline. What the bytes mean is left to the caller.
class CellStream {
public:
    // Why the stream handed out its last block.
    enum class End {
        kNotYet,     // still reading
        kEndOfFile,  // the file or text ended
        kCannotOpen, // Error() tells why
        kCannotRead, // Error() tells why
        kTimedOut,   // the deadline passed while waiting for data
        kByteLimit,  // the byte limit was read
    };

    // `deadline` must outlive the stream.
    static CellStream OpenFile(const char* name, std::uint64_t byteLimit, const Deadline& deadline);
    static CellStream OverText(std::string_view text, std::uint64_t byteLimit);

    CellStream(CellStream&& other) noexcept;
    CellStream& operator=(CellStream&& other) = delete;
    ~CellStream();

    std::string_view Next(); // the next block; empty once the stream has ended

    End Ended() const { return end_; }
    int Error() const { return error_; } // the errno of kCannotOpen and kCannotRead
    std::uint64_t BytesRead() const { return bytesRead_; }
    std::uint64_t ByteLimit() const { return byteLimit_; }
    std::chrono::milliseconds TimeLimit() const; // of the deadline; 0 for a text

private:
    explicit CellStream(std::uint64_t byteLimit) : byteLimit_(byteLimit) {}

    std::string_view NextOfText();
    std::string_view NextOfFile();
    bool WaitForData(); // false, with end_ set, when the deadline passed or poll() failed
    std::string_view Stop(End end, int error = 0);

    int fd_ = -1;
    bool regularFile_ = false;
    const Deadline* deadline_ = nullptr;
    std::size_t blockSize_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::string_view text_; // what is left of a text in memory
    std::uint64_t byteLimit_;
    std::uint64_t bytesRead_ = 0;
    End end_ = End::kNotYet;
    int error_ = 0;
};
