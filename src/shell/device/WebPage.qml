import QtQuick
import QtWebEngine
import Morvint.Shell

// The page of the in-app browser. All it can do to the app is `appBridge.postMessage(text)`, which travels as a console
// line under a prefix that only the top frame's bridge knows.
WebEngineView {
    id: root

    required property WebBrowser logic
    readonly property string prefix: "bridge" + Math.random() + ":"

    function reportNavigation() {
        logic.Navigated(url, canGoBack);
    }

    objectName: "WebPage"
    zoomFactor: 2 // a page is laid out as on a phone 360 points wide
    onLoadingChanged: zoomFactor = 2
    onUrlChanged: reportNavigation()
    onCanGoBackChanged: reportNavigation()
    onContextMenuRequested: request => request.accepted = true
    onNewWindowRequested: request => {
        if (logic.MayNavigateTo(request.requestedUrl))
            url = request.requestedUrl;
    }
    onNavigationRequested: request => {
        if (request.isMainFrame && !logic.MayNavigateTo(request.url))
            request.reject();
    }
    onJavaScriptConsoleMessage: (level, message) => {
        if (message.startsWith(prefix))
            logic.PostMessage(message.slice(prefix.length));
    }

    Component.onCompleted: {
        userScripts.collection = [{
            injectionPoint: WebEngineScript.DocumentCreation,
            worldId: WebEngineScript.MainWorld,
            sourceCode: `{
                const send = console.debug;
                window.appBridge = Object.freeze({postMessage: text => send("${prefix}" + text)});
            }`
        }];
        url = logic.url;
    }

    Connections {
        target: root.logic
        function onBackRequested() { root.goBack(); }
    }
}
