/*
 * Derives the button's text and icon from one string, the image file name. Paste, rename and reset
 * all go through setImageFileName, so the display and both change signals follow from that one
 * place. The rest is the context menu, whose actions belong to the button and outlive each popup.
 */
#include "CIconedButton.h"

#include "CAppPaths.h"
#include "CCacheFileRename.h"
#include "CIconFont.h"
#include "COrientedImage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPixmap>

namespace {
const QString kIconPrefix = QStringLiteral("icon:");
}

CIconedButton::CIconedButton(QWidget* parent)
    : QPushButton(parent)
    , m_copyAction(new QAction(tr("Copy file name"), this))
    , m_pasteAction(new QAction(tr("Paste file name"), this))
    , m_renameAction(new QAction(tr("Rename file"), this))
{
    // The text of an "icon:" value is a glyph name, which becomes a picture only in this font.
    setFont(CIconFont::font(20));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CIconedButton::showCustomMenu);
    connect(m_copyAction, &QAction::triggered, this, [this] {
        if (!m_imageFileName.isEmpty())
            QApplication::clipboard()->setText(m_imageFileName);
    });
    connect(m_pasteAction, &QAction::triggered, this,
            [this] { setImageFileName(QApplication::clipboard()->text()); });
    connect(m_renameAction, &QAction::triggered, this, [this] {
        const QString renamed = CCacheFileRename::rename(this, m_imageFileName);
        // An empty result means there is no new name, so the button keeps the one it has.
        if (!renamed.isEmpty())
            setImageFileName(renamed);
    });
}

void CIconedButton::setImageFileName(const QString& newImageFileName)
{
    // Setting the same name again emits nothing, which also ends a loop between two properties
    // bound to each other.
    if (newImageFileName == m_imageFileName)
        return;
    m_imageFileName = newImageFileName;
    // Sent before the text and icon change, so a slot that runs directly sees the new name with
    // the old picture.
    emit imageFileNameChanged(newImageFileName);
    if (newImageFileName.isEmpty()) {
        setText(QString());
        setIcon(QIcon());
        emit haveImageChanged(false);
        return;
    }
    if (newImageFileName.startsWith(kIconPrefix)) {
        // For example, "icon:star" leaves the text "star" and no icon.
        setText(QString(newImageFileName).remove(kIconPrefix));
        setIcon(QIcon());
    } else {
        // A name from a document or the clipboard may point anywhere: only cache files are shown.
        const QString path = CAppPaths::resolveInCache(newImageFileName);
        setText(QString());
        setIcon(path.isEmpty() ? QIcon() : QIcon(QPixmap::fromImage(COrientedImage::read(path))));
        setIconSize(size());
    }
    // Follows haveImage(), which looks at the name alone: a name that resolves to no cache file
    // still counts.
    emit haveImageChanged(true);
}

void CIconedButton::resetImageFileName()
{
    setImageFileName(QString());
}

void CIconedButton::showCustomMenu(const QPoint& pos)
{
    QMenu menu(this);
    menu.addAction(m_copyAction);
    menu.addAction(m_pasteAction);
    menu.addAction(m_renameAction);
    menu.exec(mapToGlobal(pos));
}
