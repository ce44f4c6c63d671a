#include "CIconProvider.h"
#include "TestHelpers.h"
#include "CInspectorForm.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>

// The inspector form in a real window: each page of the stack and each project sub-page in
// turn, in the editor's dark look, kept as screenshots.

namespace {

// Whether the image holds more than one colour: a page that drew its controls.
bool drawsSomething(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

// One row per page of a stack, named after the page.
void addPageRows(QTabWidget* stack)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < stack->count(); ++i)
        QTest::addRow("%s", qPrintable(stack->widget(i)->objectName())) << i;
}

} // namespace

class TestInspectorFormWindow : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    CInspectorForm m_ui;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QPalette(QColor(QStringLiteral("#444"))));
        CIconProvider::ensureResources();
        m_window = new QWidget;
        m_ui.setupUi(m_window);
        m_window->resize(264, 999);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    void pages_data() { addPageRows(m_ui.mainTabWidget); }

    // Each page shows with the section buttons above it and no tab bar between.
    void pages()
    {
        QFETCH(int, index);
        m_ui.mainTabWidget->setCurrentIndex(index);
        QTest::qWait(100);
        const QImage shot = m_window->grab().toImage();
        QVERIFY(shot.save(TestHelpers::artefacts() +
                          QStringLiteral("/inspectorform-%1-%2.png")
                              .arg(index)
                              .arg(m_ui.mainTabWidget->currentWidget()->objectName())));
        // The button row draws its icons on the dark window colour.
        const QImage row = m_ui.frameTabsButtons->grab().toImage();
        QVERIFY(drawsSomething(row));
        QVERIFY(qGray(shot.pixel(2, shot.height() - 2)) < 128);
        QCOMPARE(m_ui.mainTabWidget->currentWidget()->mapTo(m_window, QPoint(0, 0)).y(),
                 m_ui.mainTabWidget->mapTo(m_window, QPoint(0, 0)).y());
    }

    void projectPages_data() { addPageRows(m_ui.tabWidgetProject); }

    // Each project sub-page shows under the project's own button row.
    void projectPages()
    {
        QFETCH(int, index);
        m_ui.mainTabWidget->setCurrentWidget(m_ui.tabPresentation);
        m_ui.tabWidgetProject->setCurrentIndex(index);
        QTest::qWait(100);
        QWidget* page = m_ui.tabWidgetProject->currentWidget();
        QVERIFY(page->isVisible());
        QVERIFY(drawsSomething(page->grab().toImage()));
        const QImage shot = m_window->grab().toImage();
        QVERIFY(
            shot.save(TestHelpers::artefacts() +
                      QStringLiteral("/inspectorform-project-%1-%2.png").arg(index).arg(page->objectName())));
        QVERIFY(drawsSomething(m_ui.frameTabsProjectButtons->grab().toImage()));
    }
};

QTEST_MAIN(TestInspectorFormWindow)
#include "tst_inspectorform_xvfb.moc"
