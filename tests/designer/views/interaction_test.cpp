// The mouse tools' base: which events a tool that overrides nothing leaves to its window, its
// end command, and the clip of its drawing.

#include "tests/designer/views/views_support.h"

namespace ot::test {
namespace {

// Overrides nothing but the drawing, which fills the whole surface inverted.
class TPlainTool : public TInteraction {
public:
    using TInteraction::TInteraction;
    void Draw(TSurface& s) override { s.InvertRect({0, 0, s.Width(), s.Height()}); }
};

// Notes its commands.
class TCommandTool : public TInteraction {
public:
    using TInteraction::TInteraction;
    void Command(TCommandId id) override { Commands.push_back(id.Value); }
    std::vector<int> Commands;
};

TEST_F(ViewsTest, ABaseToolLeavesEveryEventButTheLeftPressToItsWindow) {
    TPlainTool tool(*W);
    TMouseEvent e;
    EXPECT_FALSE(tool.IsActive());
    EXPECT_EQ(tool.GetPalette(), nullptr);
    tool.LButtonDown(e);
    EXPECT_FALSE(tool.PassesEvent()) << "the left press keeps the flag as it was";
    for (auto event : {&TInteraction::RButtonDown, &TInteraction::MouseMove, &TInteraction::LButtonUp,
                       &TInteraction::Activate}) {
        TPlainTool t(*W);
        (t.*event)(e);
        EXPECT_TRUE(t.PassesEvent());
        t.LButtonDown(e);
        EXPECT_TRUE(t.PassesEvent());
    }
    // End is the palette's end command; a tool that ignores it stays as it is.
    TCommandTool c(*W);
    c.End();
    EXPECT_EQ(c.Commands, (std::vector<int>{166}));
    tool.End();
    EXPECT_FALSE(tool.IsActive());

    // Drawing through PaintRegion stays inside the rectangle.
    TImage picture(20, 20);
    {
        TImagePainter painter(picture);
        tool.PaintRegion(painter.Surface(), {5, 5, 10, 10});
    }
    EXPECT_EQ(picture.Pixel(5, 5), 0x000000u);
    EXPECT_EQ(picture.Pixel(9, 9), 0x000000u);
    EXPECT_EQ(picture.Pixel(10, 10), 0xFFFFFFu);
    EXPECT_EQ(picture.Pixel(4, 5), 0xFFFFFFu);
}

} // namespace
} // namespace ot::test
