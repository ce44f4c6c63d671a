#include "ProjectFilesFixture.h"

#include "CBasePropertyCommand.h"
#include "CPackageArchive.h"
#include "CPackageCheck.h"
#include "CVariables.h"
#include "CXmlData.h"

#include <QSignalSpy>
#include <QtTest>

// A save right after an edit meets the autosave that the edit started: both write in the cache
// folder, the save packing it while the autosave replaces its file there.
class SaveAfterEditTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { f.stop(); }
    void everySaveHoldsItsEdit();

private:
    // The model member of the saved package as XML; empty when it cannot be read.
    QByteArray savedModel() const;

    ProjectFilesFixture f;
    QString m_file;
};

void SaveAfterEditTest::initTestCase()
{
    f.start();
    // One empty page: the saves themselves take next to no time, so the writes meet often.
    f.build(1);
    m_file = f.path(QStringLiteral("Tiny.vxa"));
    QVERIFY(f.saveAs(m_file));
}

QByteArray SaveAfterEditTest::savedModel() const
{
    QString error;
    const QByteArray member =
        CPackageArchive::readMember(m_file, CVariables::magazineFilename(), CXmlData::maxModelSize, &error);
    return member.isEmpty() ? QByteArray() : CXmlData::generateXmlContentFromFileContent(member, &error);
}

void SaveAfterEditTest::everySaveHoldsItsEdit()
{
    constexpr int saves = 500;
    const QString pagePath = f.editor->magazine()->childAt(0)->path();
    QSignalSpy finished(f.editor.get(), &CEditor::saveFinished);
    // A failed save shows its box; it is answered and counted.
    ModalAnswerer answerer;
    QStringList failures;
    for (int i = 0; i < saves; ++i) {
        const QString title = QStringLiteral("Edit %1.").arg(i, 3, 10, QLatin1Char('0'));
        auto* command = new CBasePropertyCommand(QStringList{pagePath});
        command->setProperty(CBaseProperties::TitleRow, title);
        f.editor->execCommand(command);
        QVERIFY(f.editor->saveWorker() && f.editor->saveWorker()->isEnabled());

        QVERIFY(f.editor->saveMagazine());
        QVERIFY(!finished.isEmpty() || finished.wait(30000));
        QVERIFY(f.waitIdle());
        const bool saved = finished.takeFirst().at(0).toBool();
        if (!saved) {
            failures << QStringLiteral("save %1: %2").arg(i).arg(answerer.seen.value(0).text);
            answerer.seen.clear();
            continue;
        }
        QVERIFY(f.editor->undoStack()->isClean());
        const CPackageCheck::Result check = CPackageCheck::check(m_file);
        if (check.verdict != CPackageCheck::Openable)
            failures << QStringLiteral("save %1: %2").arg(i).arg(check.error);
        else if (!savedModel().contains(title.toUtf8()))
            failures << QStringLiteral("save %1: the package lacks its edit").arg(i);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 saves failed; the first: %3")
                                                .arg(failures.size())
                                                .arg(saves)
                                                .arg(failures.value(0))));
    QVERIFY(answerer.seen.isEmpty());

    // The last package opens in the editor with the last edit.
    f.build(2);
    const auto seen = f.open(m_file);
    QVERIFY2(seen.isEmpty(), seen.isEmpty() ? "" : qPrintable(seen.first().title));
    QCOMPARE(f.editor->magazine()->childAt(0)->title(), QStringLiteral("Edit 499."));
}

QTEST_MAIN(SaveAfterEditTest)
#include "tst_saveafteredit.moc"
