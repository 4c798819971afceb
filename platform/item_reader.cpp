#include "platform/item_reader.h"

#include "platform/failure.h"

#include <QString>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

bool isBlank(unsigned char b) {
    return b == ' ' || b == '\t';
}

bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool isHalfWidthKana(unsigned char b) {
    return b >= 0xA1 && b <= 0xDF;
}

const char* const kReplacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

// ICU's table for code page 932 maps the ASCII controls 0x1A, 0x1C and 0x7F differently
// from Windows and drops a lone lead byte at the end, so ASCII is copied as it is, the
// byte structure is checked here, and only whole non-ASCII characters go to the decoder.
class Cp932Decoder {
public:
    Cp932Decoder() : decoder_("windows-31j", QStringConverter::Flag::Stateless) {}

    std::string decode(const std::string& bytes) {
        std::string out;
        out.reserve(bytes.size() + bytes.size() / 2);
        std::string run;
        const auto flushRun = [&] {
            if (run.empty())
                return;
            decoder_.resetState();
            QString text = decoder_.decode(QByteArrayView(run.data(), qsizetype(run.size())));
            // What the decoder could not map arrives as its substitute U+001A.
            text.replace(QChar(0x1A), QChar(0xFFFD));
            out += text.toStdString();
            run.clear();
        };
        const std::size_t n = bytes.size();
        for (std::size_t i = 0; i < n;) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b < 0x80) {
                flushRun();
                out += char(b);
                ++i;
            } else if (isHalfWidthKana(b)) {
                run += char(b);
                ++i;
            } else if (isLeadByte(b) && i + 1 < n &&
                       isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                run.append(bytes, i, 2);
                i += 2;
            } else {
                flushRun();
                out += kReplacement;
                ++i;
            }
        }
        flushRun();
        return out;
    }

private:
    QStringDecoder decoder_;
};

bool isAscii(const std::string& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

struct ItemReader::Impl {
    std::string fileName; // empty when reading from memory
    std::FILE* file = nullptr;
    std::string buffer;
    std::size_t pos = 0;
    bool inputEnded = false;
    // A comma ended the last item, so one more item follows even at the end of the input.
    bool itemOwed = false;
    std::int64_t count = 0;
    std::string item;
    Cp932Decoder decoder;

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
        return decoder.decode(item);
    }
};

ItemReader::ItemReader() : impl_(std::make_unique<Impl>()) {}

ItemReader::ItemReader(const std::filesystem::path& file) : ItemReader() {
    const std::string name = file.string();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw Failure(name + ": is a folder, not a file");
    impl_->fileName = name;
    impl_->file = std::fopen(name.c_str(), "rb");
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
