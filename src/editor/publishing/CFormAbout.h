#pragma once

#include <QDialog>

namespace Ui {
class CFormAbout;
}

// The About box: the application's picture, name, version and the makers' site.
class CFormAbout : public QDialog
{
    Q_OBJECT

public:
    explicit CFormAbout(QWidget* parent = nullptr);
    ~CFormAbout() override;

public slots:
    // Opens the makers' site whatever the link says.
    void on_label_2_linkActivated(const QString& link);

private:
    Ui::CFormAbout* ui = nullptr;
};
