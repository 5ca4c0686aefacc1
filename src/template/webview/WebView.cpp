/*
 * Opens a page through a plug-in and turns the plug-in's answers into events on the view.
 * OpenWebView creates the view and hands it to Show; answers given through Post wait in a queue
 * that Deliver empties into Dispatch. Closing raises the event and destroys the scene object.
 */
#include "template/webview/WebView.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "platform/device/Opener.h"

#include <memory>

VANTREL_REGISTER(Template::WebView)

namespace Template {

void OpenerWebViewPlugin::Show(WebView& view, const WebViewRequest& request) {
    // Close acts on this reference, so with several pages open it reaches only the one shown last.
    current = Engine::Ref(&view);
    auto* opener = Engine::Application::Current().GetServices().Find<Platform::IOpener>();
    if (opener && opener->Open(request.url) == Platform::OpenResult::Opened) {
        // Both answers are queued in this order, so HasOpened is raised a frame before HasClosed.
        // A refused link gets only the close, with an empty text.
        view.Post(WebView::Message::Open, request.url);
        view.Post(WebView::Message::Close, request.url);
    } else {
        view.Post(WebView::Message::Close, "");
    }
}

void OpenerWebViewPlugin::Close() {
    if (WebView* view = current.Get(); view && !view->IsClosed())
        view->Post(WebView::Message::Close, "");
}

IWebViewPlugin& WebView::Plugin() {
    Engine::Services& services = Engine::Application::Current().GetServices();
    if (IWebViewPlugin* installed = services.Find<IWebViewPlugin>())
        return *installed;
    // The fallback is registered as a service so that later calls find the same instance, whose
    // reference to the shown view Close relies on.
    auto made = std::make_shared<OpenerWebViewPlugin>();
    services.Set<IWebViewPlugin>(made);
    return *made;
}

WebView& WebView::OpenWebView(const std::string& url, const std::string& title, const std::string& closeText,
                              bool displayTitleBar, bool, int orientation, bool interceptMailTo,
                              const std::string& deepLinkScheme) {
    WebView& view = Engine::SceneObject::Create(ObjectName).AddComponent<WebView>();
    Plugin().Show(view, {url, title, closeText, displayTitleBar ? "default" : "notitle", orientation,
                         interceptMailTo, deepLinkScheme});
    return view;
}

void WebView::Close() { Plugin().Close(); }

void WebView::OnClose(const std::string& text) {
    if (closed)
        return;
    // Set before the event, so a handler that closes the view again returns early instead of
    // raising HasClosed twice.
    closed = true;
    HasClosed.Invoke(text);
    Engine::Application::Current().Destroy(GetSceneObject());
}

void WebView::Post(Message message, std::string text) {
    inbox.emplace_back(message, std::move(text));
    // One routine serves the whole queue; a second one would deliver two messages in a frame.
    if (!delivering) {
        delivering = true;
        StartRoutine(Deliver());
    }
}

Engine::Routine WebView::Deliver() {
    while (!inbox.empty()) {
        // Waiting before the first message gives the caller of OpenWebView time to attach its
        // handlers.
        co_await Engine::NextFrame();
        auto [message, text] = std::move(inbox.front());
        // The message leaves the queue before its handlers run; anything they post is appended and
        // picked up by this same loop.
        inbox.pop_front();
        Dispatch(message, text);
    }
    delivering = false;
}

void WebView::Dispatch(Message message, const std::string& text) {
    if (closed)
        return;
    switch (message) {
    case Message::Open:
        OnOpen(text);
        break;
    case Message::Close:
        OnClose(text);
        break;
    case Message::Store:
        OnStore(text);
        break;
    case Message::MailTo:
        OnMailTo(text);
        break;
    }
}

} // namespace Template
