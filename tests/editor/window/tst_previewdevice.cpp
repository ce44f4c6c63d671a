#include "CPreviewDevice.h"

#include <QtTest>

class TestPreviewDevice : public QObject
{
    Q_OBJECT

private slots:
    void emulatedFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("device");
        QTest::newRow("a menu entry names its device") << "Phone (360 x 640 dp)" << "Phone";
        QTest::newRow("a bare name") << "Phone" << "Phone";
        QTest::newRow("a line without its system field") << "Short" << QString();
        QTest::newRow("a group line") << "Android" << QString();
        QTest::newRow("an unknown name") << "Pad (768 x 1024 dp)" << QString();
        QTest::newRow("the empty text") << QString() << QString();
    }

    void emulatedFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, device);
        CPreviewDevice preview;
        preview.setList({{QStringLiteral("Phone"), QString("Phone/1280/720/640/360/2/2").split('/')},
                         {QStringLiteral("Short"), QString("Short/1280/720/640/360/2").split('/')},
                         {QStringLiteral("Android"), QString("Android////").split('/')}});
        QCOMPARE(preview.emulatedFields(text).value(0), device);
    }

    void orient_data()
    {
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QSize>("project");
        QTest::addColumn<bool>("turns");
        QTest::addColumn<int>("position");
        QTest::addColumn<QSize>("result");
        QTest::addColumn<bool>("rotate");
        QTest::newRow("a fixed project in portrait stands portrait")
            << QSize(1280, 720) << QSize(1024, 768) << false << 0 << QSize(720, 1280) << false;
        QTest::newRow("a fixed project in landscape lies landscape")
            << QSize(720, 1280) << QSize(1024, 768) << false << 1 << QSize(1280, 720) << false;
        QTest::newRow("a turning landscape project keeps its shape in landscape")
            << QSize(720, 1280) << QSize(1024, 768) << true << 1 << QSize(1280, 720) << false;
        QTest::newRow("a turning landscape project in portrait turns the scene")
            << QSize(720, 1280) << QSize(1024, 768) << true << 0 << QSize(1280, 720) << true;
        QTest::newRow("a turning portrait project in landscape turns the scene")
            << QSize(1280, 720) << QSize(768, 1024) << true << 1 << QSize(720, 1280) << true;
    }

    void orient()
    {
        QFETCH(QSize, preview);
        QFETCH(QSize, project);
        QFETCH(bool, turns);
        QFETCH(int, position);
        QFETCH(QSize, result);
        QFETCH(bool, rotate);
        CPreviewDevice device;
        device.setWidth(preview.width());
        device.setHeight(preview.height());
        QCOMPARE(device.orient(project.width(), project.height(), turns, position), rotate);
        QCOMPARE(QSize(device.width(), device.height()), result);
    }
};

QTEST_GUILESS_MAIN(TestPreviewDevice)
#include "tst_previewdevice.moc"
