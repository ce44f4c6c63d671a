/*
 * Shows the account or cloud site in a dialog and finds out who is signed in by reading the
 * profile page's HTML. A finished load arrives in finishLoading, which passes the stored
 * orientation and dependency to a project page and, while the backend reports no login, has
 * viewSource copy the HTML into a hidden text edit. That edit's textChanged signal runs
 * onTextChanged, which extracts the email, gives it to the backend and then opens the cloud page
 * or closes the dialog. The view and page are created by the first load and are null until then.
 */
#include "CAuthorizationWeb.h"

#include "CAuthorizationItem.h"
#include "CWebEnginePage.h"
#include "EditorLogging.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// Matched literally, so the field is found only with exactly this attribute order, spacing and
// quoting.
const QLatin1String emailMarker("type=\"hidden\" name=\"email\" value=\"");

} // namespace

CAuthorizationWeb::CAuthorizationWeb(QWidget* parent) : CAuthorizationWeb(CCloudAddresses::fromServices(), parent) {}

CAuthorizationWeb::CAuthorizationWeb(const CCloudAddresses& addresses, QWidget* parent)
    : QDialog(parent), m_addresses(addresses)
{
    m_sourceHolder = new QTextEdit(this);
    m_sourceHolder->hide();
    connect(m_sourceHolder, &QTextEdit::textChanged, this, &CAuthorizationWeb::onTextChanged);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    m_layout->addWidget(m_message, 1);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(12, 12, 12, 12);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, yet the dialog finishes with the Accepted result.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    inner->addWidget(buttons);
    m_layout->addLayout(inner);

    // Without an account site the hidden instance starts no web engine.
    if (!m_addresses.profilePage().isEmpty())
        load(m_addresses.profilePage());
}

void CAuthorizationWeb::ensureView()
{
    if (m_view)
        return;
    m_page = new CWebEnginePage(m_addresses, this);
    // Hands over a name set before the page existed; later ones go through setFilename.
    m_page->setFilename(m_fileName);
    m_view = new QWebEngineView(this);
    m_view->setPage(m_page);
    // Set on the default profile, so it affects everything in the process that uses that profile.
    QWebEngineProfile::defaultProfile()->setHttpUserAgent(QStringLiteral("Brindlemosaic"));
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_view, &QWebEngineView::loadProgress, this, &CAuthorizationWeb::setProgress);
    connect(m_view, &QWebEngineView::loadFinished, this, &CAuthorizationWeb::finishLoading);
    connect(m_page, &CWebEnginePage::sslError, this, &CAuthorizationWeb::sslError);
    connect(m_page, &CWebEnginePage::urlAsked, this, &CAuthorizationWeb::urlAsked);
    // Index 0 puts the view above the message label, which the constructor added first.
    m_layout->insertWidget(0, m_view, 1);
}

void CAuthorizationWeb::load(const QUrl& page)
{
    ensureView();
    m_view->load(getRandomUrl(page.toString()));
}

void CAuthorizationWeb::showMessage(const QString& text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

QString CAuthorizationWeb::message() const
{
    // Unlike isVisible, this also reports the text while the dialog itself is hidden.
    return m_message->isVisibleTo(const_cast<CAuthorizationWeb*>(this)) ? m_message->text() : QString();
}

QUrl CAuthorizationWeb::getRandomUrl(const QString& url)
{
    QString text = url;
    // The time in milliseconds makes the address differ between loads, so a cached copy does not
    // match: page?a=1 becomes page?a=1&1700000000000, and plain page becomes page?1700000000000.
    text += url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    text += QString::number(QDateTime::currentMSecsSinceEpoch());
    return QUrl(text, QUrl::TolerantMode);
}

void CAuthorizationWeb::setCloud(bool cloud)
{
    m_cloud = cloud;
    if (cloud) {
        if (m_addresses.cloudPage().isEmpty()) {
            showMessage(tr("<h3>No cloud address is configured.</h3>")
                        + tr("<p>Set the cloud site's address in the setting \"%1\" or in the environment variable "
                             "%2.</p>")
                              .arg(QStringLiteral("services/cloud"), QStringLiteral("QUILLORA_SERVICE_CLOUD")));
            return;
        }
        // A view already on a project page is left alone, so its state is not lost to a reload.
        if (!m_view || !m_addresses.isProjectPage(m_view->url()))
            load(m_addresses.cloudPage());
        return;
    }
    if (m_addresses.profilePage().isEmpty())
        return;
    if (!m_view || !m_addresses.isProfilePage(m_view->url()))
        load(m_addresses.profilePage());
}

void CAuthorizationWeb::setFilename(const QString& fileName)
{
    m_fileName = fileName;
    if (m_page)
        m_page->setFilename(fileName);
}

void CAuthorizationWeb::setOrientation(int orientation)
{
    // Out-of-range values fall back to 1 rather than to the nearest bound: both 0 and 4 give 1.
    m_orientation = orientation < 1 || orientation > 3 ? 1 : orientation;
}

QString CAuthorizationWeb::dependencyScript(const QString& dependency)
{
    // The array lets the JSON writer do the escaping: the text a"b gives ["a\"b"], and dropping
    // the first and last byte leaves "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{dependency}).toJson(QJsonDocument::Compact);
    // The array's brackets around the one string literal go. Older script engines end a line at
    // U+2028 and U+2029 even inside a string, so those are written as escapes.
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    literal.replace(QChar(0x2028), QLatin1String("\\u2028")).replace(QChar(0x2029), QLatin1String("\\u2029"));
    return QStringLiteral("project_dependency=") + literal;
}

void CAuthorizationWeb::setProgress(int p)
{
    QString title = m_view ? m_view->page()->title() : QString();
    if (title.isEmpty())
        title = tr("Loading...");
    // The percentage appears only from 1 to 99; at 0 and 100 the title stands alone.
    setWindowTitle(p >= 1 && p <= 99 ? tr("%1 (%2%)").arg(title).arg(p) : title);
}

void CAuthorizationWeb::finishLoading(bool ok)
{
    qCDebug(lcEditorPublishing) << "void CAuthorizationWeb::finishLoading(bool)" << ok;
    if (!m_view)
        return;
    // A failed load hides the view but keeps any message, so the certificate text from sslError
    // stays readable; only a successful load clears it.
    m_view->setVisible(ok);
    if (ok)
        showMessage(QString());
    const QUrl url = m_view->url();
    if (m_addresses.isLoginPage(url)) {
        if (m_backend)
            m_backend->setLogin(QString());
    } else if (m_addresses.isProjectPage(url)) {
        // Script variables vanish with the page, so both are set after each load. A setOrientation
        // or setDependency call made later reaches the page only at the next load.
        m_page->runJavaScript(QStringLiteral("project_orientation=%1").arg(m_orientation));
        m_page->runJavaScript(dependencyScript(m_dependency));
    }
    if (m_backend && !m_backend->isLoggedIn())
        viewSource();
    QTimer::singleShot(100, this, &CAuthorizationWeb::updateGeometry);
}

void CAuthorizationWeb::sslError(QString error)
{
    qCDebug(lcEditorPublishing) << "void CAuthorizationWeb::sslError(QString)" << error;
    // Escaped because the label renders this message as HTML.
    showMessage(tr("<h3>The page was not loaded.</h3><p>Its certificate was refused: %1</p>").arg(error.toHtmlEscaped()));
}

void CAuthorizationWeb::urlAsked(QUrl url)
{
    qCDebug(lcEditorPublishing) << "void CAuthorizationWeb::urlAsked(QUrl)" << CCloudAddresses::forLog(url);
    if (!m_addresses.isAppLink(url))
        return;
    // The link goes to the system's handler, and the embedded view returns to the cloud page.
    QDesktopServices::openUrl(url);
    load(m_addresses.cloudPage());
}

void CAuthorizationWeb::viewSource()
{
    if (!m_page)
        return;
    // toHtml answers asynchronously, possibly after the dialog is destroyed; the QPointer is null
    // by then and the HTML is dropped.
    QPointer<QTextEdit> holder = m_sourceHolder;
    m_page->toHtml([holder](const QString& html) {
        if (holder)
            holder->setPlainText(html);
    });
}

void CAuthorizationWeb::onTextChanged()
{
    // The source arrives late and from whichever page was loaded, so it is read only while the
    // view is on a profile page.
    if (!m_view || !m_addresses.isProfilePage(m_view->url()))
        return;
    const QString source = m_sourceHolder->toPlainText();
    const int marker = source.indexOf(emailMarker);
    // A profile page without the hidden field names nobody: no login, and the dialog stays.
    if (marker < 0)
        return;
    // The value runs from just after the marker to the next quote and bracket: for value="AbC">
    // the backend gets abc.
    const int start = marker + emailMarker.size();
    const int end = source.indexOf(QLatin1String("\">"), start);
    if (end < 0)
        return;
    if (m_backend)
        m_backend->setLogin(source.mid(start, end - start).toLower());
    // A sign-in made on the way to the cloud continues there.
    if (m_cloud)
        load(m_addresses.cloudPage());
    else
        close();
}

// Shifts the fixed width by one pixel, alternately down and up, so each call causes a real resize
// without drift: 800 becomes 799, then 800 again. It hides the non-virtual
// QWidget::updateGeometry, so calls made through a QWidget pointer do not come here.
void CAuthorizationWeb::updateGeometry()
{
    const int nudge = m_widthNudge;
    m_widthNudge = -nudge;
    setFixedWidth(width() - nudge);
}
