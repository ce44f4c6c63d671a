// The page side of an animation block's Lottie view. The scene hands the animation over as
// text through the web channel's "animation" object (never as a URL the page would fetch),
// with its settings; the page reports loading, frames and the end of the runs back to it.
(function () {
    "use strict";

    new QWebChannel(qt.webChannelTransport, function (channel) {
        var bridge = channel.objects.animation;
        var player = null;

        function start() {
            var data;
            try {
                data = JSON.parse(bridge.json);
            } catch (error) {
                bridge.failed("The animation is not valid JSON");
                return;
            }
            try {
                player = lottie.loadAnimation({
                    container: document.getElementById("animation"),
                    renderer: "svg",
                    loop: bridge.loops === 0 ? true : bridge.loops - 1 > 0 ? bridge.loops - 1 : false,
                    autoplay: bridge.autoplay,
                    animationData: data,
                    assetsPath: bridge.assetsPath,
                    rendererSettings: { preserveAspectRatio: bridge.aspect }
                });
            } catch (error) {
                bridge.failed("The animation cannot be drawn");
                return;
            }
            if (bridge.frameRate > 0)
                player.setSpeed(bridge.frameRate / (data.fr || bridge.frameRate));
            player.addEventListener("DOMLoaded", function () { bridge.loaded(); });
            player.addEventListener("complete", function () { bridge.completed(); });
        }

        bridge.playRequested.connect(function () { if (player) player.play(); });
        bridge.stopRequested.connect(function () { if (player) player.stop(); });
        start();
    });
}());
