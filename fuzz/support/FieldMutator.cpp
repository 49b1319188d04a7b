/*
 * Changes a fuzzer input by editing its text between delimiters, or passes it on to libFuzzer's
 * own mutation. mutateFields seeds a generator, picks one edit from a table in which repeated
 * entries add weight, and writes the result back into the caller's buffer.
 */
#include "fuzz/support/FieldMutator.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace brelvan {

namespace {

constexpr char DELIMITERS[] = "|,;:=&\"<>\n";
constexpr char AWKWARD_VALUES[] =
    " -1 0 1 2 8 9 10 63 64 77 0.5 -0 1e-320 2147483647 -2147483648 4294967296 9007199254740993 1e21 1e308 -1e308 "
    "1e999 Infinity -Infinity NaN 0x10 null NG S As Xx this parent ../.. file:///etc/passwd <b> </font> &amp; & % "
    "\xF0\x9F\x98\x80 \xD7\xA9\xD7\x9C \xFF \r WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
constexpr std::size_t LONGEST_STRETCH = 40;
constexpr std::size_t MOST_REPEATS = 70;

void replaceField(std::string& text, std::minstd_rand& random) {
    static const std::vector<std::string> values = split(AWKWARD_VALUES, " ");
    // With no delimiter before the chosen place, npos + 1 wraps to 0, the start of the text. In
    // "4||100", place 4 gives start 3, and the value "-1" makes it "4||-1".
    const std::size_t start = text.find_last_of(DELIMITERS, random() % text.size()) + 1;
    text.replace(start, text.find_first_of(DELIMITERS, start) - start, values[random() % values.size()]);
}

void copyLine(std::string& text, std::minstd_rand& random) {
    std::vector<std::string> lines = split(text, "\n");
    const std::string line = lines[random() % lines.size()];
    // Counting back by less than the number of lines keeps the copy from landing before the first
    // one.
    lines.insert(lines.end() - static_cast<std::ptrdiff_t>(random() % lines.size()), line);
    text = join(lines, "\n");
}

void repeatFields(std::string& text, std::minstd_rand& random) {
    const std::size_t start = text.find_last_of(DELIMITERS, random() % text.size()) + 1;
    const std::size_t last = std::min(text.find_first_of(DELIMITERS, start + random() % LONGEST_STRETCH), text.size());
    // The closing delimiter belongs to the stretch: in "a|b|c", inserting "b|" twice gives
    // "a|b|b|b|c".
    const std::string stretch = text.substr(start, last + 1 - start);
    for (std::size_t count = 1 + random() % MOST_REPEATS; count > 0; --count)
        text.insert(start, stretch);
}

} // namespace

std::size_t mutateFields(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    static constexpr void (*MUTATIONS[])(std::string&, std::minstd_rand&) = {
        replaceField, replaceField, replaceField, replaceField, replaceField, copyLine, copyLine, repeatFields};
    std::minstd_rand random(seed);
    // Empty text must not get past here, as the edits take a remainder by its size.
    if (size == 0 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::string text(data, data + size);
    MUTATIONS[random() % std::size(MUTATIONS)](text, random);
    // Growth beyond maxSize is cut off here.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

} // namespace brelvan
