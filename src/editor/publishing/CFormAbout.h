#pragma once

#include <QDialog>

namespace Ui {
class CFormAbout;
}

// The About box: the application's picture, name, version and the makers' site. The form sets no
// colours of its own: a colour that a style sheet once gave survives the sheet's replacement, and
// the editor gives the box its light look when it shows it.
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
