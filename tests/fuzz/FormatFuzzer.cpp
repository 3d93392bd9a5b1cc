// Any text as a translator's format, with any numbers, cut to any length.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>

#include "battle/TextFormat.h"
#include "framework/Utf8.h"
#include "fuzz/Fuzzer.h"

// The words at the end of the seed are there to be eaten: Fuzz takes its numbers from the tail and
// leaves the directives whole.
std::vector<engine::Bytes> Seeds() {
    const engine::ByteView format = engine::AsBytes("%d%% of %.2f 골드 for %s, %f %n, and then the numbers");
    return {{format.begin(), format.end()}};
}

void Fuzz(engine::ByteView input) {
    FuzzedDataProvider values(input.data(), input.size());
    const int whole = values.ConsumeIntegral<int>();
    // Any bit pattern may turn up, so NaN, infinities and denormals reach the formatter too.
    const auto real = std::bit_cast<double>(values.ConsumeIntegral<std::uint64_t>());
    const std::size_t room = values.ConsumeIntegral<std::uint8_t>();
    const std::string format = values.ConsumeRemainingBytesAsString();

    const std::string text = FormatText(format, {whole, real, format, real});
    Require(format.find('%') != std::string::npos || text == format, "a plain text has changed");
    // Directives inside an argument must come out as plain characters, even when the argument is
    // itself a format.
    Require(FormatText("%s", {format}) == format, "an argument was read as a format");
    const std::string_view cut = CutUtf8(text, room);
    Require(cut.size() <= room && text.starts_with(cut), "the cut text does not fit");
}
