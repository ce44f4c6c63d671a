#pragma once

#include <QStringList>
#include <QWidget>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;

namespace Ui {
class CDnDWidget;
}

// The small drop zone of the main window's top bar: an add button that opens a file
// dialog. It hands chosen files on through addFiles(); it does nothing with them itself.
class CDnDWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDnDWidget(QWidget* parent = nullptr);
    ~CDnDWidget() override;

    // The caption of the add button.
    void setText(const QString& text);

protected:
    // Every drag is welcome: what the drop holds is judged by the receiver of addDragNDropData.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public slots:
    void showOpenFilesDialog();

signals:
    void addFiles(const QStringList& files);
    void addDragNDropData(const QMimeData* data);

private:
    Ui::CDnDWidget* ui;
};
