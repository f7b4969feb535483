/*
 * Implements the owning body list and the program's one clipboard, which is created on the first
 * call of BodyClipboard.
 */
#include "designer/shell/koerper_liste.h"

namespace ot {

void TKoerperListe::Append(std::unique_ptr<TKoerper> body) {
    if (!body) return;
    Bodies.push_back(std::move(body));
    ++Appended;
}

void TKoerperListe::DeleteAll() {
    Bodies.clear();
    Appended = 0;
}

TKoerperListe& BodyClipboard() {
    static TKoerperListe clipboard;
    return clipboard;
}

} // namespace ot
