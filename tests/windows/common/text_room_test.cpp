// The room a drawn text has beside the controls of a window, measured one
// way: from where the text starts to two pixels before what follows it, in
// the window's coordinates, also for a control inside a group box.
#include "support/tool_fixture.h"

#include "render/surface.h"
#include "windows/common/tool_window.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

// A field of the window at x 20 to 80, and one at x 130 inside a group box
// that starts at x 100.
class RoomWindow : public ToolWindow {
public:
    RoomWindow()
    {
        resize(400, 200);
        auto *group = new QGroupBox(this);
        group->setGeometry(100, 50, 200, 100);
        field = new QLineEdit(this);
        field->setGeometry(20, 10, 60, 22);
        inGroup = new QLineEdit(group);
        inGroup->setGeometry(30, 20, 80, 22);
    }

    using ToolWindow::fittedSize;
    using ToolWindow::TextRoom;

    QLineEdit *field;
    QLineEdit *inGroup;
};

using TextRoomBesideControls = ToolFixture;

} // namespace

TEST_F(TextRoomBesideControls, ReachesTwoPixelsShortOfWhatFollows)
{
    RoomWindow window;
    struct Row {
        const char *what;
        RoomWindow::TextRoom room;
        double width;
    };
    const Row rows[] = {
        {"up to a place", {{"a"}, 15, 84}, 67},
        {"up to a field of the window", {{"a"}, 10, window.field}, 8},
        {"up to a field in a group box", {{"a"}, 70, window.inGroup}, 58},
        {"between two fields", {{"a"}, window.field, window.inGroup}, 46},
    };
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(row.room.width, row.width) << row.what;
}

TEST_F(TextRoomBesideControls, TheFittedSizeKeepsEachTextInsideItsRoom)
{
    RoomWindow window;
    // The recording surface's characters are 0.6 of the size wide: ten of
    // them take 6 x size, within 60 pixels from size 10 down.
    RecordingSurface g;
    const int size = window.fittedSize(g, {{{"abc", "abcdefghij"}, 68, window.inGroup}});
    EXPECT_EQ(size, 10);
    EXPECT_EQ(g.fontSize, 10);
}
