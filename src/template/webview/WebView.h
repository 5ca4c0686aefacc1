#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <string>

namespace Template {

class WebView;

/// What the page view is asked to show.
struct WebViewRequest {
    std::string url;
    std::string title;
    std::string closeText;
    std::string titleBarMode; // "default" with a title bar, else "notitle"
    int orientation = -1;
    bool interceptMailTo = false;
    std::string deepLinkScheme;
};

/// The page view of the device: shows a page for a `WebView` and answers through its `OnOpen`,
/// `OnClose`, `OnStore` and `OnMailTo`, each on a later frame.
class IWebViewPlugin {
public:
    virtual ~IWebViewPlugin() = default;
    virtual void Show(WebView& view, const WebViewRequest& request) = 0;
    virtual void Close() = 0;
};

/// The desktop's page view: the page opens in the desktop's browser through the opener, which never
/// runs a shell. The game cannot see that window, so the view reports its close once the page has
/// been handed over, or at once when the link was refused.
class OpenerWebViewPlugin final : public IWebViewPlugin {
public:
    void Show(WebView& view, const WebViewRequest& request) override;
    void Close() override;

private:
    Engine::Ref<WebView> current;
};

/// A web page shown over the game, and what happened in it. One scene object "WebView" per opened
/// page; it destroys itself when the view reports its close.
class WebView : public Engine::Component {
    VANTREL_TYPE(WebView, Engine::Component)
public:
    static constexpr const char* ObjectName = "WebView";

    /// `allowScroll` is not passed on: the view always scrolls. The plug-in is the installed
    /// `IWebViewPlugin`, else the desktop's.
    static WebView& OpenWebView(const std::string& url, const std::string& title,
                                const std::string& closeText, bool displayTitleBar, bool allowScroll,
                                int orientation, bool interceptMailTo, const std::string& deepLinkScheme);
    static void Close();

    Engine::Event<const std::string&> HasOpened;
    Engine::Event<const std::string&> HasClosed;
    Engine::Event<const std::string&> StoreHasOpened;
    Engine::Event<const std::string&> MailToHasOpened;

    // The plug-in's answers.
    void OnOpen(const std::string& text) { HasOpened.Invoke(text); }
    void OnStore(const std::string& text) { StoreHasOpened.Invoke(text); }
    void OnMailTo(const std::string& text) { MailToHasOpened.Invoke(text); }
    /// Raises `HasClosed`, then destroys the view's object; later answers are ignored.
    void OnClose(const std::string& text);

    enum class Message { Open, Close, Store, MailTo };
    /// Delivers an answer on a later frame, one per frame in order, whatever the time scale.
    void Post(Message message, std::string text);
    [[nodiscard]] bool IsClosed() const { return closed; }

private:
    static IWebViewPlugin& Plugin();
    Engine::Routine Deliver();
    void Dispatch(Message message, const std::string& text);

    std::deque<std::pair<Message, std::string>> inbox;
    bool delivering = false;
    bool closed = false;
};

} // namespace Template
