#pragma once

// Driving the database import wizard on real widgets: its form's objects by name, the source
// list and Next, and the modal file and text dialogs it opens, answered from a timer.

#include "CFormImportDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace ImportWizard {

enum SourceRow { Empty, Excel, Json, Csv, Xml, Folder, Sheets, Firebase };

template<typename T>
T* child(const QObject& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "ImportWizard::child", name);
    return found;
}

inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Answers the next modal widget of type T with `answer` once it shows; gives up after 10 s.
template<typename T, typename Answer>
void answerNext(Answer answer)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, tries] {
        auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!widget) {
            if (++*tries > 500) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        answer(widget);
    });
    timer->start(20);
}

// The next text dialog confirms `text` (or is cancelled when `confirm` is false).
inline void answerText(const QString& text, bool confirm = true)
{
    answerNext<QInputDialog>([text, confirm](QInputDialog* dialog) {
        dialog->setTextValue(text);
        confirm ? dialog->accept() : dialog->reject();
    });
}

// The next message box is answered with `button`; its text goes to `seen`.
inline void answerBox(QMessageBox::StandardButton button, QStringList* seen)
{
    answerNext<QMessageBox>([button, seen](QMessageBox* box) {
        if (seen)
            seen->append(box->text());
        box->button(button)->click();
    });
}

// Picks the source row and presses Next.
inline void choose(CFormImportDatabase& dialog, int row)
{
    child<QListWidget>(dialog, "listWidgetDataSource")->setCurrentRow(row);
    child<QPushButton>(dialog, "buttonNext")->click();
}

// Picks the source row, then opens `path` as the file dialog of Open would, which moves on by itself.
inline void openLocal(CFormImportDatabase& dialog, int row, const QString& path)
{
    choose(dialog, row);
    dialog.openLocalFile(path);
}

} // namespace ImportWizard
