/*
 * Sends writes through a buffering stream to a temporary in the folder of the file it replaces,
 * and renames it over that file at the end. The order is fixed: construct, write to the stream,
 * finish, then put_in_place, which refuses a file that finish has not completed. A failed write
 * does not throw as it happens: the sink keeps the first error, and write_error and finish report
 * it. The destructor cleans up whatever was not put in place.
 */
#include "formats/out/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <streambuf>
#include <string>

#include "formats/format_error.h"
#include "formats/out/temporary_files.h"

namespace formats {

namespace {

std::string reason(int error) { return std::strerror(error); }

// The file a write to path lands in: a link is followed to what it names.
std::filesystem::path followed(const std::filesystem::path& path)
{
    std::filesystem::path at = path;
    // A path that does not exist yet is no link and comes back as it is. A relative link counts
    // from the folder it sits in: /a/plate pointing to b/new gives /a/b/new. The limit ends links
    // that form a circle.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) return at;
        const std::filesystem::path to = std::filesystem::read_symlink(at, error);
        if (error) return at;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    throw FormatError(path.string() + ": too many links to follow");
}

// The mode a new file gets: what the process's umask leaves of rw-rw-rw-.
mode_t new_file_mode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0644.
    return static_cast<mode_t>(0666 & ~mask);
}

// Tests stretch a write out to be killed in the middle of it: a pause of
// this many microseconds after every 4 KiB written.  Never set otherwise.
unsigned test_pause_microseconds()
{
    const char* set = std::getenv("TESSARION_TEST_WRITE_PAUSE_US");
    return set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : 0;
}

} // namespace

// Buffered writes to the temporary's descriptor, keeping the first error.
class ReplacementFile::Sink : public std::streambuf {
public:
    // pause_ is declared before buffer_, so it is already set when it picks the buffer's size.
    explicit Sink(int fd) : fd_(fd), pause_(test_pause_microseconds()), buffer_(pause_ ? 4096 : 1 << 16)
    {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

    int fd() const { return fd_; }
    void on_written(std::function<void(std::uint64_t)> told) { told_ = std::move(told); }
    int error() const { return error_; }
    // Bytes still waiting in the buffer count too, so the size is right before a flush.
    std::uint64_t written() const { return written_ + static_cast<std::uint64_t>(pptr() - pbase()); }

    // Closes the descriptor; false (with the error kept) when that fails.
    bool close()
    {
        const int fd = fd_;
        // Cleared so that a second call, such as the destructor's after finish, does not close a
        // descriptor number that may by then belong to another file.
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0 && !error_) error_ = errno;
        return error_ == 0;
    }

protected:
    int overflow(int c) override
    {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain()
    {
        const bool any = pptr() > pbase();
        const char* at = pbase();
        const char* end = pptr();
        // write may take only part of the block, so the loop goes on from where it stopped, and a
        // call interrupted by a signal is tried again. Any other error ends the loop, and as
        // error_ is not reset, later drains write nothing.
        while (!error_ && at < end) {
            const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(end - at));
            if (n < 0) {
                if (errno != EINTR) error_ = errno;
                continue;
            }
            at += n;
            written_ += static_cast<std::uint64_t>(n);
        }
        // The buffer is emptied even after an error: those bytes are dropped, and the kept error
        // makes finish throw.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        if (any && told_) told_(written_);
        if (pause_ && any) ::usleep(pause_);
        return error_ == 0;
    }

    int fd_;
    unsigned pause_;
    std::vector<char> buffer_;
    int error_ = 0;
    std::uint64_t written_ = 0;
    std::function<void(std::uint64_t)> told_;
};

ReplacementFile::ReplacementFile(const std::filesystem::path& target) : target_(target), replaced_(followed(target))
{
    const std::string name = target_.string();
    struct stat old {};
    mode_t mode = new_file_mode();
    if (::stat(replaced_.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) throw FormatError(name + ": is a folder, not a file");
        // A write-protected plate stays as it is, as it did when plates
        // were written in place.
        if (::access(replaced_.c_str(), W_OK) != 0)
            throw FormatError(name + ": cannot write the file: " + reason(errno));
        mode = old.st_mode & 07777;
    }
    const std::filesystem::path folder = replaced_.parent_path();
    temporary_ = (folder / ("." + replaced_.filename().string() + kTemporaryMark + "XXXXXX")).string();
    // Made and listed with the ending signals held back, so that no signal
    // comes between the two and leaves the file behind unlisted.
    int fd = -1, not_made = 0;
    without_interruption([&] {
        fd = ::mkostemp(temporary_.data(), O_CLOEXEC);
        // Saved at once, since the calls that follow may change errno before the message is built.
        not_made = errno;
        if (fd >= 0) slot_ = hold_temporary(temporary_);
    });
    if (fd < 0) throw FormatError(name + ": cannot create the file: " + reason(not_made));
    // A constructor that throws gets no destructor call, so the failures from here on close and
    // remove the temporary themselves.
    if (slot_ < 0) {
        ::close(fd);
        ::unlink(temporary_.c_str());
        throw FormatError(name + ": too many files open for writing at once");
    }
    // mkostemp lets only the owner read and write the file, so the old file's mode, or the umask's
    // for a new file, is set here.
    if (::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary_.c_str());
        release_temporary(slot_);
        throw FormatError(name + ": cannot create the file: " + reason(error));
    }
    sink_ = std::make_unique<Sink>(fd);
    stream_ = std::make_unique<std::ostream>(sink_.get());
}

ReplacementFile::~ReplacementFile()
{
    if (sink_) sink_->close();
    // The path stays listed until the file is gone, so an ending signal in between still finds it.
    // After put_in_place the slot is -1, which release_temporary ignores.
    if (!in_place_) ::unlink(temporary_.c_str());
    release_temporary(slot_);
}

std::ostream& ReplacementFile::stream() { return *stream_; }

void ReplacementFile::on_written(std::function<void(std::uint64_t)> told) { sink_->on_written(std::move(told)); }

std::uint64_t ReplacementFile::size() const { return sink_->written(); }

std::string ReplacementFile::write_error() const
{
    if (!sink_->error()) return {};
    return target_.string() + ": cannot write the file: " + reason(sink_->error());
}

void ReplacementFile::finish()
{
    stream_->flush();
    const std::string name = target_.string();
    if (sink_->error()) throw FormatError(write_error());
    if (!*stream_) throw FormatError(name + ": cannot write the file");
    // The contents must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(sink_->fd()) != 0) throw FormatError(name + ": cannot write the file: " + reason(errno));
    if (!sink_->close()) throw FormatError(write_error());
    finished_ = true;
}

void ReplacementFile::put_in_place()
{
    if (!finished_) throw FormatError(target_.string() + ": put in place before it was finished");
    if (::rename(temporary_.c_str(), replaced_.c_str()) != 0)
        throw FormatError(target_.string() + ": cannot replace the file: " + reason(errno));
    in_place_ = true;
    release_temporary(slot_);
    // The slot may go to another file from here on, so the destructor must not release it again.
    slot_ = -1;
    // The rename itself reaches the disk with its folder.
    const std::filesystem::path folder = replaced_.parent_path().empty() ? "." : replaced_.parent_path();
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void put_all_in_place(const std::vector<std::unique_ptr<ReplacementFile>>& files,
                      const std::function<void(const ReplacementFile&)>& done)
{
    // If a rename or done throws, the signal mask is restored as the exception leaves.
    without_interruption([&] {
        for (const auto& file : files) {
            file->put_in_place();
            done(*file);
        }
    });
}

} // namespace formats
