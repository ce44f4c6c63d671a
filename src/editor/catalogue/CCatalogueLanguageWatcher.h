#pragma once

#include <QObject>

// Watches the application for language changes (QCoreApplication::installTranslator and
// removeTranslator send QEvent::LanguageChange to the application object) and marks the
// catalogue's translated rows out of date.
class CCatalogueLanguageWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CCatalogueLanguageWatcher(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
