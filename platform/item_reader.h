#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Sequential reader of comma- or line-separated items in Windows code page 932.
//
// Every comma and every line break (CR LF, LF or CR) ends one item, so "a,b," before a
// line break holds three items and an empty line one empty item. Blanks around an
// unquoted item are dropped; a quoted item keeps its commas, blanks and line breaks and
// loses its quotes ("" inside it stands for one quote, text after its closing quote up to
// the separator is kept, and without a closing quote it runs to the end of the input).
// Items are returned as UTF-8; bytes that start no character decode to U+FFFD.
// The reader pulls the file in as it goes, so whatever lies after the last item asked
// for is never read.
class ItemReader {
public:
    // Reads from a file; throws Failure naming the file when it cannot be opened
    // (missing, a folder, unreadable).
    explicit ItemReader(const std::filesystem::path& file);
    // Reads from bytes held in memory (tests, fuzzing).
    static ItemReader fromBytes(std::string_view bytes);
    ~ItemReader();
    ItemReader(ItemReader&&) noexcept;
    ItemReader& operator=(ItemReader&&) noexcept;

    // The next item, or nothing when the input has ended.
    std::optional<std::string> next();
    // How many items have been returned so far.
    std::int64_t count() const;

private:
    ItemReader();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
