#pragma once

#include "CBlockProperties.h"

class CBlockProcessor;
class CGeneratedClass;
class CItemsContainer;
class CSqlModel;

// A page item of one widget kind. Its content settings live in the delegate of its
// processor; the block itself holds geometry, interaction and its database connection.
class QUILLORA_CORE_EXPORT CBlock : public CBlockProperties
{
    Q_OBJECT
    Q_PROPERTY(int delegateType READ delegateTypeValue WRITE setDelegateTypeValue NOTIFY delegateTypeChanged)

public:
    enum DelegateEnum {
        DelegateArticle = 0,
        DelegateGallery = 1,
        DelegateAudio = 2,
        DelegateWeb = 3,
        DelegateYouTube = 4,
        DelegateGoogleMap = 5,
        DelegateVideo = 6,
        DelegateAnimation = 7,
        DelegateCamera = 8,
        DelegatePdf = 9,
        DelegateDiorama = 10,
        DelegateModel3D = 11,
        DelegateCharts = 12,
        DelegateTable = 13,
        DelegateControls = 14,
        DelegateCalendar = 15,
        DelegateRecord = 16,
        DelegateCustom = 17,
        DelegatePdfViewer = 18,
        DelegateHttpRequest = 19,
        DelegateVarString = 20,
        DelegateVarNumber = 21,
        DelegateVarBoolean = 22,
        DelegateVarDate = 23,
        DelegateVarArray = 24,
        DelegateVarTimer = 25,
        DelegatePurchase = 26,
        DelegateQml = 28,
        DelegateNone = 29
    };
    Q_ENUM(DelegateEnum)

    enum DataSourceTypeEnum { DataSourceNone = 0, DataSourceSql = 1, DataSourceParse = 2 };
    Q_ENUM(DataSourceTypeEnum)

    explicit CBlock(CBlock::DelegateEnum kind, CItemsContainer* container = nullptr, CBlock* prototype = nullptr);

    CEnums::ObjectType objectType() const override { return CEnums::ObjectTypeBlock; }

    CBlock::DelegateEnum delegateType() const { return m_delegateType; }
    // Changes the widget kind; the content becomes a fresh delegate of the new kind.
    void setDelegateType(CBlock::DelegateEnum kind);
    int delegateTypeValue() const { return int(m_delegateType); }
    void setDelegateTypeValue(int kind) { setDelegateType(CBlock::DelegateEnum(kind)); }
    // Gives the processor a fresh delegate of the current kind.
    void changeDelegateType();

    QString typeStr() const;
    QString typeStrHuman() const;
    static QString typeStr(int kind);
    static QString typeStrHuman(int kind);

    // The content side, made on first use with its parts (see CBlockProcessor); the "IfMade"
    // form answers null instead of making it.
    CBlockProcessor* processor() const;
    CBlockProcessor* processorIfMade() const { return m_processor; }
    CGeneratedClass* delegate() const;

    // The position among the page's direct items.
    int blockIndexInPage() const;

    // While on, the live view shows the block alone at its own size.
    bool snapshotMode() const { return m_snapshot; }
    void takeSnapshot(bool on);
    // A form-control block's current index, written without an undo step.
    void setControlsText(double value);

    // The result of the block's sqlQuery on its database (made on first use); it runs again
    // when either changes or when the database's table is reported changed.
    CSqlModel* sqlModel() const;

signals:
    void delegateTypeChanged(CBlock::DelegateEnum kind);
    void snapshotModeChanged(bool on);

protected:
    CBase* createEmpty() const override;
    void copyContentFrom(const CBase* source) override;
    void emitPropertyChanged(int index) override;
    QList<const CAbstractGeneratedClass*> fileChildren() const override;
    QStringList extraFiles() const override;

private:
    DelegateEnum m_delegateType = DelegateNone;
    mutable CBlockProcessor* m_processor = nullptr;
    bool m_snapshot = false;
    mutable CSqlModel* m_sqlModel = nullptr;

    void runSqlModel() const;
};
