#include "ModalAnswerer.h"

#include <QMessageBox>
#include <QThread>
#include <QtTest>

// The project-file tests answer the editor's questions with answerers whose lifetimes nest (one
// for a whole story, one for a step of it). A question must reach the answerer made for its
// step, however late the event loop runs their timers.
class TestModalAnswerer : public QObject
{
    Q_OBJECT

private:
    // Asks a question the way the editor does, after the window's thread was held longer than
    // the answerers' poll: both their timers are due when the box shows, the outer one first.
    static int ask()
    {
        QThread::msleep(50);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillora"), QStringLiteral("<h3>Question</h3>"),
                        QMessageBox::Save | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.button(QMessageBox::Save)->setText(QStringLiteral("Overwrite"));
        return box.exec();
    }

private slots:
    void theQuestionGoesToTheAnswererMadeLast()
    {
        ModalAnswerer story;
        {
            ModalAnswerer step({QStringLiteral("Overwrite")});
            QCOMPARE(ask(), int(QMessageBox::Save));
            QCOMPARE(step.seen.size(), 1);
            QCOMPARE(step.seen.first().text, QStringLiteral("<h3>Question</h3>"));
            QVERIFY(story.seen.isEmpty());
        }
        // Once the step's answerer is gone, the story's answers again.
        QCOMPARE(ask(), int(QMessageBox::Cancel));
        QCOMPARE(story.seen.size(), 1);
    }
};

QTEST_MAIN(TestModalAnswerer)
#include "tst_modalanswerer.moc"
