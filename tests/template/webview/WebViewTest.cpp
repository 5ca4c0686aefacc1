/*
 * Checks that a web view passes its link to the platform opener and reports opening and closing as
 * events on later frames. The fixture installs a recording opener, so tests can read the calls and
 * their results, and gathers the events as text in the order they arrive.
 */
#include "template/webview/WebView.h"

#include "engine/object/SceneObject.h"
#include "platform/device/Opener.h"
#include "template/TemplateTest.h"

#include <algorithm>

namespace {

using Template::WebView;

class WebViewTest : public TemplateTest::Installation {
protected:
    WebViewTest() { app->GetServices().Set<Platform::IOpener>(opener); }

    // Can be called after the view is opened without missing anything, because events are raised
    // only once frames run.
    void Watch(WebView& view) {
        view.HasOpened.Subscribe([this](const std::string& url) { events.push_back("open " + url); });
        view.HasClosed.Subscribe([this](const std::string&) { events.push_back("close"); });
    }

    std::shared_ptr<Platform::RecordingOpener> opener = std::make_shared<Platform::RecordingOpener>();
    std::vector<std::string> events;
};

TEST_F(WebViewTest, APageOpensThroughTheOpenerAndTheViewReportsItsCloseOnLaterFrames) {
    WebView& view =
        WebView::OpenWebView("https://example.org/support", "Support", "Close", true, true, -1, true, "");
    Watch(view);
    // The view is destroyed during the frames below, so its end is checked through this reference,
    // which then reads as null.
    const Engine::Ref<Engine::SceneObject> object(&view.GetSceneObject());
    EXPECT_EQ(object->Name(), "WebView");
    ASSERT_EQ(opener->Calls().size(), 1u);
    EXPECT_EQ(opener->Calls()[0].link, "https://example.org/support");
    EXPECT_TRUE(events.empty()); // never inside the call
    Frames(4);
    EXPECT_EQ(events, (std::vector<std::string>{"open https://example.org/support", "close"}));
    EXPECT_EQ(object.Get(), nullptr); // the view destroyed itself
}

TEST_F(WebViewTest, ARefusedLinkStillEndsInAClose) {
    WebView& view = WebView::OpenWebView("file:///etc/passwd", "", "Close", false, true, -1, false, "scheme");
    Watch(view);
    Frames(3);
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    // The refused link still counts as a call, but no open event comes before the close.
    EXPECT_EQ(opener->Calls()[0].result, Platform::OpenResult::Refused);
}

TEST_F(WebViewTest, ClosingTheViewReportsOneClose) {
    WebView& view = WebView::OpenWebView("https://example.org/survey", "", "", false, true, -1, false, "");
    Watch(view);
    WebView::Close();
    // Enough frames for the view to have closed by itself as well, so a second report would show
    // up in the count.
    Frames(5);
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
}

} // namespace
