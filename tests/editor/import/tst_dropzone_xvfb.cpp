#include "EditorOnDisplay.h"
#include "CBlockProcessor.h"
#include "CDataProcessor.h"
#include "CDnDWidget.h"
#include "CEditorDataProcessor.h"
#include "CGenericMapModel.h"
#include "CPsdImporter.h"
#include "ImportTestSupport.h"
#include "ToolTestSupport.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QQuickView>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ImportTest;

// A person adds pictures through the drop zone of the real window on a display: the plus
// button's file dialog, three pictures picked at once, Yes to the grouping question; one gallery
// of the three comes onto the shown page, in the live view and in the content tree, as one
// undo step (build/artefacts/dropzone-before.png, dropzone-gallery.png). A Photoshop file through
// the same button shows its layers with thumbnails to pick from (dropzone-psd-layers.png). Many
// large pictures in one gallery: the progress box counts them while they are cached, half of
// them done in dropzone-caching.png.
class TestDropZoneXvfb : public QObject, protected EditorOnDisplay
{
    Q_OBJECT

private:
    TestHelpers::WindowManager m_windowManager;

    // The files of the drop zone go to the current page: page 1, shown in the live view.
    bool showPage1()
    {
        SelectionFixture::display(1);
        m_editor->setSelectedPath(QStringLiteral("1"));
        return QTest::qWaitFor([this] {
            return m_editor->currentPage() && m_editor->currentPage()->path() == QLatin1String("1");
        });
    }

    // Clicks the drop zone's plus button and picks `files` of the test folder in its file dialog;
    // any other modal window that shows meanwhile goes to `answer`. True once the files were
    // picked and the processor is idle again.
    bool addThroughPlus(const QStringList& files, const std::function<void(QWidget*)>& answer)
    {
        auto* plus = m_editor->findChild<CDnDWidget*>(QStringLiteral("dndWidget"))
                         ->findChild<QAbstractButton*>(QStringLiteral("addButton"));
        if (!plus || !plus->isVisible() || !plus->isEnabled())
            return false;
        bool picked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (picked)
                    return;
                picked = true;
                dialog->setDirectory(m_dir.path());
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                    ->setText(QLatin1Char('"') + files.join(QStringLiteral("\" \"")) + QLatin1Char('"'));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else if (modal) {
                answer(modal);
            }
        });
        poll.start(50);
        QTest::mouseClick(plus, Qt::LeftButton);
        const bool idle = waitIdle();
        return picked && idle;
    }

private slots:
    void initTestCase()
    {
        const QString noWindowManager = m_windowManager.start();
        QVERIFY2(noWindowManager.isEmpty(), qPrintable(noWindowManager));
        const QString failure = startEditor();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_editor->undoStack()->clear();
    }

    void cleanupTestCase()
    {
        stopEditor();
    }

    void plusButtonSplitsAPhotoshopFile()
    {
        // The program's own wrapper form: ImageMagick 6 by its full name.
        ToolFolder tools;
        QFile wrapper(tools.path() + QStringLiteral("/convert"));
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        wrapper.write("#!/bin/sh\nexec /usr/bin/convert-im6.q16 \"$@\"\n");
        wrapper.close();
        wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Gradients: flat colours give an indexed file that ImageMagick 6 cannot read back.
        const QString psd = m_dir.filePath(QStringLiteral("poster.psd"));
        QProcess make;
        make.start(QStringLiteral("/usr/bin/convert-im6.q16"),
                   {"-size", "160x120", "gradient:red-blue", "(", "-size", "160x120", "gradient:green-yellow", ")",
                    "(", "-size", "160x120", "gradient:white-black", ")", psd});
        QVERIFY(make.waitForFinished(60000));
        QVERIFY2(QFileInfo(psd).size() > 0, make.readAllStandardError().constData());

        QVERIFY(showPage1());
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("1"));
        const int items = page->childCount();
        const int steps = m_editor->undoStack()->count();
        QStringList titles;
        int layers = 0;
        bool thumbnails = true;
        bool picked = false;
        QVERIFY(addThroughPlus({QFileInfo(psd).fileName()}, [&](QWidget* modal) {
            auto* importer = qobject_cast<CPsdImporter*>(modal);
            if (!importer)
                return;
            if (!titles.contains(importer->windowTitle()))
                titles << importer->windowTitle();
            if (picked || importer->findChild<QStackedWidget*>()->currentIndex() != 1)
                return;
            picked = true;
            auto* list = importer->findChild<QListWidget*>(QStringLiteral("folderView"));
            layers = list->count();
            for (int row = 0; row < list->count(); ++row)
                thumbnails = thumbnails && !list->item(row)->icon().isNull();
            TestHelpers::screenshot(QStringLiteral("dropzone-psd-layers.png"));
            list->item(0)->setSelected(true);
            importer->findChild<QPushButton*>(QStringLiteral("openButton"))->click();
        }));
        // While it converts the box is "PSD Convertation", which a fast machine finishes before the
        // box is first looked at; with the layers shown it names the file.
        QVERIFY2(!titles.isEmpty() && titles.constLast() == psd, qPrintable(titles.join(QLatin1String(", "))));
        QVERIFY(layers >= 3);
        QVERIFY(thumbnails);
        // The picked layer comes in as one new item, one step.
        QCOMPARE(m_editor->undoStack()->count(), steps + 1);
        QCOMPARE(m_editor->project()->baseByPath(QStringLiteral("1"))->childCount(), items + 1);
        m_editor->undoStack()->undo();
        CPsdImporter::removeWorkFolders();
    }

    // Large pictures as one gallery, one block: the bar of the caching step moves with each
    // picture cached and says how many of how many, in the box the person watches.
    void plusButtonCountsTheLargePicturesItCaches()
    {
        bool ok = false;
        const int asked = qEnvironmentVariableIntValue("QUILLORA_TEST_LARGE_PICTURES", &ok);
        const int count = ok && asked > 0 ? asked : 16;
        const int side = 2048 * (count > 16 ? 2 : 1);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            QImage picture = testPicture(side + i, side);
            QPainter painter(&picture);
            QFont font = painter.font();
            font.setPixelSize(side / 4);
            painter.setFont(font);
            painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
            painter.end();
            names << QStringLiteral("large%1.jpg").arg(i);
            QVERIFY(picture.save(m_dir.filePath(names.last()), "jpg"));
        }
        QVERIFY(showPage1());
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("1"));
        const int items = page->childCount();
        QList<int> values;
        QStringList labels;
        int maximum = -1;
        bool shot = false;
        // Watched while this case runs only.
        QObject watch;
        for (QProgressDialog* dialog : m_editor->findChildren<QProgressDialog*>()) {
            connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, &watch, [&, dialog](int value) {
                if (dialog->windowTitle() != QLatin1String("Process new data (3/4)") || value == 0)
                    return;
                values << value;
                labels << dialog->labelText();
                maximum = dialog->maximum();
                if (shot || value < count / 2)
                    return;
                shot = true;
                dialog->repaint();
                TestHelpers::screenshot(QStringLiteral("dropzone-caching.png"));
            });
        }
        QVERIFY(addThroughPlus(names, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Yes)->click();
        }));
        QCOMPARE(m_editor->project()->baseByPath(QStringLiteral("1"))->childCount(), items + 1);
        QCOMPARE(maximum, count);
        QVERIFY2(values.size() >= count / 2 && values.constLast() == count,
                 qPrintable(labels.join(QLatin1Char('\n'))));
        QVERIFY(shot);
        QVERIFY2(labels.constLast().endsWith(QStringLiteral("(%1 of %1)").arg(count)), qPrintable(labels.constLast()));
        m_editor->undoStack()->undo();
        QCOMPARE(m_editor->project()->baseByPath(QStringLiteral("1"))->childCount(), items);
    }

    void plusButtonMakesOneGalleryOfThreePictures()
    {
        const QStringList names{"red.png", "green.png", "blue.png"};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(!writePicture(m_dir.path(), names.at(i), 320 + 40 * i, 240, "png").isEmpty());
        QVERIFY(showPage1());
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("1"));
        const int items = page->childCount();
        QTest::qWait(300);
        const QImage before = m_view->grabWindow();
        TestHelpers::screenshot(QStringLiteral("dropzone-before.png"));

        // What the person answers after the file dialog: the grouping question.
        QStringList seen;
        QVERIFY(addThroughPlus(names, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || seen.contains(box->text()))
                return;
            seen << box->text();
            TestHelpers::screenshot(QStringLiteral("dropzone-question.png"));
            box->button(QMessageBox::Yes)->click();
        }));
        QCOMPARE(seen, QStringList({"<h3>Group items into a single widget? </h3>"}));

        // One step, one gallery holding the three pictures.
        QCOMPARE(m_editor->undoStack()->index(), 1);
        QCOMPARE(m_editor->undoStack()->text(0), QStringLiteral("Files addition"));
        page = m_editor->project()->baseByPath(QStringLiteral("1"));
        QCOMPARE(page->childCount(), items + 1);
        auto* gallery = qobject_cast<CBlock*>(page->childAt(items));
        QVERIFY(gallery);
        QCOMPARE(gallery->delegateType(), CBlock::DelegateGallery);
        CGenericMapModel* points = gallery->processor() ? gallery->processor()->mapModel() : nullptr;
        QVERIFY(points);
        QCOMPARE(points->rowCount(), 3);

        // In the content tree, where the person can see it.
        auto* tree = m_editor->findChild<QTreeView*>(QStringLiteral("contentsTree"));
        QVERIFY(tree);
        // The page that took the files stays the selected one, in the tree too.
        QCOMPARE(m_editor->currentPath(), QStringLiteral("1"));
        QCOMPARE(tree->currentIndex(), m_editor->contentModel()->indexByPath(QStringLiteral("1")));
        const QModelIndex row = m_editor->contentModel()->indexByPath(gallery->path());
        QVERIFY(row.isValid());
        QCOMPARE(row.data().toString(), gallery->title());
        tree->scrollTo(row);
        QVERIFY(!tree->visualRect(row).isEmpty());

        // And drawn in the live view.
        QTRY_VERIFY_WITH_TIMEOUT(m_view->grabWindow() != before, 10000);
        QTest::qWait(500);
        TestHelpers::screenshot(QStringLiteral("dropzone-gallery.png"));

        m_editor->undoStack()->undo();
        QCOMPARE(m_editor->project()->baseByPath(QStringLiteral("1"))->childCount(), items);
    }
};

QTEST_MAIN(TestDropZoneXvfb)
#include "tst_dropzone_xvfb.moc"
