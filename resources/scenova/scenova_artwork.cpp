/*
 * Maps the numbers of the button pictures to artwork names, defines the about box and registers
 * the artwork the program draws on. One sorted compile-time table feeds both the lookup by number
 * and the list of known numbers, so the two can't drift apart. The lookup doesn't test whether
 * artwork of that name has been registered.
 */
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_resources.h"
#include "resources/views/views_resources.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ot {
// Declared in ot, not in ot::scenova: inside the inner namespace it would name a different
// function, and the link would fail.
void Register_ot_res_scenova_Artwork();
}

namespace ot::scenova {
namespace {

// Must stay sorted by number, since PictureName searches it by halving. The size has to be exact
// too: too many entries don't compile, but too few leave pairs with number 0 at the end, which
// breaks the order.
constexpr std::array<std::pair<int, std::string_view>, 64> Pictures{{
    {129, "KNOPF_POLYGONZUG"},
    {140, "KNOPF_SCHAERFE_AN"},
    {142, "KNOPF_SCHAERFE_AUS"},
    {163, "KNOPF_FERTIG"},
    {200, "KNOPF_PARAMETER"},
    {201, "KNOPF_BEENDEN"},
    {202, "KNOPF_OEFFNEN"},
    {203, "KNOPF_VIERECKE"},
    {204, "KNOPF_AUSSCHNEIDEN"},
    {205, "KNOPF_KOPIEREN"},
    {206, "KNOPF_EINFUEGEN"},
    {207, "KNOPF_NEU"},
    {208, "KNOPF_EDITIEREN"},
    {209, "KNOPF_LOESCHEN"},
    {210, "KNOPF_VERSCHIEBEN"},
    {211, "KNOPF_ROTIEREN"},
    {212, "KNOPF_SKALIEREN"},
    {213, "KNOPF_ANSICHT_XY"},
    {214, "KNOPF_ANSICHT_YZ"},
    {215, "KNOPF_ANSICHT_XZ"},
    {216, "KNOPF_VERGROESSERN"},
    {217, "KNOPF_NORMALGROESSE"},
    {218, "KNOPF_VERKLEINERN"},
    {219, "KNOPF_DREI_D"},
    {220, "KNOPF_MARK_KLICK"},
    {221, "KNOPF_MARK_RAHMEN"},
    {222, "KNOPF_MARK_VERBUNDEN"},
    {223, "KNOPF_PUNKTE_VERBINDEN"},
    {224, "KNOPF_DREIECKE_AUFLOESEN"},
    {225, "KNOPF_ZEIGER"},
    {227, "KNOPF_ZWEI_D"},
    {230, "KNOPF_BEZIER"},
    {233, "KNOPF_MARKIERUNG_WEG"},
    {234, "KNOPF_GLAETTEN"},
    {235, "KNOPF_ENTGLAETTEN"},
    {236, "KNOPF_FLAECHE"},
    {237, "KNOPF_KAMERA_STANDORT"},
    {240, "KNOPF_SPOT"},
    {241, "KNOPF_PUNKTLICHT"},
    {242, "KNOPF_REICHWEITE_AN"},
    {243, "KNOPF_REICHWEITE_AUS"},
    {244, "KNOPF_KAMERA_HOCH"},
    {245, "KNOPF_KAMERA_RUNTER"},
    {246, "KNOPF_KAMERA_LINKS"},
    {247, "KNOPF_KAMERA_RECHTS"},
    {249, "KNOPF_KAMERA_VOR"},
    {250, "KNOPF_KAMERA_ZURUECK"},
    {251, "KNOPF_BLICKRICHTUNG"},
    {252, "KNOPF_TRENNER"},
    {253, "KNOPF_NEUE_PUNKTE"},
    {254, "KNOPF_DREIECK_ZIEHEN"},
    {255, "KNOPF_N_ECKE"},
    {256, "KNOPF_MARKIERUNGSRAHMEN"},
    {261, "KNOPF_AUSSCHNITT"},
    {262, "KNOPF_PAPIERKORB"},
    {263, "KNOPF_GRUPPENMARKE"},
    {264, "KNOPF_ROLLEN_LINKS"},
    {265, "KNOPF_ROLLEN_RECHTS"},
    {280, "KNOPF_PUNKTE_LOESCHEN"},
    {281, "KNOPF_NETZ_LOESCHEN"},
    {282, "KNOPF_SKALIEREN_2D"},
    {283, "KNOPF_SKALIEREN_3D"},
    {299, "KNOPF_NEUE_ELEMENTE"},
    {300, "KNOPF_MATERIALEDITOR"},
}};

// A span of ints needs the numbers side by side in memory, which the pairs don't offer, so they
// are copied out at compile time in the same order.
constexpr std::array<int, Pictures.size()> Numbers = [] {
    std::array<int, Pictures.size()> n{};
    for (std::size_t i = 0; i < Pictures.size(); ++i) n[i] = Pictures[i].first;
    return n;
}();

} // namespace

// An unknown number yields an empty view. The returned names point to string literals and stay
// valid for the whole run.
std::string_view PictureName(int number) {
    auto it = std::lower_bound(Pictures.begin(), Pictures.end(), number,
                               [](const auto& p, int n) { return p.first < n; });
    // lower_bound stops at the first number not below the one sought, so a hit has to be
    // confirmed: 226 stops at 227 and is refused, and 301 reaches the end, which must be tested
    // before it is dereferenced.
    return it != Pictures.end() && it->first == number ? it->second : std::string_view{};
}

// The view refers to a constant array with static lifetime, so callers may keep it.
std::span<const int> PictureNumbers() { return Numbers; }

const TDialogDef& AboutDialogDef() {
    static const TDialogDef def{
        "ABOUT", "Über Scenova",
        Column({
            Row({ot::Picture(-1, std::string(ProgramIcon)),
                 Column({Label(-1, "Scenova 2.03 vom 12.9.1994"),
                         Label(-1, "Der Szenendesigner von Orvalis Tavo"),
                         Label(-1, "Körper, Licht und Kamera entwerfen, animieren und raytracen")})}),
            HLine(),
            Row({Stretch(), PushButton(IdOk, "&Ok"), Stretch()}),
        })};
    return def;
}

// Registers the shared sets along with this program's own. Nothing here remembers an earlier call,
// so a second one runs all three registrations again.
void RegisterArtwork() {
    RegisterCommonArtwork();
    RegisterViewsArtwork();
    Register_ot_res_scenova_Artwork();
}

} // namespace ot::scenova
