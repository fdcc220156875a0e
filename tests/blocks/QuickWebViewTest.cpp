// The system's web engine behind the block page, where the app runs without a display.

#include "blocks/webview/QuickWebView.h"
#include "support/platform/PlatformTest.h"

namespace Quor::Tumbo::Testing {
namespace {

class QuickWebViewTest : public PlatformTest {};

TEST_F(QuickWebViewTest, WithoutADisplayItLoadsNoEngineAndSaysWhy) {
    auto* view = Open<QuickWebView>(TemplateFrom("import Tumbo.Blocks; QuickWebView { width: 100; height: 100 }"));
    view->EvaluateJS("window.answer('hi');");
    view->LoadUrl("file:///nowhere/index.html");
    Step();
    EXPECT_EQ(log.Count("QuickWebView.CreateView"), 1);
    EXPECT_TRUE(view->childItems().isEmpty());
}

} // namespace
} // namespace Quor::Tumbo::Testing
