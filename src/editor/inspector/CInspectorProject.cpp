/*
 * Serves the project side of the inspector: the start page list, the preview device and
 * orientation, the test user and language, the exit password and a delayed font refresh. Model
 * changes mark the page list stale, and it is rebuilt at once only if its box is visible. The test
 * user lives in QSettings; readRuntimeUser fills in missing keys, then copies the values to the
 * magazine and the controls, and the editing slots write back to both settings and magazine. The
 * exit password alone travels as an undo command.
 */
#include "CInspector.h"

#include "CBasePropertyCommand.h"
#include "CBlock.h"
#include "CDeviceList.h"
#include "CEditorUtilsChangeHelper.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPagesContainer.h"
#include "CPasswordHash.h"
#include "CProject.h"
#include "CStyle.h"
#include "CInspectorForm.h"

#include <QDebug>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int deviceFieldCount = 7;
// The highest field read from a device row, so a row needs at least deviceFieldCount (7) entries.
constexpr int deviceSystemField = 6;
constexpr int systemFontDelay = 150;

const QString signedKey = QStringLiteral("editor_isFirebaseAuthSigned");
const QString languageKey = QStringLiteral("editor_languageCode");

// The test user's text keys, their defaults and the magazine fields they mirror.
struct RuntimeUserField
{
    // Both the settings key and the object name of the line edit that shows the value:
    // readRuntimeUser and storeLineEdit find the control by it, so renaming one without the other
    // cuts the link.
    const char* key;
    const char* defaultValue;
    void (CMagazine::*set)(const QString&);
};

const RuntimeUserField runtimeUserFields[] = {
    {"editor_firebaseUserId", "zncsPxyzztfxVmphJo", &CMagazine::setFirebaseUserId},
    {"editor_firebaseUserName", "Alex Sample", &CMagazine::setFirebaseUserName},
    {"editor_firebaseUserEmail", "alex.sample@example.com", &CMagazine::setFirebaseUserEmail},
    {"editor_firebaseUserPhone", "+123456789", &CMagazine::setFirebaseUserPhone},
    {"editor_firebaseUserProvider", "Firebase", &CMagazine::setFirebaseUserProvider},
    {"editor_firebaseDeviceToken", "pushSampleId", &CMagazine::setFirebaseDeviceToken},
};

// The language part of the locale name: "de_DE" gives "de".
QString systemLanguage() { return QLocale::system().name().left(2); }

} // namespace

// ---- start page ----

void CInspector::setupPageListComboBox(QComboBox* box) const
{
    // Marks the refill as a program change until the method returns, so handlers that ask
    // getReason can tell it from a choice by the user.
    const CEditorUtils::ChangeHelper guard(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    box->clear();
    // Titles and ids run in parallel; row 0 is the default entry with id 0, which is also the one
    // chosen when there is no magazine.
    QStringList titles{QStringLiteral("Default")};
    QVariantList ids{0};
    const CMagazine* projectMagazine = magazine();
    if (projectMagazine) {
        // The walk begins at the magazine itself; the first step skips it.
        CBase::Container<const CBase*>::iterator it(projectMagazine, 0);
        const CBase::Container<const CBase*>::iterator end(nullptr, 1);
        for (++it; it != end; ++it) {
            if ((*it)->objectType() == CEnums::ObjectTypePage) {
                titles.append((*it)->title());
                ids.append(QVariant::fromValue((*it)->id()));
            }
        }
    }
    const quint32 startPage = projectMagazine ? projectMagazine->startPageId() : 0;
    // An id that matches no row leaves the default chosen: with ids 0, 12 and 15, start page 15
    // selects row 2 and an absent page 99 selects row 0.
    int current = 0;
    for (int i = 0; i < ids.size(); ++i) {
        if (ids.at(i).toUInt() == startPage) {
            current = i;
            break;
        }
    }
    box->addItems(titles);
    // A row number leads back to its page id through this list, so it must keep the order of the
    // titles.
    box->setProperty(CEditorUtils::uiValuesListProperty(), ids);
    box->setCurrentIndex(current);
}

void CInspector::whenModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QVector<int>& roles)
{
    Q_UNUSED(topLeft)
    Q_UNUSED(bottomRight)
    if (roles.contains(Qt::DisplayRole))
        pageListChanged();
}

void CInspector::whenModelReset(bool inProgress)
{
    if (!inProgress)
        pageListChanged();
}

void CInspector::whenStructureChanged(const QString& path)
{
    CBase* base = project() ? project()->baseByPath(path) : nullptr;
    if (dynamic_cast<CPagesContainer*>(base))
        pageListChanged();
}

void CInspector::pageListChanged()
{
    // A hidden box only gets the mark, which spares walking the project on each change; the next
    // refreshPageList does the work.
    m_pageListStale = true;
    if (m_ui->magazineStartPageId->isVisible())
        refreshPageList();
}

void CInspector::refreshPageList()
{
    if (!m_pageListStale)
        return;
    // Cleared before the refill, so a change reported during it marks the list stale again instead
    // of being lost.
    m_pageListStale = false;
    setupPageListComboBox(m_ui->magazineStartPageId);
}

// ---- target device and orientation ----

void CInspector::setupTargetDevice(QComboBox* box)
{
    // The shell's reader: trimmed lines, headings apart, the first of repeated names kept.
    setupTargetDevice(box, CDeviceList::load());
}

void CInspector::setupTargetDevice(QComboBox* box, const CDeviceList& devices)
{
    box->clear();
    QStringList names;
    for (const CDeviceList::Group& group : devices.groups()) {
        for (const QStringList& fields : group.devices) {
            // The system, field 6, decides the orientation of the size.
            if (fields.size() < deviceFieldCount) {
                qWarning() << "Inspector: a preview device without a system is left out:" << fields.value(0);
                continue;
            }
            // The name is both the shown text and the key by which the selection handler finds the
            // row.
            names.append(fields.constFirst());
            m_targetDevices.insert(fields.constFirst(), fields);
        }
    }
    box->addItems(names);
    box->setProperty(CEditorUtils::uiValuesListProperty(), names);
}

void CInspector::on_magazineTargetDevice_currentIndexChanged(const QString& text)
{
    // Filling the box from code must not overwrite the magazine's size.
    if (CEditorUtils::ChangeHelper::getReason(m_ui->magazineTargetDevice)
        == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;
    const QStringList fields = m_targetDevices.value(text);
    if (text.isEmpty() || fields.size() < deviceFieldCount)
        return;
    const int system = fields.at(deviceSystemField).toInt();
    // Systems 1 and 2 take field 2 as width and field 1 as height, the others the reverse: with
    // 1920 and 1080 in fields 1 and 2, system 1 gives 1080 by 1920.
    const bool phone = system == 1 || system == 2;
    m_ui->magazineWidth->setValue(fields.at(phone ? 2 : 1).toInt());
    m_ui->magazineHeight->setValue(fields.at(phone ? 1 : 2).toInt());
}

void CInspector::on_btnPortrait_clicked(bool checked)
{
    const int width = m_ui->magazineWidth->value();
    const int height = m_ui->magazineHeight->value();
    // Swaps only a size that is wider than high, 1280 by 720 to 720 by 1280; a repeated click or a
    // square changes nothing. Both values are read beforehand, as the first setValue overwrites
    // one.
    if (checked && width > height) {
        m_ui->magazineWidth->setValue(height);
        m_ui->magazineHeight->setValue(width);
    }
}

void CInspector::on_btnLandscape_clicked(bool checked)
{
    const int width = m_ui->magazineWidth->value();
    const int height = m_ui->magazineHeight->value();
    if (checked && width < height) {
        m_ui->magazineWidth->setValue(height);
        m_ui->magazineHeight->setValue(width);
    }
}

void CInspector::onMagazineGeometryChanged()
{
    const QSignalBlocker portraitBlocker(m_ui->btnPortrait);
    const QSignalBlocker landscapeBlocker(m_ui->btnLandscape);
    // A square counts as portrait. The blocked buttons take their state without signalling it, so
    // no listener takes this for a choice by the user.
    const bool landscape = m_ui->magazineHeight->value() < m_ui->magazineWidth->value();
    m_ui->btnLandscape->setChecked(landscape);
    m_ui->btnPortrait->setChecked(!landscape);
}

// ---- runtime test user and locale ----

void CInspector::readRuntimeUser()
{
    QSettings settings;
    // Each default only where its own key is missing: the author's other values stay.
    if (!settings.contains(signedKey))
        settings.setValue(signedKey, false);
    for (const RuntimeUserField& field : runtimeUserFields) {
        if (!settings.contains(QLatin1String(field.key)))
            settings.setValue(QLatin1String(field.key), QLatin1String(field.defaultValue));
    }
    CMagazine* projectMagazine = magazine();
    const bool isSigned = settings.value(signedKey).toBool();
    if (projectMagazine)
        projectMagazine->setFirebaseAuthSigned(isSigned);
    m_ui->editor_isFirebaseAuthSigned->setChecked(isSigned);
    for (const RuntimeUserField& field : runtimeUserFields) {
        const QString value = settings.value(QLatin1String(field.key)).toString();
        if (projectMagazine)
            (projectMagazine->*field.set)(value);
        if (auto* edit = findChild<QLineEdit*>(QLatin1String(field.key)))
            edit->setText(value);
    }

    QStringList languages;
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                            QLocale::AnyCountry);
    // Many locales share a language: en_US and en_GB both give en, hence the removal of
    // duplicates.
    for (const QLocale& locale : locales)
        languages.append(locale.name().section(QLatin1Char('_'), 0, 0));
    languages.removeDuplicates();
    std::sort(languages.begin(), languages.end());
    {
        // Adding items to the empty box selects the first one. Unblocked, that would make
        // on_editor_languageCode_currentTextChanged store it and replace the author's language
        // before it is read below.
        const QSignalBlocker blocker(m_ui->editor_languageCode);
        m_ui->editor_languageCode->addItems(languages);
    }
    if (!settings.contains(languageKey))
        settings.setValue(languageKey, systemLanguage());
    const QString language = settings.value(languageKey).toString();
    if (projectMagazine)
        projectMagazine->setEditorLanguageCode(language);
    // Runs unblocked: the slot finds the same language in the settings and does not write them
    // again.
    m_ui->editor_languageCode->setCurrentText(language);
    m_ui->labelSystemLang->setText(tr("Your current system language: <b>%1</b>").arg(systemLanguage()));
}

void CInspector::on_editor_isFirebaseAuthSigned_clicked(bool checked)
{
    QSettings().setValue(signedKey, checked);
    if (CMagazine* projectMagazine = magazine())
        projectMagazine->setFirebaseAuthSigned(checked);
}

void CInspector::storeLineEdit(const QString& key)
{
    const auto* edit = findChild<QLineEdit*>(key);
    if (!edit)
        return;
    QSettings().setValue(key, edit->text());
    for (const RuntimeUserField& field : runtimeUserFields) {
        // The key picks the setter that mirrors the text in the magazine; without a magazine the
        // settings alone are updated.
        if (key == QLatin1String(field.key) && magazine())
            (magazine()->*field.set)(edit->text());
    }
}

void CInspector::on_editor_firebaseUserId_editingFinished() { storeLineEdit(QStringLiteral("editor_firebaseUserId")); }
void CInspector::on_editor_firebaseUserName_editingFinished()
{
    storeLineEdit(QStringLiteral("editor_firebaseUserName"));
}
void CInspector::on_editor_firebaseUserEmail_editingFinished()
{
    storeLineEdit(QStringLiteral("editor_firebaseUserEmail"));
}
void CInspector::on_editor_firebaseUserPhone_editingFinished()
{
    storeLineEdit(QStringLiteral("editor_firebaseUserPhone"));
}
void CInspector::on_editor_firebaseUserProvider_editingFinished()
{
    storeLineEdit(QStringLiteral("editor_firebaseUserProvider"));
}
void CInspector::on_editor_firebaseDeviceToken_editingFinished()
{
    storeLineEdit(QStringLiteral("editor_firebaseDeviceToken"));
}

// The exit password is typed and never shown: leaving the field after an edit stores the hash
// of what it holds (one undo step; an emptied field removes the password) and empties it again.
// A field left without an edit (tabbing through) changes nothing.
void CInspector::on_lineEditPasswordClose_editingFinished()
{
    QLineEdit* field = m_ui->lineEditPasswordClose;
    CMagazine* projectMagazine = magazine();
    if (!projectMagazine || !field->isModified())
        return;
    const QString typed = field->text();
    field->clear();
    // Otherwise the emptied field could still count as edited, and the next focus loss would be
    // taken as removing the password.
    field->setModified(false);
    if (typed.isEmpty() && projectMagazine->applicationPasswordHash().isEmpty())
        return;
    // The project is addressed as the binder addresses it: by the empty path.
    auto* command = new CBasePropertyCommand(QStringList{QString()});
    // The command gets the hash or an empty string, so the typed text does not enter the undo
    // history.
    command->setProperty(CMagazineProperties::ApplicationPasswordHashRow,
                         typed.isEmpty() ? QString() : CPasswordHash::hash(typed));
    emit execCommand(command);
}

// Whether a password is set shows as the empty field's hint.
void CInspector::showExitPasswordState()
{
    const CMagazine* projectMagazine = magazine();
    const bool set = projectMagazine && !projectMagazine->applicationPasswordHash().isEmpty();
    m_ui->lineEditPasswordClose->setPlaceholderText(set ? tr("password set: type a new one, or empty the field to remove it")
                                                        : QString());
}

void CInspector::on_editor_languageCode_currentTextChanged(const QString& text)
{
    Q_UNUSED(text)
    const QString language = m_ui->editor_languageCode->currentText();
    QSettings settings;
    // The same value again would still rewrite the settings file.
    if (settings.value(languageKey).toString() != language)
        settings.setValue(languageKey, language);
    if (CMagazine* projectMagazine = magazine())
        projectMagazine->setEditorLanguageCode(language);
}

void CInspector::whenSystemFontChanged()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    // The style is both captured and the timer's context, so deleting it within the delay cancels
    // the call before the pointer is used. It is taken now: choosing another block meanwhile does
    // not redirect the call.
    QTimer::singleShot(systemFontDelay, block->style(), [style = block->style()] {
        QMetaObject::invokeMethod(style, "currentOsChanged");
    });
}
