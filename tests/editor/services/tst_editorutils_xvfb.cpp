/*
 * Builds a two-colour scene from inline QML, shows it in a real window and hands it over through
 * the static CEditorUtils::view pointer, then compares the grabbed pixels. The same call is
 * repeated with no view set, which must give a null picture.
 */
#include "CEditorUtils.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

// Grabbing the live view needs a real window system (the offscreen platform hands back no picture).
class TestEditorUtilsGrab : public QObject
{
    Q_OBJECT

private slots:
    void grabViewShowsTheView()
    {
        QQuickView quickView;
        QQmlComponent component(quickView.engine());
        component.setData("import QtQuick 2.0\n"
                          "Rectangle { width: 120; height: 80; color: \"#ff0000\"\n"
                          "  Rectangle { x: 60; width: 60; height: 80; color: \"#0000ff\" } }",
                          QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        quickView.setContent(QUrl(), &component, root.get());
        quickView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quickView));

        CEditorUtils::view = &quickView;
        const QImage picture = CEditorUtils::grabView().toImage();
        // Reset before the comparisons, because a failed QCOMPARE returns at once and would leave
        // the static pointer on a destroyed local view.
        CEditorUtils::view = nullptr;
        QCOMPARE(picture.size(), QSize(120, 80));
        // x 20 lies in the red left half (0..59), x 100 in the blue half (60..119).
        QCOMPARE(picture.pixelColor(20, 40), QColor(255, 0, 0));
        QCOMPARE(picture.pixelColor(100, 40), QColor(0, 0, 255));
        root.release(); // owned by the view from setContent on

        QVERIFY(CEditorUtils::grabView().isNull());
    }
};

QTEST_MAIN(TestEditorUtilsGrab)

#include "tst_editorutils_xvfb.moc"
