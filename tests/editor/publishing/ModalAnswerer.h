#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal boxes and (Qt's own) file dialogs that appear while it lives, in order: a
// box gets the button with the next answer's text, a file dialog the next answer as its file
// (an empty answer cancels it). Without an answer left, a box gets its escape button. What
// every box showed is kept. Of answerers alive together, the one made last answers: each polls
// on its own timer, and which timer fires first after a box shows depends on the load, so an
// outer answerer would otherwise take the box an inner one waits for.
class ModalAnswerer : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QString informative;
        QString details;
        bool fileDialog = false;
    };

    explicit ModalAnswerer(QStringList answers = {}) : m_answers(std::move(answers))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start();
        live().append(this);
    }
    ~ModalAnswerer() override { live().removeOne(this); }

    void add(const QString& answer) { m_answers << answer; }
    QList<Seen> seen;
    // Runs when a modal widget appears, before it is answered.
    std::function<void(QWidget*)> onShown;

private:
    // Answerers alive, oldest first.
    static QList<ModalAnswerer*>& live()
    {
        static QList<ModalAnswerer*> answerers;
        return answerers;
    }

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || live().constLast() != this)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_last = box;
            if (onShown)
                onShown(box);
            seen << Seen{box->windowTitle(), box->text(), box->informativeText(), box->detailedText(), false};
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) {
                    button->click();
                    return;
                }
            }
            if (QAbstractButton* escape = box->escapeButton())
                escape->click();
            else
                box->buttons().value(0)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            m_last = dialog;
            if (onShown)
                onShown(dialog);
            seen << Seen{dialog->windowTitle(), QString(), QString(), QString(), true};
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            if (answer.isEmpty()) {
                dialog->reject();
                return;
            }
            // The folder first: a name is read against the dialog's current folder. A folder that
            // cannot be entered (a path under a plain file) is typed whole into the name, as a
            // person may.
            const QFileInfo file(answer);
            const bool enterable = QFileInfo(file.absolutePath()).isDir();
            const QString typed = enterable ? file.fileName() : file.absoluteFilePath();
            if (enterable)
                dialog->setDirectory(file.absolutePath());
            dialog->selectFile(typed);
            // selectFile() leaves the name field alone while it has the focus: write it there too.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(typed);
            // The overwrite question would open inside accept(), where this timer's slot cannot answer it:
            // an answer names the file to write.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    }

    QStringList m_answers;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};
