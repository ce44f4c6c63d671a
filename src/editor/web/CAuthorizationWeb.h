#pragma once

#include "CCloudAddresses.h"
#include "IAccountWeb.h"

#include <QDialog>
#include <QUrl>

class CAuthorizationItem;
class CWebEnginePage;
class QLabel;
class QTextEdit;
class QVBoxLayout;
class QWebEngineView;

// The account and cloud sites in an embedded browser. The window keeps one hidden instance that
// reads who is signed in from the profile page; the mobile export runs another on the cloud page,
// whose file chooser receives the project. Without a configured site nothing is loaded at all.
class CAuthorizationWeb : public QDialog, public IAccountWeb
{
    Q_OBJECT

public:
    explicit CAuthorizationWeb(QWidget* parent = nullptr);
    CAuthorizationWeb(const CCloudAddresses& addresses, QWidget* parent);

    QDialog* dialog() override { return this; }
    void setBackend(CAuthorizationItem* backend) override { m_backend = backend; }
    void setCloud(bool cloud) override;
    void setFilename(const QString& fileName) override;
    void setOrientation(int orientation) override;
    int orientation() const { return m_orientation; }
    void setDependency(const QString& dependency) override { m_dependency = dependency; }
    QString dependency() const { return m_dependency; }
    static QUrl getRandomUrl(const QString& url);

    // None until a configured page has been asked for.
    QWebEngineView* view() const { return m_view; }
    CWebEnginePage* page() const { return m_page; }
    // What the dialog says instead of a page (no cloud address, a refused certificate).
    QString message() const;

    // The script that hands the dependency text to the cloud page: a JSON string literal, so no
    // project text can end the statement.
    static QString dependencyScript(const QString& dependency);

public slots:
    void setProgress(int p);
    void finishLoading(bool ok);
    void sslError(QString error);
    void urlAsked(QUrl url);
    void viewSource();
    void onTextChanged();
    void updateGeometry();

private:
    void ensureView();
    void load(const QUrl& page);
    void showMessage(const QString& text);

    QWebEngineView* m_view = nullptr;
    CWebEnginePage* m_page = nullptr;
    QTextEdit* m_sourceHolder = nullptr;
    CAuthorizationItem* m_backend = nullptr;
    bool m_cloud = false;
    int m_orientation = 1;
    QString m_dependency;
    int m_widthNudge = 1;

    CCloudAddresses m_addresses;
    QString m_fileName;
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_message = nullptr;
};
