/*
 * testName walks the description once. It keeps ASCII letters and digits, capitalises each one
 * that starts a word, drops apostrophes and treats every other character, including any byte that
 * is not ASCII, as a word break.
 */
#include "tests/support/case_name.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

std::string testName(std::string_view description) {
    std::string name;
    bool wordStarts = true;
    for (std::size_t i = 0; i < description.size(); ++i) {
        const char c = description[i];
        if (c == '\'')
            continue;
        if (isLetterOrDigit(c)) {
            // Digit groups split by a break keep an underscore: "1.5" gives "1_5".
            if (wordStarts && !name.empty() && isDigit(name.back()) && isDigit(c))
                name += '_';
            name += wordStarts ? upper(c) : c;
            wordStarts = false;
            continue;
        }
        // "-" is a sign only before a digit and not after a letter or digit: "-5" gives "Minus5",
        // "1-5" gives "1_5".
        const bool sign = c == '-' && i + 1 < description.size() && isDigit(description[i + 1]) &&
                          (i == 0 || !isLetterOrDigit(description[i - 1]));
        if (sign)
            name += "Minus";
        wordStarts = true;
    }
    return name;
}
