#pragma once

#include <QPushButton>

class QAction;

// A push button that shows an image of the project's cache folder, or a glyph of the icon font
// for a value beginning with "icon:". Its context menu copies, pastes and renames the file name.
class CIconedButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString imageFileName READ imageFileName WRITE setImageFileName RESET resetImageFileName NOTIFY
                   imageFileNameChanged USER true)
    Q_PROPERTY(bool haveImage READ haveImage NOTIFY haveImageChanged)

public:
    explicit CIconedButton(QWidget* parent = nullptr);

    QString imageFileName() const { return m_imageFileName; }
    bool haveImage() const { return !m_imageFileName.isEmpty(); }

public slots:
    void setImageFileName(const QString& newImageFileName);
    void resetImageFileName();
    void showCustomMenu(const QPoint& pos);

signals:
    void imageFileNameChanged(QString newImageFileName);
    void haveImageChanged(bool newHaveImage);

private:
    QString m_imageFileName;
    QAction* m_copyAction;
    QAction* m_pasteAction;
    QAction* m_renameAction;
};
