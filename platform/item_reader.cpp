#include "platform/item_reader.h"

#include "platform/failure.h"

#include <QString>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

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

constexpr char16_t kReplacement = 0xFFFD;

// Every non-ASCII character of code page 932 as the "windows-31j" decoder gives it, decoded
// once: a half-width kana at its byte, a double-byte character at lead << 8 | trail.
// ICU's table moves the ASCII controls 0x1A, 0x1C and 0x7F and drops a lone lead byte at
// the end, so ASCII is copied as it is and the byte structure is checked by the reader.
class Cp932Table {
public:
    Cp932Table() : units_(0x10000, kReplacement) {
        QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
        std::vector<int> codes;
        for (int b = 0xA1; b <= 0xDF; ++b)
            codes.push_back(b);
        decodeAll(decoder, codes);
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(lead))
                continue;
            codes.clear();
            for (int trail = 0x40; trail <= 0xFC; ++trail)
                if (isTrailByte(trail))
                    codes.push_back(lead << 8 | trail);
            decodeAll(decoder, codes);
        }
    }

    char16_t operator[](int code) const { return units_[code]; }

private:
    static std::string bytesOf(int code) {
        return code > 0xFF ? std::string{char(code >> 8), char(code)} : std::string(1, char(code));
    }

    // One call for a whole row of characters; should the decoder not give one unit per
    // character, each character of the row is decoded on its own.
    void decodeAll(QStringDecoder& decoder, const std::vector<int>& codes) {
        std::string bytes;
        for (int code : codes)
            bytes += bytesOf(code);
        const QString row = decode(decoder, bytes);
        if (row.size() == qsizetype(codes.size())) {
            for (std::size_t k = 0; k < codes.size(); ++k)
                store(codes[k], row[qsizetype(k)].unicode());
            return;
        }
        for (int code : codes) {
            const QString one = decode(decoder, bytesOf(code));
            if (one.size() == 1)
                store(code, one[0].unicode());
        }
    }

    static QString decode(QStringDecoder& decoder, const std::string& bytes) {
        decoder.resetState();
        return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }

    // What the decoder cannot map arrives as its substitute U+001A.
    void store(int code, char16_t unit) { units_[code] = unit == 0x1A ? kReplacement : unit; }

    std::vector<char16_t> units_;
};

void appendUtf8(std::string& out, char16_t unit) {
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit < 0x800) {
        out += char(0xC0 | unit >> 6);
        out += char(0x80 | (unit & 0x3F));
    } else {
        out += char(0xE0 | unit >> 12);
        out += char(0x80 | (unit >> 6 & 0x3F));
        out += char(0x80 | (unit & 0x3F));
    }
}

// Bytes in code page 932 as UTF-8; a byte that starts no character becomes U+FFFD.
std::string decodeCp932(const std::string& bytes) {
    static const Cp932Table table;
    std::string out;
    out.reserve(bytes.size() * 3 / 2 + 3);
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += char(b);
        } else if (isHalfWidthKana(b)) {
            appendUtf8(out, table[b]);
        } else if (isLeadByte(b) && i + 1 < n &&
                   isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
            appendUtf8(out, table[b << 8 | static_cast<unsigned char>(bytes[i + 1])]);
            ++i;
        } else {
            appendUtf8(out, kReplacement);
        }
    }
    return out;
}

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
    const std::string name = file.string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::is_directory(status))
        throw Failure(name + ": is a folder, not a file");
    // A device or a pipe could block or never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw Failure(name + ": is not an ordinary file");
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
