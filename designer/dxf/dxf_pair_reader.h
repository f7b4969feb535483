#pragma once
// TDxfPairReader: the text of a DXF file as the pairs it is made of, a group-code line and a
// value line each, with the count of lines read for the progress display.

#include "designer/dxf/dxf_reporter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ot {

// Compares two names of the file without regard to the case of ASCII letters.
bool DxfNameEquals(std::string_view a, std::string_view b);

class TDxfPairReader {
public:
    enum class TState {
        Ok,
        // The file ended where a line was expected.
        EndOfFile,
        // A group-code line that holds no group code.
        BadCode,
    };
    // The line count is shown on every multiple of this.
    static constexpr std::uint32_t ProgressInterval = 128;
    // Group codes are 16-bit numbers.
    static constexpr int MinCode = -32768;
    static constexpr int MaxCode = 32767;

    // The text is borrowed; the reporter may be null.
    TDxfPairReader(std::span<const std::uint8_t> text, TDxfReporter* progress);

    // Reads the next pair; false, with the state telling why, when there is none. Once the
    // reader has failed it stays failed.
    bool Next();
    TState State() const { return ReaderState; }
    bool Ok() const { return ReaderState == TState::Ok; }

    // The current pair. The value has lost its line break and its leading blanks.
    int Code() const { return PairCode; }
    std::string_view Value() const { return PairValue; }
    // A pair of group code 0 with this name, which starts an entity, a table entry or a section.
    bool Is(std::string_view name) const { return PairCode == 0 && DxfNameEquals(Trimmed(), name); }
    // The value without blanks around it, as names are compared.
    std::string_view Trimmed() const;

    // Passes over the rest of the current entity: reads pairs up to the next one of group code
    // 0, which stays current. It serves the ENTITIES section and the blocks alike (the block
    // reader SkipBlockEntity is its twin), and the ends of blocks, attributes and sequences.
    bool SkipEntity();

    std::uint32_t LineCount() const { return Lines; }

private:
    // One line without its line break and its leading blanks; none at the end of the text.
    std::optional<std::string_view> ReadTextLine();

    std::string_view Text;
    std::size_t Pos = 0;
    char Terminator = '\n';
    TDxfReporter* Progress;
    std::uint32_t Lines = 0;
    TState ReaderState = TState::Ok;
    int PairCode = 0;
    std::string_view PairValue;
};

} // namespace ot
