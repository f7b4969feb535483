#pragma once
// TKoerperHierarchieDialog: the top three levels of the scene's object hierarchy in three lists.
// An object of a list can be given a top-level object as its last child ("Einfügen"), be moved
// one level up ("Zurückstufen") or become a top-level object itself ("Aushängen"). Every change
// acts on the scene at once; the dialog has OK alone.
//
// Use: TKoerperHierarchieDialog(parent, scene).Execute(); the result tells nothing.

#include "platform/gui/dialog.h"

#include <array>
#include <string>
#include <vector>

namespace ot {

class TKoerper;
class TSzene;

class TKoerperHierarchieDialog : public TDialog {
public:
    static constexpr int Levels = 3;

    TKoerperHierarchieDialog(TWindow* parent, TSzene& scene);
    void SetupWindow() override;

    // The number of objects from the object up to its root, itself included.
    static int HierarchyDepth(const TKoerper& object);
    // Whether b is a or one of a's ancestors.
    static bool IsSelfOrAncestor(const TKoerper& a, const TKoerper& b);

private:
    void FillLevel(int level);
    void FillFreeList(int level);
    void ShowNames(int listId, std::vector<std::string> names);
    std::string SelectedText(int listId) const;
    TKoerper* Named(const std::string& name) const;
    void Deselect(int level);

    // IDLevel1 and its twins IDLevel2 and IDLevel3 in one: any notification of the level's list.
    void IDLevel1(int level);
    void IDFreeList();
    void IDInsert();
    void IDLevelUp();
    void IDUnhook();

    TSzene& Scene;
    bool SetUp = false;
    int CurrentLevel = -1;
    // The object each level list stands for: the one whose children the next list shows.
    std::array<TKoerper*, Levels> Chosen{};
};

} // namespace ot
