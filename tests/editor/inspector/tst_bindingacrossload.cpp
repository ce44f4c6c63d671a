#include "../publishing/ProjectFilesFixture.h"

#include "CBindingProcessor.h"
#include "CStyleMagazine.h"
#include "CommandType.h"

#include <QSpinBox>
#include <QtTest>

// Controls bound to the project and to its project style once, as the main window binds them,
// keep working when the content model is reset and when a project is opened: the window keeps
// the same project, magazine and project style objects and only their values change.
class TestBindingAcrossLoad : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture f;

    static int index(const CAbstractGeneratedClass* object, const char* name)
    {
        for (int i = 0; i < object->propertiesCount(); ++i) {
            if (object->propertyName(i) == QLatin1String(name))
                return i;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.settingsDir.isValid() && f.work.isValid());
        f.start();
    }

    void cleanupTestCase() { f.stop(); }

    void boundControlsFollowAResetAndAnOpen()
    {
        f.build(2);
        CProject* project = f.editor->project();
        CMagazine* magazine = f.editor->magazine();
        CStyleMagazine* style = magazine->styleMagazine();
        const int width = index(magazine, "width");
        const int duration = index(style, "pageChangingDuration");
        QVERIFY(width >= 0 && duration >= 0);

        CBindingProcessor* processor = f.editor->bindingProcessor();
        QSpinBox widthBox;
        QSpinBox durationBox;
        processor->bindGeneratedClassToUiComponent(magazine, width, &widthBox, CBindingProcessor::PermanentBinding,
                                                   nullptr);
        processor->bindUiToGeneratedClass(&widthBox, magazine, width, BasePropertyCommandType);
        processor->bindGeneratedClassToUiComponent(style, duration, &durationBox, CBindingProcessor::PermanentBinding,
                                                   nullptr);

        magazine->setWidth(800);
        style->setProperty(duration, QStringLiteral("300"));
        const QString file = f.path("kept.vxa");
        QVERIFY(f.saveAs(file));
        magazine->setWidth(640);
        style->setProperty(duration, QStringLiteral("500"));
        QCOMPARE(widthBox.value(), 640);
        QCOMPARE(durationBox.value(), 500);

        f.editor->contentModel()->reset();
        QCOMPARE(f.editor->magazine(), magazine);
        QCOMPARE(magazine->styleMagazine(), style);
        magazine->setWidth(700);
        QCOMPARE(widthBox.value(), 700);

        QCOMPARE(f.open(file).size(), 0);
        QCOMPARE(f.editor->projectFileName(), file);
        QCOMPARE(f.editor->project(), project);
        QCOMPARE(f.editor->magazine(), magazine);
        QCOMPARE(magazine->styleMagazine(), style);
        // The loaded values reach the controls bound before the open.
        QCOMPARE(widthBox.value(), 800);
        QCOMPARE(durationBox.value(), 300);

        // And the author's edit still reaches the project, as one undo step.
        const int steps = f.editor->undoStack()->count();
        widthBox.setValue(1024);
        QCOMPARE(magazine->width(), 1024);
        QCOMPARE(f.editor->undoStack()->count(), steps + 1);
        f.editor->undoStack()->undo();
        QCOMPARE(magazine->width(), 800);
        QCOMPARE(widthBox.value(), 800);
    }
};

QTEST_MAIN(TestBindingAcrossLoad)
#include "tst_bindingacrossload.moc"
