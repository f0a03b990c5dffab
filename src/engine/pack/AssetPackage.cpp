/*
 * Opens a zip archive held in memory, indexes its usable entries by lower-case name, and reads or
 * builds archives through libzip. OpenFile loads the whole file and hands it to OpenBytes, which
 * fills the index that Has and Read search. libzip reads from the package's own byte buffer, so
 * that buffer must stay in place and unchanged until the destructor has discarded the archive.
 * Build is separate: it writes a new archive to a memory source and returns its bytes, without
 * applying the name rules that OpenBytes applies.
 */
#include "engine/pack/AssetPackage.h"

#include <zip.h>

#include <fstream>
#include <sstream>

namespace tl {

// Defined here so that the header needs no zip.h. The handle is released by the package's
// destructor.
struct AssetPackage::Archive {
    zip_t* zip = nullptr;
};

// The index stores keys in this form, so every look-up must pass through it as well. Bytes of
// multi-byte UTF-8 characters lie outside A to Z and are never split or altered.
std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A relative path of plain names: no empty part, no "." or "..", no leading '/', no backslash or
// control character.
bool PlainRelative(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as control
    // characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    size_t start = 0;
    // For "a/b" the parts are "a" at 0 and "b" at 2; start then becomes 4, past the size of 3, and
    // the loop ends. For "a//b" the part at 2 is empty and the name is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        auto part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::unique_ptr<AssetPackage> AssetPackage::OpenBytes(std::string bytes, std::string* error) {
    // libzip opens zero bytes as an empty archive; a package file is never empty.
    if (bytes.empty()) {
        SetError(error, "not a zip archive: no bytes");
        return nullptr;
    }
    std::unique_ptr<AssetPackage> pkg(new AssetPackage());
    // The move comes before data() is taken, because moving a short string can change its address.
    // The 0 passed to libzip below leaves ownership of the buffer with bytes_.
    pkg->bytes_ = std::move(bytes);
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(pkg->bytes_.data(), pkg->bytes_.size(), 0, &zerr);
    if (!src) {
        SetError(error, zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!z) {
        SetError(error, std::string("not a zip archive: ") + zip_error_strerror(&zerr));
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it and it must not be freed here.
        zip_source_free(src);
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);
    pkg->archive_ = new Archive{z};
    zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), 0);
        if (!name || !PlainRelative(name)) continue;
        auto key = AsciiLower(name);
        // When two names differ only in case, the first in the archive wins and the later one is
        // missing from both the index and names_.
        if (pkg->index_.emplace(key, zip_uint64_t(i)).second) pkg->names_.emplace_back(name);
    }
    return pkg;
}

std::unique_ptr<AssetPackage> AssetPackage::OpenFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot read " + file.string());
        return nullptr;
    }
    // An empty file gives an empty string here, which OpenBytes then reports as having no bytes.
    std::ostringstream ss;
    ss << in.rdbuf();
    return OpenBytes(ss.str(), error);
}

std::optional<std::string> AssetPackage::Build(
    const std::vector<std::pair<std::string, std::string>>& entries, std::string* error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!out) {
        SetError(error, zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // The archive takes over one reference when it opens and drops it when it closes. This extra
    // one keeps the source alive so the finished bytes can be read back below.
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
    zip_error_fini(&zerr);
    // Captures z by reference, so its value at the time of the call decides whether an archive is
    // discarded. Messages using zip_strerror(z) are complete strings before that happens.
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (z) zip_discard(z);
        zip_source_free(out);
        SetError(error, std::move(why));
        return std::nullopt;
    };
    if (!z) return fail("cannot create a zip archive");
    for (const auto& [name, data] : entries) {
        // libzip reads the bytes when the archive is closed below; `entries` outlives that.
        zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
        if (!s) return fail("cannot add " + name);
        // Without the overwrite flag, a name already added makes this fail, and the whole build
        // with it. Names differing only in case are both stored, though OpenBytes will index just
        // the first.
        zip_int64_t idx = zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8);
        // The archive owns s only once the add has succeeded, so a failed add has to free it here.
        if (idx < 0) {
            zip_source_free(s);
            return fail("cannot add " + name + ": " + zip_strerror(z));
        }
        zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(z, zip_uint64_t(idx), 315576000, 0);  // fixed: equal inputs, equal bytes
    }
    if (zip_close(z) != 0) {
        std::string why = std::string("cannot write the zip archive: ") + zip_strerror(z);
        z = nullptr;
        return fail(why);
    }
    z = nullptr;
    std::string bytes;
    if (zip_source_open(out) == 0) {
        // The position at the end gives the size; the read then needs the position back at the
        // start.
        zip_source_seek(out, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(size_t(size));
            zip_int64_t got = zip_source_read(out, bytes.data(), zip_uint64_t(size));
            // A short read is turned into an empty result, so the check below handles it together
            // with a source that could not be opened.
            if (got != size) bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    if (bytes.empty()) {
        SetError(error, "the zip archive came out empty");
        return std::nullopt;
    }
    return bytes;
}

AssetPackage::~AssetPackage() {
    if (archive_) {
        // Runs before the members are destroyed, so bytes_ is still there while libzip lets go of
        // it. A package whose opening failed has no archive_ and skips this.
        zip_discard(archive_->zip);
        delete archive_;
    }
}

// Consults the index only: an entry can be present here and still be refused by Read for its size
// or damage.
bool AssetPackage::Has(std::string_view name) const { return index_.count(AsciiLower(name)) > 0; }

std::optional<std::string> AssetPackage::Read(std::string_view name) const {
    auto it = index_.find(AsciiLower(name));
    if (it == index_.end()) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    // The size limit is checked before the buffer is allocated, so a huge declared size costs no
    // memory. An entry of exactly kMaxEntryBytes passes.
    if (zip_stat_index(archive_->zip, it->second, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > kMaxEntryBytes)
        return std::nullopt;
    zip_file_t* f = zip_fopen_index(archive_->zip, it->second, 0);
    if (!f) return std::nullopt;
    std::string out(size_t(st.size), '\0');
    zip_uint64_t got = 0;
    // zip_fread may return fewer bytes than asked for, so reading goes on until the size is
    // reached. An early end or an error leaves got short and the entry is refused.
    while (got < st.size) {
        zip_int64_t r = zip_fread(f, out.data() + got, st.size - got);
        if (r <= 0) break;
        got += zip_uint64_t(r);
    }
    // One byte more than promised means the stored size lies.
    char extra;
    // The probe runs only after a full read. An entry of size 0 skips the loop, finds nothing here
    // and returns an empty string, not nullopt.
    bool over = got == st.size && zip_fread(f, &extra, 1) > 0;
    bool ok = zip_fclose(f) == 0;
    if (got != st.size || over || !ok) return std::nullopt;
    return out;
}

}  // namespace tl
