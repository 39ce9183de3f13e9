// A file that replaces its target only when it is complete: written under
// a temporary name beside the target, synced to the disk, and renamed over
// the target at the end, so the target is always either the old file or
// the new one, whole.  The temporary is removed on every path that does
// not put it in place (an exception, a failed write, an ending signal:
// formats/out/temporary_files.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace formats {

class ReplacementFile {
public:
    // Creates the temporary beside target (beside the file a link points
    // to: the link stays a link).  Throws FormatError naming target.
    explicit ReplacementFile(const std::filesystem::path& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    std::ostream& stream();
    // Told the bytes written so far each time a block of them is written.
    void on_written(std::function<void(std::uint64_t bytes)> told);
    // Flushes, syncs and closes the temporary.  Throws FormatError when any
    // of it could not be written (a full disk, a file size limit).
    void finish();
    // Renames the finished temporary over the target.  Throws FormatError.
    void put_in_place();

    // What went wrong writing it, naming the target; empty while nothing has.
    std::string write_error() const;

    const std::filesystem::path& target() const { return target_; }
    std::uint64_t size() const;

private:
    class Sink;
    std::filesystem::path target_;   // as the caller named it
    std::filesystem::path replaced_; // the file the rename replaces
    std::string temporary_;
    int slot_ = -1; // in the list of temporaries removed on a signal
    std::unique_ptr<Sink> sink_;
    std::unique_ptr<std::ostream> stream_;
    bool finished_ = false;
    bool in_place_ = false;
};

// Puts every finished file in place, in order, with the ending signals
// held back so that a signal cannot leave half the set replaced; done is
// told of each as soon as its rename is done.  Throws FormatError when a
// rename fails (the files before it are then already replaced).
void put_all_in_place(const std::vector<std::unique_ptr<ReplacementFile>>& files,
                      const std::function<void(const ReplacementFile&)>& done);

} // namespace formats
