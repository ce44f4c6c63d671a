#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QUrl>

class CDownloadManager;
class QGridLayout;
class QPushButton;
class QLabel;

namespace Ui {
class CFormTemplates;
}

// "Create new project": the author's recent projects, our templates and the samples of the
// configured samples site, each a grid of picture buttons with a title below.
class CFormTemplates : public QDialog
{
    Q_OBJECT

public:
    explicit CFormTemplates(QWidget* parent);
    ~CFormTemplates() override;

    QString projectFile() const { return m_projectFile; }
    void checkNewSamples();
    void addRecentFile(QString path);

    // The address of the samples list, or empty when no usable samples site is configured
    // (https, or http to a loopback host).
    static QUrl samplesListUrl();
    // The local file of a sample image, or empty when that image is not to be downloaded.
    static QString localSampleImage(const QString& imageUrl);
    // Whether a sample link may be opened: on the configured samples site and in one of its
    // sample, tutorial or showcase sections.
    static bool isSampleLinkAccepted(const QString& link);

    QList<QPushButton*> sampleButtons() const { return m_sampleButtons; }
    int recentsCount() const { return m_recentsCount; }

signals:
    void closed();

public slots:
    void onLinkRecentClicked();
    void onLinkTemplatesClicked();
    void onLinkSamplesClicked();
    void on_tab_tabBarClicked(int index);
    void onSamplesLoaded(QString filename, int size);
    void onSampleImageLoaded(QString filename, int size);
    void showSamplesForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct ListLine
    {
        QString first;
        QString second;
        QString third;
    };
    static QList<ListLine> readList(const QString& path, bool* opened);
    static QString iconsPath();
    QPushButton* addPictureButton(QGridLayout* grid, int n, const QString& title, const QString& icon, bool flat);
    QLabel* addTitle(QGridLayout* grid, int n, const QString& title, const QString& styleSheet);
    void showTemplatesForm();
    void showRecentForm();
    void addRecentEntry(const QString& path);

    Ui::CFormTemplates* ui = nullptr;
    QString m_projectFile;
    QPointer<CDownloadManager> m_downloadManager;
    QList<QPushButton*> m_sampleButtons;
    bool m_samplesBuilt = false;
    int m_recentsCount = 0;
    QGridLayout* m_recentsGrid = nullptr;
};
