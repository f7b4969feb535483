/*
 * Cuts the borrowed text into lines and hands them out two at a time, as group code and value.
 * Next drives the reading: it calls ReadTextLine twice, and the first failure fixes the state, so
 * later calls return false at once. Lines and values are views into the text, so they hold only as
 * long as the caller's buffer does.
 */
#include "designer/dxf/dxf_pair_reader.h"

#include "platform/system/numbers.h"

namespace ot {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// Bytes outside a to z pass unchanged, so an umlaut in a name must match byte for byte.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

bool DxfNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

TDxfPairReader::TDxfPairReader(std::span<const std::uint8_t> text, TDxfReporter* progress)
    : Text(reinterpret_cast<const char*>(text.data()), text.size()), Progress(progress) {
    if (Text.starts_with(Utf8Mark)) Pos = Utf8Mark.size();
    // Files with bare carriage returns as line breaks have no line feed at all.
    if (Text.find('\n') == std::string_view::npos && Text.find('\r') != std::string_view::npos)
        Terminator = '\r';
}

std::optional<std::string_view> TDxfPairReader::ReadTextLine() {
    // A line break at the very end starts no further line: "0\n" gives one line and then none,
    // whereas an empty line in between comes back as an empty view.
    if (Pos >= Text.size()) return std::nullopt;
    std::size_t end = Text.find(Terminator, Pos);
    std::string_view line;
    if (end == std::string_view::npos) {
        // The last line needs no line break.
        line = Text.substr(Pos);
        Pos = Text.size();
    } else {
        line = Text.substr(Pos, end - Pos);
        Pos = end + 1;
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    ++Lines;
    if (Progress && Lines % ProgressInterval == 0) Progress->SetLineCount(Lines);
    return line;
}

bool TDxfPairReader::Next() {
    if (ReaderState != TState::Ok) return false;
    auto codeLine = ReadTextLine();
    if (!codeLine) {
        ReaderState = TState::EndOfFile;
        return false;
    }
    auto code = ParseInteger(*codeLine, MinCode, MaxCode);
    if (!code) {
        ReaderState = TState::BadCode;
        return false;
    }
    auto value = ReadTextLine();
    if (!value) {
        ReaderState = TState::EndOfFile;
        return false;
    }
    // Stored only once both lines are there, so a failed Next leaves the previous pair readable.
    PairCode = static_cast<int>(*code);
    PairValue = *value;
    return true;
}

std::string_view TDxfPairReader::Trimmed() const {
    std::string_view v = PairValue;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!v.empty() && blank(v.back())) v.remove_suffix(1);
    while (!v.empty() && blank(v.front())) v.remove_prefix(1);
    return v;
}

// False means that Next failed on the way; State then tells whether the text ended or a code was
// bad.
bool TDxfPairReader::SkipEntity() {
    while (Next())
        if (PairCode == 0) return true;
    return false;
}

} // namespace ot
