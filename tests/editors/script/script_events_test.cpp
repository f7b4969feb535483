// The rules by which events enter an object's lists: insertion without overlap, the place of a
// recorded event, the event under a bar cell, and the events a smaller frame count cuts off.

#include "designer/editors/script/script_events.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ot {
namespace {

using TSpans = std::vector<std::pair<int, int>>;

TChain<TAnimEvent> ListOf(const TSpans& spans) {
    TChain<TAnimEvent> list;
    for (auto [s, e] : spans) {
        auto event = MakeAnimEvent(TAnimEventKind::Translation);
        event->SetFrames(static_cast<std::int16_t>(s), static_cast<std::int16_t>(e));
        list.PushBack(std::move(event));
    }
    return list;
}

TSpans SpansOf(const TChain<TAnimEvent>& list) {
    TSpans out;
    for (const TAnimEvent& e : list) out.emplace_back(e.Start, e.End);
    return out;
}

std::unique_ptr<TAnimEvent> Event(int s, int e, TAnimEventKind kind = TAnimEventKind::Translation) {
    auto event = MakeAnimEvent(kind);
    event->SetFrames(static_cast<std::int16_t>(s), static_cast<std::int16_t>(e));
    return event;
}

TEST(ScriptEvents, InsertionKeepsTheListOrderedAndRefusesOverlaps) {
    struct TCase {
        TSpans Before;
        std::pair<int, int> New;
        bool Fits;
        TSpans After;
    };
    const std::vector<TCase> cases{
        {{}, {3, 6}, true, {{3, 6}}},
        // Touching is allowed on both sides.
        {{{2, 5}}, {5, 8}, true, {{2, 5}, {5, 8}}},
        {{{2, 5}}, {0, 2}, true, {{0, 2}, {2, 5}}},
        {{{2, 5}}, {4, 6}, false, {{2, 5}}},
        {{{2, 5}}, {0, 3}, false, {{2, 5}}},
        {{{2, 5}}, {3, 4}, false, {{2, 5}}},
        {{{2, 5}}, {1, 9}, false, {{2, 5}}},
        // Between two events, after several, and overlapping a later one.
        {{{0, 2}, {6, 9}}, {2, 6}, true, {{0, 2}, {2, 6}, {6, 9}}},
        {{{0, 2}, {3, 4}, {6, 9}}, {9, 12}, true, {{0, 2}, {3, 4}, {6, 9}, {9, 12}}},
        {{{0, 2}, {3, 4}, {6, 9}}, {4, 7}, false, {{0, 2}, {3, 4}, {6, 9}}},
        {{{0, 2}, {3, 4}, {6, 9}}, {8, 10}, false, {{0, 2}, {3, 4}, {6, 9}}},
    };
    for (const TCase& c : cases) {
        auto list = ListOf(c.Before);
        auto event = Event(c.New.first, c.New.second);
        TAnimEvent* raw = event.get();
        TAnimEvent* placed = InsertEvent(list, event);
        const std::string what = std::to_string(c.New.first) + "-" + std::to_string(c.New.second);
        EXPECT_EQ(placed != nullptr, c.Fits) << what;
        EXPECT_EQ(placed ? placed : event.get(), raw) << what << ": the caller keeps a refused event";
        EXPECT_EQ(SpansOf(list), c.After) << what;
        EXPECT_EQ(list.Size(), c.After.size());
    }
}

TEST(ScriptEvents, ARecordedEventReachesBackToThePreviousEnd) {
    struct TCase {
        TSpans Before;
        int Frame;
        bool Occupied;
        TSpans After;
    };
    const std::vector<TCase> cases{
        {{}, 1, false, {{0, 1}}},
        {{{0, 3}, {5, 8}}, 10, false, {{0, 3}, {5, 8}, {8, 10}}},
        {{{0, 3}, {8, 12}}, 6, false, {{0, 3}, {3, 6}, {8, 12}}},
        {{{4, 6}}, 2, false, {{0, 2}, {4, 6}}},
        // Both ends of an event are taken.
        {{{0, 3}}, 3, true, {}},
        {{{1, 4}}, 2, true, {}},
        {{{1, 4}}, 1, true, {}},
    };
    for (const TCase& c : cases) {
        auto list = ListOf(c.Before);
        EXPECT_EQ(FrameOccupied(list, c.Frame), c.Occupied) << c.Frame;
        if (c.Occupied) continue;
        InsertRecorded(list, Event(RecordedStart(list, c.Frame), c.Frame));
        EXPECT_EQ(SpansOf(list), c.After) << c.Frame;
    }
}

TEST(ScriptEvents, BarCellsAndCutOff) {
    auto list = ListOf({{2, 5}, {5, 6}, {9, 14}});
    // A bar cell k spans from the middle of frame k to the middle of frame k + 1.
    EXPECT_EQ(EventAtBarCell(list, 1), nullptr);
    EXPECT_EQ(EventAtBarCell(list, 4), list.First());
    EXPECT_EQ(EventAtBarCell(list, 5), TChain<TAnimEvent>::NextOf(list.First()));
    EXPECT_EQ(EventAtBarCell(list, 6), nullptr);
    EXPECT_EQ(EventAtBarCell(list, 13), list.Last());
    EXPECT_EQ(EventAtBarCell(list, 14), nullptr);

    const TAnimEvent* keep = list.First();
    EXPECT_FALSE(CutEventsAt(list, 10, keep));
    EXPECT_EQ(SpansOf(list), (TSpans{{2, 5}, {5, 6}}));
    // An event that ends on the new count goes too, and the selection with it.
    EXPECT_TRUE(CutEventsAt(list, 6, list.Last()));
    EXPECT_EQ(SpansOf(list), (TSpans{{2, 5}}));

    TAnimEventList animation;
    TAnimEvent* scaling = animation.Append(Event(1, 2, TAnimEventKind::Scaling));
    EXPECT_EQ(ListHolding(animation, *scaling), &animation.Scalings());
    EXPECT_EQ(ListHolding(animation, *keep), nullptr);
}

} // namespace
} // namespace ot
