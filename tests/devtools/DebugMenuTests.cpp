#include "support/devtools/DebugMenuTest.h"

namespace Quor::Tumbo::Testing {
namespace {

class DebugMenu : public DebugMenuTest {};

TEST_F(DebugMenu, OpensFromItsButtonAndClosesWhole) {
    OpenMenu();
    Step();
    Screenshot("debug-menu");
    Tap("debug_menu_close_button");
    Step();
    EXPECT_FALSE(Manager().IsDialogOpen());
}

} // namespace
} // namespace Quor::Tumbo::Testing
