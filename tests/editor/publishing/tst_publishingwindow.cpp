#include "CAppPaths.h"
#include "CContentController.h"
#include "CDevicePreviewBlock.h"
#include "CEditor.h"
#include "CFormExport.h"
#include "CMagazine.h"
#include "CNetworkExporter.h"
#include "CStyleMagazine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers the next boxes and file dialogs as the author would, keeping what they showed.
class DialogAnswerer : public QObject
{
public:
    QStringList texts;
    QStringList informative;
    QStringList buttons; // of every box, in its order
    int fileDialogs = 0;
    // QMessageBox::Yes, No or Ok for boxes; a path (or empty: cancel) for file dialogs.
    QMessageBox::StandardButton boxAnswer = QMessageBox::Ok;
    QString fileAnswer;

    DialogAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

private:
    void answer()
    {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (!window->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                texts << box->text();
                informative << box->informativeText();
                for (QAbstractButton* shown : box->buttons())
                    buttons << shown->text();
                QAbstractButton* button = box->button(boxAnswer);
                if (button)
                    button->click();
                else
                    box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
                ++fileDialogs;
                if (fileAnswer.isEmpty()) {
                    dialog->reject();
                } else {
                    // Typed, as the author would: a selection can be undone by the folder still loading.
                    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        edit->setText(fileAnswer);
                    else
                        dialog->selectFile(fileAnswer);
                    static_cast<QDialog*>(dialog)->accept();
                }
            }
        }
    }
    QTimer m_timer;
};

} // namespace

// The Run menu's network devices and the desktop export on the real window.
class PublishingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceEntriesFollowTheConnections();
    void confirmationComesBeforeTheFirstSend();
    void addDeviceBox_data();
    void addDeviceBox();
    void projectSettings_data();
    void projectSettings();
    void unwritableSettingsStopTheExport();
    void cancelledOutputWritesNothing();
    void windowsExportThroughTheWindow();
    void failedExportIsReported();

private:
    QStringList decodedSettings(const QString& folder) const;
    QString writePackage();

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    CNetworkExporter* m_exporter = nullptr;
    bool m_listening = false;
};

void PublishingWindowTest::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    qRegisterMetaType<QAction*>();
    qputenv("QUILLORA_DEVICE_PREVIEW", "loopback");
    CContentController::prepare(qApp, CContentController::Editor);
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    QSettings().setValue(QStringLiteral("firstRun"), true);
    m_editor = std::make_unique<CEditor>(nullptr);
    m_exporter = m_editor->findChild<CNetworkExporter*>();
    QVERIFY(m_exporter);
    m_listening = m_exporter->tcpPort() == 45455;
}

void PublishingWindowTest::cleanupTestCase()
{
    m_editor.reset();
    CContentController::shutdown();
}

void PublishingWindowTest::deviceEntriesFollowTheConnections()
{
    if (!m_listening)
        QSKIP("the device port is taken on this machine");
    auto* menu = m_editor->findChild<QMenu*>(QStringLiteral("menuPreview"));
    auto* run = m_editor->findChild<QAction*>(QStringLiteral("actionRun"));
    auto* add = m_editor->findChild<QAction*>(QStringLiteral("actionAddDevice"));
    QSignalSpy added(m_editor.get(), &CEditor::addedDeviceAction);
    auto phone = std::make_unique<QTcpSocket>();
    phone->connectToHost(QHostAddress::LocalHost, 45455);
    QVERIFY(phone->waitForConnected(5000));
    phone->write(CDevicePreviewBlock::encode(QStringLiteral("My iPhone")));
    QTcpSocket tablet;
    tablet.connectToHost(QHostAddress::LocalHost, 45455);
    QVERIFY(tablet.waitForConnected(5000));
    tablet.write(CDevicePreviewBlock::encode(QStringLiteral("Pixel")));
    QTRY_COMPARE(menu->actions().size(), 4);
    QCOMPARE(added.count(), 2);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.constFirst(), run);
    QCOMPARE(actions.constLast(), add);
    QAction* iphone = actions.at(1)->text() == QLatin1String("My iPhone") ? actions.at(1) : actions.at(2);
    QAction* pixel = iphone == actions.at(1) ? actions.at(2) : actions.at(1);
    const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    QCOMPARE(image(iphone->icon()), image(QIcon(QStringLiteral(":/resources/designer/device_ios.svg"))));
    QCOMPARE(image(pixel->icon()), image(QIcon(QStringLiteral(":/resources/designer/device_android.svg"))));

    phone.reset();
    QTRY_COMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().at(1), pixel);
    tablet.abort();
    QTRY_COMPARE(menu->actions().size(), 2);
}

void PublishingWindowTest::confirmationComesBeforeTheFirstSend()
{
    if (!m_listening)
        QSKIP("the device port is taken on this machine");
    QTcpSocket phone;
    phone.connectToHost(QHostAddress::LocalHost, 45455);
    QVERIFY(phone.waitForConnected(5000));
    phone.write(CDevicePreviewBlock::encode(QStringLiteral("Pixel")));
    auto* menu = m_editor->findChild<QMenu*>(QStringLiteral("menuPreview"));
    QTRY_COMPARE(menu->actions().size(), 3);
    QAction* pixel = menu->actions().at(1);

    {
        DialogAnswerer answerer;
        answerer.boxAnswer = QMessageBox::No;
        pixel->trigger();
        QCOMPARE(answerer.texts, QStringList{"<h3>Send the project to this device?</h3>"});
        QVERIFY(answerer.informative.constFirst().contains(QLatin1String("Pixel")));
        QVERIFY(answerer.informative.constFirst().contains(QLatin1String("127.0.0.1")));
    }
    QVERIFY(!m_exporter->isConfirmed(pixel));
    emit m_editor->saveFinished(true);
    QVERIFY(!m_exporter->isServing());
    {
        DialogAnswerer answerer;
        answerer.boxAnswer = QMessageBox::Yes;
        pixel->trigger();
        QCOMPARE(answerer.texts.size(), 1);
    }
    QVERIFY(m_exporter->isConfirmed(pixel));
    {
        DialogAnswerer answerer;
        pixel->trigger();
        QVERIFY(answerer.texts.isEmpty());
    }
    // A declined or failed save sends nothing and starts no server.
    emit m_editor->saveFinished(false);
    QTest::qWait(100);
    QVERIFY(!m_exporter->isServing());
    QCOMPARE(phone.bytesAvailable(), 0);
}

void PublishingWindowTest::addDeviceBox_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("linked");
    QTest::newRow("configured https stores are links") << "https://store.example/app" << true;
    QTest::newRow("http on loopback is a link") << "http://127.0.0.1:8080/app" << true;
    QTest::newRow("http elsewhere is plain text") << "http://store.example/app" << false;
    QTest::newRow("a script address is plain text") << "javascript:alert(1)" << false;
    QTest::newRow("no address leaves plain text") << "" << false;
}

void PublishingWindowTest::addDeviceBox()
{
    QFETCH(QString, address);
    QFETCH(bool, linked);
    for (const char* key : {"android", "ios"})
        QSettings().setValue(QStringLiteral("services/") + QLatin1String(key), address);
    DialogAnswerer answerer;
    m_editor->findChild<QAction*>(QStringLiteral("actionAddDevice"))->trigger();
    QCOMPARE(answerer.texts, QStringList{"<h3>How to connect device</h3>"});
    const QString text = answerer.informative.constFirst();
    QCOMPARE(text.contains(QStringLiteral("href=\"%1\"").arg(address)), linked);
    QVERIFY(!text.contains(QLatin1String("javascript")));
    QCOMPARE(text.count(QLatin1String("color:#0381ef")) >= 2, linked);
    QVERIFY(text.contains(QLatin1String("Wi-Fi")));
    QSettings().remove(QStringLiteral("services"));
}

QStringList PublishingWindowTest::decodedSettings(const QString& folder) const
{
    QFile info(folder + QStringLiteral("project.info"));
    if (!info.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = info.readAll();
    if (line.count(':') != 6 || line.endsWith('\n'))
        return {};
    QStringList fields;
    for (const QByteArray& field : line.split(':'))
        fields << QString::fromUtf8(QByteArray::fromBase64(field));
    return fields;
}

void PublishingWindowTest::projectSettings_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("splashScreen");
    QTest::addColumn<QString>("splashIcon");
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<bool>("ownSplash");
    QTest::addColumn<bool>("icon");
    QTest::newRow("an unnamed project without images") << "" << "" << "" << "DirectShow" << "Quillora" << false << false;
    QTest::newRow("a named project with its images")
        << "Show" << "splash.png" << "icon.icns" << "Wmf" << "Show" << true << true;
    QTest::newRow("names leaving the cache count as missing")
        << "Show" << "../../etc/passwd" << "../x.icns" << "Wmf" << "Show" << false << false;
    QTest::newRow("a missing splash gives the empty image") << "Show" << "gone.png" << "gone.icns" << "Wmf" << "Show" << false << false;
}

void PublishingWindowTest::projectSettings()
{
    QFETCH(QString, projectName);
    QFETCH(QString, splashScreen);
    QFETCH(QString, splashIcon);
    QFETCH(QString, renderer);
    QFETCH(QString, expectedName);
    QFETCH(bool, ownSplash);
    QFETCH(bool, icon);
    const QString cache = CAppPaths::cachePath();
    QFile splash(cache + QStringLiteral("splash.png"));
    QVERIFY(splash.open(QIODevice::WriteOnly));
    splash.write("PNG bytes");
    splash.close();
    QFile icns(cache + QStringLiteral("icon.icns"));
    QVERIFY(icns.open(QIODevice::WriteOnly));
    icns.write("ICNS bytes");
    icns.close();
    CMagazine* magazine = m_editor->magazine();
    magazine->setProjectName(projectName);
    magazine->setVideoRenderer(renderer);
    magazine->styleMagazine()->setSplashScreen(splashScreen);
    magazine->styleMagazine()->setSplashIcon(splashIcon);
    const QString folder = m_dir.path() + QStringLiteral("/settings/");
    QDir().mkpath(folder);
    QFile stale(folder + QStringLiteral("viewer.icns"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    QVERIFY(m_editor->exportProjectSettings(folder, QStringList{QString(), QString(), QString(), QString(), QString()}));
    const QStringList fields = decodedSettings(folder);
    QCOMPARE(fields.size(), 7);
    QCOMPARE(fields.at(0), QStringLiteral("QuilloraUser"));
    QCOMPARE(fields.at(1), QStringLiteral("2.2.0124.21"));
    QCOMPARE(fields.at(2), QString());
    QCOMPARE(fields.at(3), QString());
    QCOMPARE(fields.at(4), expectedName);
    if (ownSplash) {
        QCOMPARE(fields.at(5), QString::fromLatin1(QByteArray("PNG bytes").toBase64()));
    } else {
        QCOMPARE(fields.at(5).size(), 92);
        QVERIFY(fields.at(5).startsWith(QLatin1String("iVBORw0KGgo")));
    }
    QCOMPARE(fields.at(6), renderer);
    QFile copied(folder + QStringLiteral("viewer.icns"));
    QCOMPARE(copied.exists(), icon);
    if (icon) {
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("ICNS bytes"));
    }
}

void PublishingWindowTest::unwritableSettingsStopTheExport()
{
    QVERIFY(!m_editor->exportProjectSettings(m_dir.path() + QStringLiteral("/no/such/folder/"), {}));
}

QString PublishingWindowTest::writePackage()
{
    const QString package = CAppPaths::tempPath() + QStringLiteral("Show.vxa");
    QFile file(package);
    if (file.open(QIODevice::WriteOnly))
        file.write("packed project");
    return package;
}

void PublishingWindowTest::cancelledOutputWritesNothing()
{
    const QString info = CAppPaths::tempPath() + QStringLiteral("project.info");
    QFile::remove(info);
    const QString package = writePackage();
    DialogAnswerer answerer;
    m_editor->runPendingExport(3, package);
    QCOMPARE(answerer.fileDialogs, 1);
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(!QFile::exists(info));
    QVERIFY(!QFile::exists(package));
}

void PublishingWindowTest::windowsExportThroughTheWindow()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty())
        QSKIP("openssl and zip are needed");
    const QString output = m_dir.path() + QStringLiteral("/o/Show");
    QDir().mkpath(m_dir.path() + QStringLiteral("/o"));
    const QString package = writePackage();
    DialogAnswerer answerer;
    answerer.fileAnswer = output;
    m_editor->runPendingExport(3, package);
    QCOMPARE(answerer.fileDialogs, 1);
    // A typed name without the extension gets it, then the archive's own; the author is told where.
    const QString archive = output + QStringLiteral(".exe.zip");
    QVERIFY(QFile::exists(archive));
    QVERIFY(!QFile::exists(package));
    QCOMPARE(answerer.texts, QStringList{"The project was exported."});
    QCOMPARE(answerer.informative, QStringList{"It was written to " + QDir::toNativeSeparators(archive)});
    QVERIFY2(answerer.buttons.contains(QStringLiteral("Show folder")), qPrintable(answerer.buttons.join(' ')));
    // The export's window goes with the export, and what it held with it.
    QVERIFY(m_editor->findChildren<CFormExport*>().isEmpty());
}

void PublishingWindowTest::failedExportIsReported()
{
    const QString output = m_dir.path() + QStringLiteral("/o/Fail.exe");
    QDir().mkpath(m_dir.path() + QStringLiteral("/o"));
    QFile older(output + QStringLiteral(".zip"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older archive");
    older.close();
    QSettings().setValue(QStringLiteral("export/runtimePassphrase"), QStringLiteral("not the pass phrase"));
    const QString package = writePackage();
    DialogAnswerer answerer;
    answerer.fileAnswer = output;
    QVERIFY(!m_editor->saveStandaloneProject(QStringLiteral("win"), package));
    QSettings().remove(QStringLiteral("export"));
    QCOMPARE(answerer.texts, QStringList{"The project could not be exported."});
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older archive"));
    QVERIFY(m_editor->findChildren<CFormExport*>().isEmpty());
}

QTEST_MAIN(PublishingWindowTest)
#include "tst_publishingwindow.moc"
