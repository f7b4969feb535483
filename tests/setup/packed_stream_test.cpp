// The packed stream of the installation program: the known stream unpacks to its text, packed
// data of every kind comes back whole, and damaged or cut streams end with an error.

#include "setup/packed_reader.h"
#include "setup/packed_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace ot::setup {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(PackedStreamTest, TheKnownStreamUnpacksToItsText) {
    // The stream opens with the header the next test also checks: a zero, then the k it was packed
    // with, here 4.
    const std::vector<std::uint8_t> packed{0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F};
    std::vector<std::uint8_t> out;
    ASSERT_EQ(UnpackStream(packed, out), TUnpackResult::Done);
    EXPECT_EQ(std::string(out.begin(), out.end()), "AIAIAIAIAIAIA");
}

TEST(PackedStreamTest, EveryKindOfDataComesBackWhole) {
    // The standard fixes what mt19937 yields for a given seed, so each run tests the same data.
    std::mt19937 random(7);
    // The order matters: the run of 70000 equal bytes is fetched as inputs[3] at the end of the
    // test.
    std::vector<std::vector<std::uint8_t>> inputs{
        {}, Bytes("A"), Bytes("AIAIAIAIAIAIA"), std::vector<std::uint8_t>(70000, 'x')};
    std::vector<std::uint8_t> noise(50000);
    for (auto& b : noise) b = std::uint8_t(random());
    inputs.push_back(noise);
    // Text-like data with repeats near and far, longer than the window.
    std::vector<std::uint8_t> text;
    for (int i = 0; i < 20000; ++i) {
        const std::string word = "wort" + std::to_string(random() % 500) + (i % 7 ? " " : "\n");
        text.insert(text.end(), word.begin(), word.end());
    }
    inputs.push_back(text);
    for (const auto& input : inputs) {
        // These are the values of k that the header may carry; 3 and 7 are refused in the test of
        // damaged streams.
        for (int k = 4; k <= 6; ++k) {
            const auto packed = PackStream(input, k);
            ASSERT_EQ(packed[0], 0);
            ASSERT_EQ(packed[1], k);
            std::vector<std::uint8_t> out;
            ASSERT_EQ(UnpackStream(packed, out), TUnpackResult::Done) << input.size() << " k " << k;
            ASSERT_EQ(out, input) << input.size() << " k " << k;
        }
    }
    EXPECT_LT(PackStream(text).size(), text.size() / 2) << "repeats are packed";
    // Fewer than 1000 bytes for 70000 equal ones means that long runs must shrink more than
    // seventyfold.
    EXPECT_LT(PackStream(inputs[3]).size(), 1000u);
}

TEST(PackedStreamTest, DamagedOrCutStreamsEndWithAnErrorNeverBeyondTheirBuffers) {
    std::vector<std::uint8_t> text;
    // The phrase has 13 characters and repeats, but each further block of 997 bytes raises its
    // values by one, up to 3 at the end, so old repeats stop matching exactly.
    for (int i = 0; i < 3000; ++i) text.push_back(std::uint8_t("Orvalis Tavo "[i % 13] + i / 997));
    const auto packed = PackStream(text);
    // Each proper prefix is tried, from the empty stream to the one lacking just its last byte.
    for (std::size_t cut = 0; cut < packed.size(); ++cut) {
        std::vector<std::uint8_t> out;
        EXPECT_NE(UnpackStream(std::span(packed).first(cut), out), TUnpackResult::Done) << cut;
    }
    std::mt19937 random(3);
    for (std::size_t at = 0; at < packed.size(); ++at) {
        auto damaged = packed;
        // The value xored in lies between 1 and 255 and is never 0, so the byte at this place
        // always changes.
        damaged[at] = std::uint8_t(damaged[at] ^ (1 + random() % 255));
        std::vector<std::uint8_t> out;
        const auto result = UnpackStream(damaged, out); // any result, but it ends
        if (result == TUnpackResult::Done) {
            EXPECT_LE(out.size(), 600u * packed.size());
        }
    }
    struct TCase {
        std::vector<std::uint8_t> Stream;
        TUnpackResult Result;
    };
    const TCase cases[] = {
        {{}, TUnpackResult::BadHeader},
        {{1, 4, 0}, TUnpackResult::BadHeader}, // coded literals are not used
        {{0, 3, 0}, TUnpackResult::BadHeader},
        {{0, 7, 0}, TUnpackResult::BadHeader},
        {{0, 4}, TUnpackResult::Truncated},
        // A copy as the very first thing reaches before the start.
        {{0, 4, 0xFF, 0xFF, 0xFF}, TUnpackResult::TooFarBack},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> out;
        EXPECT_EQ(UnpackStream(c.Stream, out), c.Result);
    }
}

TEST(PackedStreamTest, ASinkThatFailsStopsTheUnpacking) {
    const auto packed = PackStream(std::vector<std::uint8_t>(20000, 'z'));
    int calls = 0;
    // The sink accepts the first piece and refuses the second. Exactly two calls show that the
    // output comes in several pieces and that nothing is delivered after a refusal.
    EXPECT_EQ(UnpackStream(packed, [&calls](std::span<const std::uint8_t>) { return ++calls < 2; }),
              TUnpackResult::WriteFailed);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace ot::setup
