// The Help menu: the About box and the makers' documentation, tutorials and support pages.

#include "CEditor.h"

#include "CAnalytics.h"
#include "CFormAbout.h"
#include "CServiceAddress.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

void CEditor::aboutForm()
{
    // The box is shown without blocking this function: show() returns at once, and application
    // modality keeps the other windows from input meanwhile.
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("About"), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("about"), QString(), QString());
    auto* about = new CFormAbout(this);
    about->setWindowModality(Qt::ApplicationModal);
    // The box keeps light colours in the dark editor.
    QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"));
    // The factory gives null where this style is not available. A widget does not own the style
    // set on it, so a created one is parented to the box and goes with it; the application's
    // shared style must not be parented that way.
    if (style)
        style->setParent(about);
    else
        style = QApplication::style();
    about->setStyle(style);
    about->setPalette(QPalette(QColor(QStringLiteral("#eee"))));
    about->setStyleSheet(QStringLiteral("QWidget { font: 14px;color:black;}"));
    about->show();
}

void CEditor::showHelp()
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Help"), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("help"), QString(), QString());
    openServicePage(CServiceAddress::docsBase(), QString(), QStringLiteral("docs"));
}

void CEditor::serviceSupport()
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Support"), QString(), 0);
    openServicePage(CServiceAddress::base(QStringLiteral("site")), QStringLiteral("/learn/"), QStringLiteral("site"));
}

void CEditor::showTutorials()
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Tutorials"), QString(), 0);
    openServicePage(CServiceAddress::docsBase(), QStringLiteral("/tutorials/tutorials.html"), QStringLiteral("docs"));
}

void CEditor::openServicePage(const QString& base, const QString& path, const QString& key)
{
    // An empty base means that no address is set, and the user is told which key to fill in.
    if (base.isEmpty()) {
        showNoAddress(tr("<h3>No address is configured for this page.</h3>"), key);
        return;
    }
    // Joined without a separator, so each path brings its own leading slash; showHelp passes an
    // empty path and opens the base itself.
    showHelpUrl(base + path);
}

void CEditor::showNoAddress(const QString& text, const QString& key)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    box.setWindowModality(Qt::WindowModal);
    // For the key "docs" the text names "services/docs" and QUILLORA_SERVICE_DOCS.
    box.setInformativeText(tr("Set the address (https) as \"services/%1\" in the settings or in the environment "
                              "variable %2.")
                               .arg(key, QStringLiteral("QUILLORA_SERVICE_") + key.toUpper()));
    box.exec();
}
