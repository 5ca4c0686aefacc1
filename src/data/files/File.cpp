#include "data/files/File.h"

#include "data/files/TextEncoding.h"
#include "engine/text/Hex.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Torvane {

namespace {

namespace fs = std::filesystem;

// ENOENT means the name is missing and ENOTDIR that a part before it is not a folder; both become
// `FileNotFoundException`, other errors a plain `IoError`.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    const std::string message = what + " '" + path.string() + "': " + std::strerror(error);
    if (error == ENOENT || error == ENOTDIR)
        throw FileNotFoundException(message, path.string());
    throw Engine::IoError(message);
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::error_code& error) {
    Fail(what, path, error.value());
}

void WriteStream(const fs::path& path, std::string_view data, std::ios::openmode mode) {
    // A stream does not report why it failed, so `errno` is cleared here to keep a stale value
    // from being taken for the reason; EIO stands in when none was set.
    errno = 0;
    std::ofstream out(path, std::ios::binary | mode);
    if (!out)
        Fail("Cannot open", path, errno ? errno : EIO);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closed before the test, because buffered bytes may reach the system only now, and a full
    // disk would show up here.
    out.close();
    if (!out)
        Fail("Cannot write", path, errno ? errno : EIO);
}

void RequireFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error)
        Fail("No such file", path, error);
    // On Linux a folder can be opened for reading like a file, and the failure comes only with the
    // first read; this refuses it up front.
    if (fs::is_directory(status))
        Fail("Is a folder", path, EISDIR);
}

} // namespace

// A folder gives false, and so does a path that cannot be examined; a link is followed to its
// target.
bool File::Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path.ToFilesystem(), ignored);
}

Bytes File::ReadAllBytes(const Path& pathPath) {
    const fs::path path = pathPath.ToFilesystem();

    RequireFile(path);
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail("Cannot open", path, errno ? errno : EIO);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        Fail("Cannot read", path, errno ? errno : EIO);
    return bytes;
}

std::string File::ReadAllText(const Path& path) { return TextEncoding::Decode(ReadAllBytes(path)); }

void File::WriteAllBytes(const Path& pathPath, const Bytes& bytes) {
    const fs::path path = pathPath.ToFilesystem();

    WriteStream(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                std::ios::trunc);
}

void File::WriteAllText(const Path& path, std::string_view text) {
    WriteStream(path.ToFilesystem(), text, std::ios::trunc);
}

void File::AppendAllText(const Path& path, std::string_view text) {
    WriteStream(path.ToFilesystem(), text, std::ios::app);
}

std::ofstream File::AppendText(const Path& pathPath) {
    const fs::path path = pathPath.ToFilesystem();

    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out)
        Fail("Cannot open", path, errno ? errno : EIO);
    return out;
}

std::ofstream File::CreateText(const Path& pathPath) {
    const fs::path path = pathPath.ToFilesystem();

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        Fail("Cannot create", path, errno ? errno : EIO);
    return out;
}

std::ifstream File::OpenRead(const Path& pathPath) {
    const fs::path path = pathPath.ToFilesystem();

    RequireFile(path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail("Cannot open", path, errno ? errno : EIO);
    return in;
}

std::fstream File::OpenWrite(const Path& path) {
    // Opening with `in | out` keeps the contents but does not create a file, while `out` alone
    // would empty it. A missing file is therefore made first, with no bytes.
    if (!Exists(path))
        WriteAllBytes(path, {});
    std::fstream stream(path.ToFilesystem(), std::ios::binary | std::ios::in | std::ios::out);
    if (!stream)
        Fail("Cannot open", path.ToFilesystem(), errno ? errno : EIO);
    return stream;
}

void File::Copy(const Path& sourcePath, const Path& destinationPath, bool overwrite) {
    const fs::path source = sourcePath.ToFilesystem();
    const fs::path destination = destinationPath.ToFilesystem();

    RequireFile(source);
    std::error_code error;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // Without `overwrite` an existing destination is an error; EEXIST fills in when the copy is
    // refused without an error code.
    if (!fs::copy_file(source, destination, options, error) || error)
        Fail("Cannot copy to", destination, error ? error.value() : EEXIST);
}

void File::Move(const Path& sourcePath, const Path& destinationPath) {
    const fs::path source = sourcePath.ToFilesystem();
    const fs::path destination = destinationPath.ToFilesystem();

    RequireFile(source);
    std::error_code error;
    // A rename on POSIX systems silently replaces an existing file, so the destination is tested
    // first.
    if (fs::exists(destination, error))
        Fail("Cannot move onto", destination, EEXIST);
    // A rename does not copy, so it fails when the two paths lie on different file systems.
    fs::rename(source, destination, error);
    if (error)
        Fail("Cannot move to", destination, error);
}

void File::Replace(const Path& sourcePath, const Path& destinationPath, const std::optional<Path>& backup) {
    const fs::path source = sourcePath.ToFilesystem();
    const fs::path destination = destinationPath.ToFilesystem();
    RequireFile(source);
    RequireFile(destination);
    std::error_code error;
    if (backup) {
        fs::rename(destination, backup->ToFilesystem(), error);
        if (error)
            Fail("Cannot move aside", destination, error);
    }
    // A rename puts the new contents in place in one step: readers see the old file or the new one.
    fs::rename(source, destination, error);
    if (error)
        Fail("Cannot replace", destination, error);
}

void File::Delete(const Path& pathPath) {
    const fs::path path = pathPath.ToFilesystem();

    std::error_code error;
    fs::remove(path, error);
    if (error && error.value() != ENOENT)
        Fail("Cannot delete", path, error);
}

// A link is described itself, not its target, so a link to a folder gets `ReparsePoint` without
// `Directory`. A file ".cfg" without the owner's write right gives 1 | 2 = 3; `Normal` (128)
// appears only when no other bit is set.
FileAttributes File::GetAttributes(const Path& pathPath) {
    const fs::path path = pathPath.ToFilesystem();

    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || !fs::exists(status))
        Fail("No such file", path, error ? error.value() : ENOENT);
    FileAttributes attributes = FileAttributes::None;
    if (fs::is_directory(status))
        attributes = attributes | FileAttributes::Directory;
    if (fs::is_symlink(status))
        attributes = attributes | FileAttributes::ReparsePoint;
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        attributes = attributes | FileAttributes::ReadOnly;
    const std::string name = path.filename().string();
    if (name.size() > 1 && name.front() == '.')
        attributes = attributes | FileAttributes::Hidden;
    return attributes == FileAttributes::None ? FileAttributes::Normal : attributes;
}

// The first call is there for its exception when the path is missing. Attributes without
// `ReadOnly`, such as `Normal`, give the owner's write right back; the other permission bits stay
// as they are.
void File::SetAttributes(const Path& systemPath, FileAttributes attributes) {
    (void)GetAttributes(systemPath);
    const fs::path path = systemPath.ToFilesystem();
    std::error_code error;
    const bool readOnly = HasAttribute(attributes, FileAttributes::ReadOnly);
    fs::permissions(path, fs::perms::owner_write, readOnly ? fs::perm_options::remove : fs::perm_options::add,
                    error);
    if (error)
        Fail("Cannot change", path, error);
}

std::string FilenameHelper::GetFileUrl(const SystemPath& path) {
    std::string url = "file://";
    const std::string& text = BasePath::Manipulator::GetAsString(path);
    std::size_t start = text.starts_with('/') ? 1 : 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        if (end > start) // a blank is "%20" here: "+" would be form encoding
            url += '/' + Engine::Hex::PercentEncode(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    return url;
}

} // namespace Torvane
