#include "CBlock.h"

#include "CBlockProcessor.h"
#include "CControlsDelegateProperties.h"
#include "CDatabasesModel.h"
#include "CDelegatesInfo.h"
#include "CGenericMapModel.h"
#include "CGeneratedClass.h"
#include "CItemsContainer.h"
#include "CMagazine.h"
#include "CModel3DDelegate.h"
#include "CSqlActionsProcessor.h"
#include "CSqlModel.h"
#include "CSqlUpdateInformator.h"

#include <QLocale>

namespace {

const char* const kHumanNames[] = {
    QT_TRANSLATE_NOOP("CBlock", "text"),           QT_TRANSLATE_NOOP("CBlock", "image gallery"),
    QT_TRANSLATE_NOOP("CBlock", "audio"),          QT_TRANSLATE_NOOP("CBlock", "web view"),
    QT_TRANSLATE_NOOP("CBlock", "youtube video"),  QT_TRANSLATE_NOOP("CBlock", "map"),
    QT_TRANSLATE_NOOP("CBlock", "video"),          QT_TRANSLATE_NOOP("CBlock", "animation"),
    QT_TRANSLATE_NOOP("CBlock", "camera"),         QT_TRANSLATE_NOOP("CBlock", "pdf pages"),
    QT_TRANSLATE_NOOP("CBlock", "diorama"),        QT_TRANSLATE_NOOP("CBlock", "3d model"),
    QT_TRANSLATE_NOOP("CBlock", "chart"),          QT_TRANSLATE_NOOP("CBlock", "table"),
    QT_TRANSLATE_NOOP("CBlock", "form"),           QT_TRANSLATE_NOOP("CBlock", "calendar"),
    QT_TRANSLATE_NOOP("CBlock", "audio recorder"), QT_TRANSLATE_NOOP("CBlock", "component"),
    QT_TRANSLATE_NOOP("CBlock", "pdf viewer"),     QT_TRANSLATE_NOOP("CBlock", "http request"),
    QT_TRANSLATE_NOOP("CBlock", "string"),         QT_TRANSLATE_NOOP("CBlock", "number"),
    QT_TRANSLATE_NOOP("CBlock", "boolean"),        QT_TRANSLATE_NOOP("CBlock", "date"),
    QT_TRANSLATE_NOOP("CBlock", "array"),          QT_TRANSLATE_NOOP("CBlock", "timer"),
    QT_TRANSLATE_NOOP("CBlock", "in-app purchase")};
constexpr int kBlockKinds = int(sizeof(kHumanNames) / sizeof(kHumanNames[0]));
constexpr int kDelegateTypeIndex = CBlockProperties::DelegateTypeRow;
constexpr int kControlCurrentIndex = CControlsDelegateProperties::ControlCurrentIndexRow;

} // namespace

CBlock::CBlock(CBlock::DelegateEnum kind, CItemsContainer* container, CBlock* prototype)
    : CBlockProperties(CEnums::ObjectTypeBlock)
{
    m_delegateType = kind;
    if (prototype) {
        // Everything but identity comes from the prototype.
        const quint32 ownId = id();
        copyContentFrom(prototype);
        setId(ownId);
        setDelegateType(kind);
    }
    if (container)
        container->base()->insertChild(this, -1);
}

CBase* CBlock::createEmpty() const { return new CBlock(m_delegateType); }

void CBlock::setDelegateType(CBlock::DelegateEnum kind)
{
    if (m_delegateType == kind)
        return;
    aboutToChange(kDelegateTypeIndex);
    m_delegateType = kind;
    changeDelegateType();
    emit delegateTypeChanged(kind);
    propertyChanged(kDelegateTypeIndex);
}

void CBlock::changeDelegateType()
{
    // A processor made later starts with a fresh delegate of the kind then current.
    if (m_processor)
        m_processor->setTransform(m_delegateType);
}

CBlockProcessor* CBlock::processor() const
{
    if (!m_processor)
        m_processor = new CBlockProcessor(m_delegateType, const_cast<CBlock*>(this));
    return m_processor;
}

void CBlock::emitPropertyChanged(int index)
{
    if (index == kDelegateTypeIndex)
        emit delegateTypeChanged(m_delegateType);
    else
        CBlockProperties::emitPropertyChanged(index);
}

QString CBlock::typeStr(int kind)
{
    return kind >= 0 && kind < kBlockKinds ? CDelegatesInfo::typeToString(kind) : QString();
}

QString CBlock::typeStrHuman(int kind)
{
    return kind >= 0 && kind < kBlockKinds ? tr(kHumanNames[kind]) : QString();
}

QString CBlock::typeStr() const { return typeStr(m_delegateType); }

QString CBlock::typeStrHuman() const { return typeStrHuman(m_delegateType); }

CGeneratedClass* CBlock::delegate() const { return processor()->delegate(); }

int CBlock::blockIndexInPage() const
{
    const CBase* holder = parentBase();
    return holder ? row() - holder->pageChildCount() : -1;
}

void CBlock::takeSnapshot(bool on)
{
    if (m_snapshot == on)
        return;
    m_snapshot = on;
    emit snapshotModeChanged(on);
}

void CBlock::setControlsText(double value)
{
    if (m_delegateType != DelegateControls)
        return;
    delegate()->setProperty(kControlCurrentIndex, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void CBlock::copyContentFrom(const CBase* source)
{
    CBlockProperties::copyContentFrom(source);
    if (const auto* block = qobject_cast<const CBlock*>(source)) {
        setDelegateType(block->m_delegateType);
        // Content neither side made holds the defaults on both.
        if (block->m_processor || m_processor)
            processor()->copyFrom(block->processor());
    }
}

QList<const CAbstractGeneratedClass*> CBlock::fileChildren() const
{
    // A delegate never made holds the defaults of its kind, and no default names a file.
    QList<const CAbstractGeneratedClass*> result = CBlockProperties::fileChildren();
    if (const CGeneratedClass* content = m_processor ? m_processor->delegateIfMade() : nullptr)
        result.append(content);
    return result;
}

QStringList CBlock::extraFiles() const
{
    const CGenericMapModel* points = m_processor ? m_processor->mapModelIfMade() : nullptr;
    QStringList files = points ? points->files() : QStringList();
    // A model lies in a folder of its own with the buffers and pictures it names: the block
    // travels with the whole folder, not with the model's file alone.
    const auto* model = qobject_cast<const CModel3DDelegate*>(m_processor ? m_processor->delegateIfMade() : nullptr);
    const int slash = model ? model->modelFilename().indexOf(QLatin1Char('/')) : -1;
    if (slash > 0)
        files.append(model->modelFilename().left(slash));
    // The images a database refers to travel with the block that uses it.
    const CMagazine* owner = database().isEmpty() ? nullptr : magazine();
    if (owner) {
        const QString images = owner->databasesModel()->getDatabaseInfo(database()).savedImages;
        const QStringList names = images.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& name : names) {
            if (!files.contains(name))
                files.append(name);
        }
    }
    return files;
}

CSqlModel* CBlock::sqlModel() const
{
    if (m_sqlModel)
        return m_sqlModel;
    auto* self = const_cast<CBlock*>(this);
    m_sqlModel = new CSqlModel(self);
    connect(self, &CBlockProperties::databaseChanged, m_sqlModel, [self] { self->runSqlModel(); });
    connect(self, &CBlockProperties::sqlQueryChanged, m_sqlModel, [self] { self->runSqlModel(); });
    connect(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged, m_sqlModel,
            [self](const QString& databaseName, const QString&) {
                if (!self->database().isEmpty() && databaseName == CSqlActionsProcessor::connectionName(self->database()))
                    self->runSqlModel();
            });
    runSqlModel();
    return m_sqlModel;
}

void CBlock::runSqlModel() const
{
    if (m_sqlModel)
        m_sqlModel->setBlockQuery(database(), sqlQuery());
}
