#pragma once
// TKoerperListe: the body clipboard's list. It owns the bodies in it, independent copies that
// refer to no scene and no window; the program's one clipboard lives as long as the program.

#include "core/mesh/koerper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ot {

class TKoerperListe {
public:
    TKoerperListe() = default;
    TKoerperListe(const TKoerperListe&) = delete;
    TKoerperListe& operator=(const TKoerperListe&) = delete;
    ~TKoerperListe() { DeleteAll(); }

    void Append(std::unique_ptr<TKoerper> body);
    // Deletes every body, once each; the list is empty afterwards.
    void DeleteAll();
    void Clear() { DeleteAll(); }

    bool Empty() const { return Bodies.empty(); }
    // Bodies appended since the last DeleteAll; never counted down otherwise.
    std::uint32_t Count() const { return Appended; }
    TKoerper* Head() const { return Bodies.empty() ? nullptr : Bodies.front().get(); }
    TKoerper* Tail() const { return Bodies.empty() ? nullptr : Bodies.back().get(); }
    // The n-th body, 1-based; null for 0 and beyond the last.
    TKoerper* ItemAt(std::uint32_t n) const {
        return n >= 1 && n <= Bodies.size() ? Bodies[n - 1].get() : nullptr;
    }
    const std::vector<std::unique_ptr<TKoerper>>& Items() const { return Bodies; }

private:
    std::vector<std::unique_ptr<TKoerper>> Bodies;
    std::uint32_t Appended = 0;
};

// The program's body clipboard; emptied when the program ends.
TKoerperListe& BodyClipboard();

} // namespace ot
