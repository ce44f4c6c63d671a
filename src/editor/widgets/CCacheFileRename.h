#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// Gives a cached file a new name chosen by the author. Cached files are named by content and
// shared by every object that imported the same bytes, so the file is copied, never moved:
// the objects that still name the old file keep their media.
class CCacheFileRename
{
    Q_DECLARE_TR_FUNCTIONS(CCacheFileRename)

public:
    enum class Ask { NewName, Warning };
    // Asks the author: a new name (the answer; empty when cancelled) or a warning (no answer).
    using Prompt = std::function<QString(QWidget* parent, Ask ask, const QString& title, const QString& text,
                                         const QString& initial)>;

    CCacheFileRename() = delete;

    // The new file name, or an empty text when nothing was copied (the author was told why).
    static QString rename(QWidget* parent, const QString& fileName);

    // Tests answer the questions themselves; an empty prompt restores the dialogs.
    static void setPrompt(Prompt prompt);

private:
    static QString ask(QWidget* parent, Ask kind, const QString& title, const QString& text,
                       const QString& initial = QString());
};
