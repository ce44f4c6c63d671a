import QtQuick 2.15
import QtWebEngine 1.10

// A web view of the scenes on the shared profile, with the rules every web content keeps:
// no file: navigations, no local access to files or remote hosts, no pop-up windows (a pop-up
// opens in the same view when `popupsInView`, else it is dropped), every permission request
// denied, every download cancelled.
WebEngineView {
    id: view

    property bool popupsInView: false

    profile: scene.webProfile
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.javascriptCanOpenWindows: false
    settings.pluginsEnabled: false
    settings.playbackRequiresUserGesture: false
    // No view shows a page's icon; fetching it only met our own pages' content policy, which
    // refused it with a console line.
    settings.autoLoadIconsForPage: false

    onNavigationRequested: {
        if (request.url.toString().toLowerCase().indexOf("file:") === 0)
            request.action = WebEngineNavigationRequest.IgnoreRequest;
    }
    onNewViewRequested: {
        if (popupsInView && /^https?:/i.test(request.requestedUrl.toString()))
            view.url = request.requestedUrl;
    }
    onFeaturePermissionRequested: grantFeaturePermission(securityOrigin, feature, false)
    onAuthenticationDialogRequested: {
        request.accepted = true;
        request.dialogReject();
    }
    onFileDialogRequested: {
        request.accepted = true;
        request.dialogReject();
    }
    onColorDialogRequested: {
        request.accepted = true;
        request.dialogReject();
    }
    onJavaScriptDialogRequested: {
        request.accepted = true;
        request.dialogReject();
    }
    onContextMenuRequested: request.accepted = true

    Connections {
        target: view.profile
        function onDownloadRequested(download) {
            download.cancel();
        }
    }
}
