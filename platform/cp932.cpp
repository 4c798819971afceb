#include "platform/cp932.h"

#include <QString>
#include <QStringDecoder>

#include <vector>

namespace {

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
// the end, so ASCII is copied as it is and the byte structure is checked by decodeCp932.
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

} // namespace

std::string decodeCp932(std::string_view bytes) {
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
