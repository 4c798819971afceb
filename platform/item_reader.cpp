#include "platform/item_reader.h"

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_kind.h"
#include "platform/file_names.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

bool isBlank(unsigned char b) {
    return b == ' ' || b == '\t';
}

bool isAscii(const std::string& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

struct ItemReader::Impl {
    std::string fileName; // as messages show it; empty when reading from memory
    std::FILE* file = nullptr;
    std::string buffer;
    std::size_t pos = 0;
    bool inputEnded = false;
    // A comma ended the last item, so one more item follows even at the end of the input.
    bool itemOwed = false;
    std::int64_t count = 0;
    std::string item;

    ~Impl() {
        if (file)
            std::fclose(file);
    }

    // True when a byte is available at `pos`, pulling the next chunk in when needed.
    bool fill() {
        if (pos < buffer.size())
            return true;
        if (!file || inputEnded)
            return false;
        buffer.resize(kChunkSize);
        const std::size_t got = std::fread(buffer.data(), 1, kChunkSize, file);
        buffer.resize(got);
        pos = 0;
        if (got == 0) {
            if (std::ferror(file))
                throw Failure(fileName + ": cannot be read: " + std::strerror(errno));
            inputEnded = true;
            return false;
        }
        return true;
    }

    unsigned char peek() const { return static_cast<unsigned char>(buffer[pos]); }

    // Consumes the separator at `pos`, if any, and says whether it was a comma.
    void endItem() {
        itemOwed = false;
        if (!fill())
            return;
        const unsigned char b = peek();
        ++pos;
        if (b == ',') {
            itemOwed = true;
        } else if (b == '\r') {
            if (fill() && peek() == '\n')
                ++pos;
        }
    }

    // Bytes up to the next comma, line break or end, trailing blanks dropped.
    void readBare(std::string& out) {
        const std::size_t kept = out.size();
        while (fill()) {
            const std::size_t start = pos;
            const std::size_t end = buffer.size();
            while (pos < end) {
                const char c = buffer[pos];
                if (c == ',' || c == '\r' || c == '\n')
                    break;
                ++pos;
            }
            out.append(buffer, start, pos - start);
            if (pos < end)
                break;
        }
        while (out.size() > kept && isBlank(static_cast<unsigned char>(out.back())))
            out.pop_back();
    }

    // Bytes of a quoted item after its opening quote; a doubled quote stands for one quote.
    // Without a closing quote the item runs to the end of the input.
    void readQuoted(std::string& out) {
        while (fill()) {
            const char c = buffer[pos++];
            if (c != '"') {
                out += c;
                continue;
            }
            if (fill() && peek() == '"') {
                out += '"';
                ++pos;
                continue;
            }
            // Anything between the closing quote and the separator stays part of the item.
            skipBlanks();
            readBare(out);
            return;
        }
    }

    void skipBlanks() {
        while (fill() && isBlank(peek()))
            ++pos;
    }

    std::optional<std::string> next() {
        if (!fill() && !itemOwed)
            return std::nullopt;
        item.clear();
        skipBlanks();
        if (fill() && peek() == '"') {
            ++pos;
            readQuoted(item);
        } else {
            readBare(item);
        }
        endItem();
        ++count;
        if (isAscii(item))
            return item;
        return decodeCp932(item);
    }
};

ItemReader::ItemReader() : impl_(std::make_unique<Impl>()) {}

ItemReader::ItemReader(const std::filesystem::path& file) : ItemReader() {
    const std::string name = readableName(file);
    // A file that is missing fails to open below, with the system's reason.
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0)
        if (const std::string_view why = notAFile(status.st_mode); !why.empty())
            throw Failure(name + ": " + std::string(why));
    impl_->fileName = name;
    impl_->file = std::fopen(file.c_str(), "rb");
    if (!impl_->file)
        throw Failure(name + ": cannot be opened: " + std::strerror(errno));
}

ItemReader ItemReader::fromBytes(std::string_view bytes) {
    ItemReader reader;
    reader.impl_->buffer.assign(bytes);
    return reader;
}

ItemReader::~ItemReader() = default;
ItemReader::ItemReader(ItemReader&&) noexcept = default;
ItemReader& ItemReader::operator=(ItemReader&&) noexcept = default;

std::optional<std::string> ItemReader::next() {
    return impl_->next();
}

std::int64_t ItemReader::count() const {
    return impl_->count;
}
