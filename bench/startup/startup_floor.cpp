// The start-up benchmark's floor: the least a Qt Quick editor window can be. A main window holding
// a Qt Quick view with one rectangle, shown maximised as the editor is. It writes one line to
// stderr when its view has drawn its first frame, then waits to be stopped.
#include <QApplication>
#include <QMainWindow>
#include <QQuickView>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QMainWindow window;
    auto* view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setColor(QColor(QStringLiteral("#444")));
    view->setSource(QUrl(QStringLiteral("qrc:/floor.qml")));
    window.setCentralWidget(QWidget::createWindowContainer(view, &window));
    QObject::connect(view, &QQuickWindow::frameSwapped, view, [view] {
        std::fputs("Floor first frame\n", stderr);
        std::fflush(stderr);
        QObject::disconnect(view, &QQuickWindow::frameSwapped, nullptr, nullptr);
    });
    window.showMaximized();
    return application.exec();
}
