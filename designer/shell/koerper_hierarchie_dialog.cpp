/*
 * Shows the scene's objects by depth in three lists and relinks their hierarchy nodes. A choice in
 * a list goes through IDLevel1, which notes the level and its object in CurrentLevel and Chosen
 * and refills the deeper lists and the free list from them. The three buttons change the scene
 * from that state and then refill the lists. Lists hold names alone, so an object is looked up
 * again by name when it is needed. The handlers do nothing until SetupWindow has finished.
 */
#include "designer/shell/koerper_hierarchie_dialog.h"

#include "core/scene/szene.h"
#include "resources/scenova/scenova_dialogs.h"

#include <algorithm>

namespace ot {
namespace {

// The three level lists take the ids 101 to 103, directly before the free list, so LevelList can
// count on from the first: level 2 gives 103.
constexpr int FirstLevelList = 101, FreeList = 104;
constexpr int BackButton = 105, ForwardButton = 106;
constexpr int InsertButton = 107, LevelUpButton = 108, UnhookButton = 109;
constexpr int FirstCaption = 131;

int LevelList(int level) { return FirstLevelList + level; }

// Folds A to Z only; any other byte, such as those of an umlaut, passes unchanged and so still
// tells upper from lower case.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The lists sort as the user reads them: letter case does not count, then the exact text.
bool ListOrder(const std::string& a, const std::string& b) {
    auto lower = [](const std::string& s) {
        std::string out = s;
        std::transform(out.begin(), out.end(), out.begin(), Lower);
        return out;
    };
    auto la = lower(a), lb = lower(b);
    // "Box" and "box" are equal once folded, and the exact comparison then puts "Box" first;
    // without it std::sort could leave the two in either order.
    return la != lb ? la < lb : a < b;
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

} // namespace

TKoerperHierarchieDialog::TKoerperHierarchieDialog(TWindow* parent, TSzene& scene)
    : TDialog(parent, scenova::KoerperHierarchieDialogDef()), Scene(scene) {
    for (int level = 0; level < Levels; ++level)
        OnCommand(TCommandId{LevelList(level)}, [this, level] { IDLevel1(level); });
    On(TCommandId{FreeList}, &TKoerperHierarchieDialog::IDFreeList);
    On(TCommandId{InsertButton}, &TKoerperHierarchieDialog::IDInsert);
    On(TCommandId{LevelUpButton}, &TKoerperHierarchieDialog::IDLevelUp);
    On(TCommandId{UnhookButton}, &TKoerperHierarchieDialog::IDUnhook);
}

// A root gives 1 and its child 2, so the list of level n shows objects of depth n + 1.
int TKoerperHierarchieDialog::HierarchyDepth(const TKoerper& object) {
    int depth = 1;
    for (const THierarchyNode* p = object.Hierarchy.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

bool TKoerperHierarchieDialog::IsSelfOrAncestor(const TKoerper& a, const TKoerper& b) {
    return &a == &b || b.Hierarchy.IsAncestorOf(&a.Hierarchy);
}

void TKoerperHierarchieDialog::SetupWindow() {
    CurrentLevel = 0;
    for (int level = 0; level < Levels; ++level) FillLevel(level);
    ClearList(FreeList);
    EnableControl(InsertButton, false);
    // The arrows have no task in this dialog; grey, they do not promise one.
    EnableControl(BackButton, false);
    EnableControl(ForwardButton, false);
    // Set last, so that a notification arriving while the lists are being filled is dropped by the
    // handlers.
    SetUp = true;
}

// No selection or an index past the end gives an empty text, which Named in turn answers with
// null.
std::string TKoerperHierarchieDialog::SelectedText(int listId) const {
    int index = SelectedIndex(listId);
    auto items = ListItems(listId);
    return index >= 0 && index < static_cast<int>(items.size()) ? items[std::size_t(index)] : std::string();
}

TKoerper* TKoerperHierarchieDialog::Named(const std::string& name) const {
    return name.empty() ? nullptr : Scene.FindObject(name);
}

void TKoerperHierarchieDialog::ShowNames(int listId, std::vector<std::string> names) {
    std::sort(names.begin(), names.end(), ListOrder);
    ClearList(listId);
    for (const auto& name : names) AddListItem(listId, name);
}

void TKoerperHierarchieDialog::Deselect(int level) {
    Chosen[std::size_t(level)] = nullptr;
    SelectIndex(LevelList(level), -1);
}

// Level 0 lists the roots, a deeper level the children of the object chosen one level above, and
// nothing if none is chosen there. Chosen itself is only read here.
void TKoerperHierarchieDialog::FillLevel(int level) {
    const int list = LevelList(level);
    // Read before ShowNames clears the list and the selection with it.
    const std::string remembered = SelectedText(list);
    std::vector<std::string> names;
    TKoerper* parent = level > 0 ? Chosen[std::size_t(level - 1)] : nullptr;
    if (level == 0 || parent)
        for (TKoerper* object : Scene.Objects()) {
            if (HierarchyDepth(*object) != level + 1) continue;
            if (level > 0 && object->Hierarchy.Parent() != &parent->Hierarchy) continue;
            names.push_back(object->Name);
        }
    ShowNames(list, std::move(names));
    if (remembered.empty()) return;
    auto items = ListItems(list);
    // The first entry beginning with the old text is selected: "Rad" comes ahead of "Rad 2"
    // because it sorts first, and "Rad 2" is taken once "Rad" has left the list.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (StartsWithIgnoringCase(items[i], remembered)) {
            SelectIndex(list, static_cast<int>(i));
            return;
        }
}

// Offers the roots that may go below the chosen object. The object itself and its own root are
// left out, since hanging either there would close the hierarchy into a ring.
void TKoerperHierarchieDialog::FillFreeList(int level) {
    ClearList(FreeList);
    EnableControl(InsertButton, false);
    if (level < 0 || level >= Levels) return;
    TKoerper* chosen = Named(SelectedText(LevelList(level)));
    if (!chosen) return;
    std::vector<std::string> names;
    for (TKoerper* object : Scene.Objects())
        if (!object->Hierarchy.Parent() && !IsSelfOrAncestor(*chosen, *object)) names.push_back(object->Name);
    ShowNames(FreeList, std::move(names));
    if (!ListItems(FreeList).empty()) SelectIndex(FreeList, 0);
}

void TKoerperHierarchieDialog::IDLevel1(int level) {
    if (!SetUp) return;
    CurrentLevel = level;
    const std::string text = SelectedText(LevelList(level));
    // Must be set before the loop below, as FillLevel(level + 1) reads it. In that loop Deselect
    // clears each deeper choice before the next list is filled: after a choice in level 0, level 1
    // shows the children and level 2 ends up empty.
    Chosen[std::size_t(level)] = Named(text);
    // The caption over the next list names the object whose children it shows.
    if (level + 1 < Levels) SetText(FirstCaption + level + 1, text.empty() ? " " : text);
    if (level == 0) SetText(FirstCaption + 2, " ");
    FillFreeList(level);
    for (int deeper = level + 1; deeper < Levels; ++deeper) {
        FillLevel(deeper);
        Deselect(deeper);
    }
    EnableControl(InsertButton, false);
    EnableControl(LevelUpButton, level > 0);
    EnableControl(UnhookButton, level > 0);
}

void TKoerperHierarchieDialog::IDFreeList() {
    if (!SetUp) return;
    EnableControl(InsertButton, SelectedIndex(FreeList) >= 0);
}

// Chosen stays as it was, so the refilled lists show the new child under its parent. A child added
// to an object of level 2 has depth 4 and appears in no list.
void TKoerperHierarchieDialog::IDInsert() {
    if (!SetUp || CurrentLevel < 0) return;
    TKoerper* parent = Named(SelectedText(LevelList(CurrentLevel)));
    TKoerper* child = Named(SelectedText(FreeList));
    if (!parent || !child) return;
    parent->Hierarchy.AddChild(&child->Hierarchy);
    for (int level = 0; level < Levels; ++level) FillLevel(level);
    FillFreeList(CurrentLevel);
}

void TKoerperHierarchieDialog::IDLevelUp() {
    const int level = CurrentLevel;
    if (!SetUp || level <= 0) return;
    TKoerper* object = Chosen[std::size_t(level)];
    TKoerper* above = Chosen[std::size_t(level - 1)];
    if (!object || !above) return;
    // The object goes to its grandparent: from level 2 to the root above, while from level 1 there
    // is no grandparent and it becomes a root. AddChild is relied on to take a node that still has
    // a parent.
    if (THierarchyNode* newParent = above->Hierarchy.Parent())
        newParent->AddChild(&object->Hierarchy);
    else
        object->Hierarchy.Detach();
    // Has to run before the level lists are refilled, because it reads this level's selection.
    FillFreeList(level);
    for (int i = level - 1; i < Levels; ++i) {
        FillLevel(i);
        if (i >= level) Deselect(i);
    }
    CurrentLevel = level - 1;
}

void TKoerperHierarchieDialog::IDUnhook() {
    const int level = CurrentLevel;
    if (!SetUp || level <= 0) return;
    TKoerper* object = Chosen[std::size_t(level)];
    if (!object || !Chosen[std::size_t(level - 1)]) return;
    object->Hierarchy.Detach();
    FillFreeList(level);
    // The object now belongs in the first list, whatever level it came from, so filling starts at
    // 0.
    for (int i = 0; i < Levels; ++i) {
        FillLevel(i);
        if (i >= level) Deselect(i);
    }
    CurrentLevel = level - 1;
}

} // namespace ot
