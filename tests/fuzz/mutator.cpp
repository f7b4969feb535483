#include "tests/fuzz/mutator.h"

#include "platform/system/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace ot::fuzz {

namespace {

// Values that sit on the edges of the fields readers check.
constexpr std::array<std::uint32_t, 12> EdgeValues = {
    0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7FF00000};

// At most this many edits on one input; most inputs get one or two.
constexpr std::size_t MaxEdits = 8;
// Runs that are inserted, repeated or deleted are at most this long.
constexpr std::size_t MaxRun = 64;

using Limits = std::numeric_limits<double>;

// Values beyond a float, at the edge of a double, tiny, denormal, zero and not finite.
constexpr std::array<double, 24> ExtremeDoubles = {1e308,
                                                   -1e308,
                                                   Limits::max(),
                                                   -Limits::max(),
                                                   1e200,
                                                   -1e200,
                                                   3.5e38,
                                                   -3.5e38,
                                                   1e20,
                                                   2.2e9,
                                                   -2.2e9,
                                                   1e10,
                                                   Limits::denorm_min(),
                                                   -Limits::denorm_min(),
                                                   1e-310,
                                                   Limits::min(),
                                                   1e-300,
                                                   1e-20,
                                                   0.0,
                                                   -0.0,
                                                   Limits::quiet_NaN(),
                                                   Limits::infinity(),
                                                   -Limits::infinity(),
                                                   1e-9};

// Values at the edge of the range a scene may hold: the largest ones a reader takes, and
// points just inside it, whose sums and products leave it.
constexpr std::array<double, 8> LimitDoubles = {
    RepresentableLimit,     -RepresentableLimit,     RepresentableLimit * 0.999, -RepresentableLimit * 0.999,
    RepresentableLimit / 2, -RepresentableLimit / 2, RepresentableLimit / 3,     1e6};

// Number texts of a drawing, some of which no double can hold.
constexpr std::array<const char*, 14> ExtremeTexts = {
    "1e7",      "-9999999.999", "1e308", "-1.7976931348623157e308",
    "4.9e-324", "1e-310",       "0",     "-0",
    "nan",      "inf",          "1e400", "-1e400",
    "32767",    "2147483648"};

// A double of a sample file: zero, or of a magnitude a scene's value has.
bool IsPlausibleDouble(double d) {
    const double m = std::fabs(d);
    return d == 0 || (m >= 1e-6 && m <= 1e7);
}

} // namespace

std::size_t TExtremeMutator::Below(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
}

double TExtremeMutator::ExtremeDouble() {
    if (OneIn(2)) return LimitDoubles[Below(LimitDoubles.size())];
    if (OneIn(5)) {
        // An ordinary value far out: 1.5 times a power of ten from 1e-320 to 1e308.
        const int exponent = static_cast<int>(Below(629)) - 320;
        return (OneIn(2) ? -1.5 : 1.5) * std::pow(10.0, exponent);
    }
    return ExtremeDoubles[Below(ExtremeDoubles.size())];
}

std::string TExtremeMutator::ExtremeNumberText() {
    if (OneIn(3)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", ExtremeDouble());
        return text;
    }
    return ExtremeTexts[Below(ExtremeTexts.size())];
}

void TExtremeMutator::PutExtremeDoubles(std::vector<std::uint8_t>& bytes) {
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at + sizeof(double) <= bytes.size(); ++at) {
        double d;
        std::memcpy(&d, bytes.data() + at, sizeof d);
        // Runs of zero bytes hold many overlapping zeros: only the aligned ones count.
        if (IsPlausibleDouble(d) && (d != 0 || at % sizeof d == 0)) places.push_back(at);
    }
    if (places.empty()) return;
    const std::size_t edits = 1 + std::min(Below(4), Below(4));
    for (std::size_t e = 0; e < edits; ++e) {
        const std::size_t at = places[Below(places.size())];
        const std::size_t run = OneIn(3) ? 3 : 1;
        const double value = ExtremeDouble();
        for (std::size_t k = 0; k < run && at + (k + 1) * sizeof value <= bytes.size(); ++k)
            std::memcpy(bytes.data() + at + k * sizeof value, &value, sizeof value);
    }
}

void TExtremeMutator::PutExtremeNumbers(std::string& text) {
    // The starts of the value lines whose group code is a coordinate, a real or a count.
    struct TLine {
        std::size_t Begin, End;
    };
    std::vector<TLine> values;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t codeEnd = text.find('\n', at);
        if (codeEnd == std::string::npos) break;
        const std::size_t valueEnd = std::min(text.find('\n', codeEnd + 1), text.size());
        int code = -1;
        std::sscanf(text.c_str() + at, "%d", &code);
        if ((code >= 10 && code <= 59) || (code >= 70 && code <= 79)) {
            std::size_t end = valueEnd;
            if (end > codeEnd + 1 && text[end - 1] == '\r') --end;
            values.push_back({codeEnd + 1, end});
        }
        at = valueEnd + 1;
    }
    if (values.empty()) return;
    const std::size_t edits = 1 + std::min(Below(4), Below(4));
    std::vector<std::pair<TLine, std::string>> changes;
    for (std::size_t e = 0; e < edits; ++e)
        changes.push_back({values[Below(values.size())], ExtremeNumberText()});
    // From the back, so that the earlier positions stay valid.
    std::sort(changes.begin(), changes.end(),
              [](const auto& a, const auto& b) { return a.first.Begin > b.first.Begin; });
    std::size_t last = std::string::npos;
    for (const auto& [line, value] : changes) {
        if (line.Begin == last) continue;
        text.replace(line.Begin, line.End - line.Begin, value);
        last = line.Begin;
    }
}

std::size_t TMutator::Below(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
}

std::vector<std::uint8_t> TMutator::Mutate(std::span<const std::uint8_t> sample) {
    std::vector<std::uint8_t> bytes(sample.begin(), sample.end());
    std::size_t edits = 1 + std::min(Below(MaxEdits), Below(MaxEdits));
    for (std::size_t i = 0; i < edits; ++i) MutateOnce(bytes);
    return bytes;
}

void TMutator::MutateOnce(std::vector<std::uint8_t>& bytes) {
    enum { FlipBit, SetByte, SetField, Insert, Repeat, Delete, Truncate, Kinds };
    std::size_t kind = Below(Kinds);
    if (bytes.empty()) kind = Insert;
    std::size_t at = Below(bytes.size());
    switch (kind) {
    case FlipBit:
        bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (1u << Below(8)));
        break;
    case SetByte:
        bytes[at] = static_cast<std::uint8_t>(Below(2) ? Below(256) : EdgeValues[Below(EdgeValues.size())]);
        break;
    case SetField: {
        std::uint32_t value = EdgeValues[Below(EdgeValues.size())];
        std::size_t width = std::size_t{1} << Below(3); // 1, 2 or 4 bytes, little-endian
        for (std::size_t k = 0; k < width && at + k < bytes.size(); ++k)
            bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
        break;
    }
    case Insert: {
        std::size_t count = 1 + Below(MaxRun);
        std::vector<std::uint8_t> run(count);
        for (auto& b : run) b = static_cast<std::uint8_t>(Below(256));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, bytes.size())), run.begin(),
                     run.end());
        break;
    }
    case Repeat: {
        std::size_t count = std::min(1 + Below(MaxRun), bytes.size() - at);
        std::vector<std::uint8_t> run(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        std::size_t to = Below(bytes.size() + 1);
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(to), run.begin(), run.end());
        break;
    }
    case Delete: {
        std::size_t count = std::min(1 + Below(MaxRun), bytes.size() - at);
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        break;
    }
    default:
        bytes.resize(at);
        break;
    }
}

} // namespace ot::fuzz
