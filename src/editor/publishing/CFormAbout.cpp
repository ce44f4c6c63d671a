/*
 * Fills the about dialog with the name, version and site link, and opens the site through the
 * editor.
 */
#include "CFormAbout.h"

#include "ui_CFormAbout.h"

#include "CServiceAddress.h"
#include "IEditor.h"

#include <QCoreApplication>

static void initEditorResources() { Q_INIT_RESOURCE(editor); }

CFormAbout::CFormAbout(QWidget* parent) : QDialog(parent)
{
    // The static initialiser registers the resources once, before setupUi() builds widgets that
    // may use them.
    static const bool resourcesReady = (initEditorResources(), true);
    Q_UNUSED(resourcesReady)
    ui = new Ui::CFormAbout;
    ui->setupUi(this);
    ui->labelAppName->setText(QStringLiteral("<h3>Quillora</h3>"));
    ui->labelAppVer->setText(tr("Version") + QLatin1Char(' ') + QCoreApplication::applicationVersion());
    // Without a configured site the box shows no link.
    const QString site = CServiceAddress::base(QStringLiteral("site"));
    if (!site.isEmpty()) {
        // The address lands in both the href and the visible text, so it is escaped for HTML
        // first.
        const QString escaped = site.toHtmlEscaped();
        ui->label_2->setText(
            QStringLiteral("<p><a href=\"%1\"><span style=\"text-decoration: underline; color:#0381ef;\">%1</span></a></p>")
                .arg(escaped));
    }
}

CFormAbout::~CFormAbout() { delete ui; }

void CFormAbout::on_label_2_linkActivated(const QString& link)
{
    // The configured site is read again and opened, not the address from the label.
    Q_UNUSED(link)
    const QString site = CServiceAddress::base(QStringLiteral("site"));
    if (!site.isEmpty() && IEditor::instance)
        IEditor::instance->showHelpUrl(site);
}
