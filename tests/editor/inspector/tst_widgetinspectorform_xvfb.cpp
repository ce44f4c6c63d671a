#include "FormSetup.h"
#include "CIconProvider.h"
#include "TestHelpers.h"
#include "EditorStartup.h"
#include "WidgetInspectorHost.h"
#include "ui_CInspectorWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

// Three pages of the widget inspector form in the editor's dark style, side by side on a real
// screen, kept as pictures for a person to look at: bold section titles, placeholder texts,
// nothing clipped.

namespace {

using TestHelpers::artefacts;

// The part of the grabbed screen that a widget covers.
QImage region(const QImage& screen, const QWidget* widget)
{
    const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return screen.copy(rect);
}

bool hasLightPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 170)
                return true;
        }
    }
    return false;
}

bool isUniform(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

struct Column
{
    WidgetInspectorHost* host = nullptr;
    QScrollArea* area = nullptr;
    Ui::CInspectorWidget ui;
};

} // namespace

class tst_WidgetInspectorFormXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QPalette(QColor(QStringLiteral("#444"))));
        qApp->setStyleSheet(EditorStartup::applicationStyleSheet());
        CIconProvider::ensureResources();
    }

    void threePagesSideBySide()
    {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        Column columns[3];
        const char* const pages[] = {"articleDelegate", "chartsDelegate", "tableDelegate"};
        for (int i = 0; i < 3; ++i) {
            Column& column = columns[i];
            column.area = new QScrollArea(&window);
            column.host = new WidgetInspectorHost;
            FormSetup::setUp(column.ui, column.host);
            column.ui.delegatesStackWidget->setCurrentWidget(column.host->findChild<QWidget*>(QLatin1String(pages[i])));
            // The panel keeps its natural height and scrolls, as in the docked inspector.
            column.host->setMinimumHeight(column.host->sizeHint().height());
            column.area->setWidget(column.host);
            column.area->setWidgetResizable(true);
            column.area->setFixedWidth(292 + column.area->verticalScrollBar()->sizeHint().width());
            row->addWidget(column.area);
        }
        window.resize(1200, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200);

        QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(screen.save(artefacts() + QStringLiteral("/widgetinspectorform-pages.png")));

        // The panel is dark: the article page's background left of its settings rows.
        const Ui::CInspectorWidget& article = columns[0].ui;
        const QImage page = region(screen, article.frame_8);
        QVERIFY(qGray(page.pixel(1, page.height() / 2)) < 110);
        // Header icons draw light on the dark ground.
        for (QPushButton* button : {article.pushButtonResetWidgetWidget, article.pushButtonInfo}) {
            const QString icon = button == article.pushButtonInfo ? QStringLiteral(":/resources/designer/inspector/information.svg")
                                                                  : QStringLiteral(":/resources/designer/inspector/reset.svg");
            if (!QFile::exists(icon))
                continue; // the picture comes with the inspector's icon set
            QVERIFY2(hasLightPixel(region(screen, button)), qPrintable(button->objectName()));
        }

        // The table column scrolled to its templates: every picture shows.
        Column& table = columns[2];
        table.area->ensureWidgetVisible(table.ui.tableDelegateTemplates, 0, 0);
        table.area->ensureWidgetVisible(table.ui.pushButtonTemplate_8, 0, 10);
        QTest::qWait(200);
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(screen.save(artefacts() + QStringLiteral("/widgetinspectorform-templates.png")));
        const QList<QPushButton*> templates = {table.ui.pushButtonTemplate_1, table.ui.pushButtonTemplate_2,
                                               table.ui.pushButtonTemplate_3, table.ui.pushButtonTemplate_4,
                                               table.ui.pushButtonTemplate_5, table.ui.pushButtonTemplate_6,
                                               table.ui.pushButtonTemplate_7, table.ui.pushButtonTemplate_8};
        for (QPushButton* button : templates) {
            QCOMPARE(button->size(), QSize(50, 50));
            QVERIFY2(!isUniform(region(screen, button)), qPrintable(button->objectName()));
        }
    }
};

QTEST_MAIN(tst_WidgetInspectorFormXvfb)
#include "tst_widgetinspectorform_xvfb.moc"
