#pragma once

#include "CUndoCommand.h"
#include "MapModelItem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class CBlock;
class CGenericMapModel;

// One change of a block's map points: add a point with a key, a text or an image, change a
// point's key, text or image, move a point, remove points or move a run of rows. The maker
// calls exactly one setter. Every index is checked against the points before anything is
// read or written: a command whose indexes do not fit changes nothing either way.
class CMapModelCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CMapModelCommand)

public:
    enum Kind {
        NoKind = -1,
        AddKey = 0,
        AddText = 1,
        AddFile = 2,
        SetKey = 3,
        SetText = 4,
        SetFile = 5,
        Move = 6,
        Remove = 7,
        MoveRows = 8
    };

    explicit CMapModelCommand(const QString& path, CUndoCommand* parent = nullptr);

    void addKey(const double& x, const double& y, const QString& key);
    void addText(const double& x, const double& y, const QString& text);
    void addFile(const double& x, const double& y, const QString& file);
    void setItemKey(int index, const QString& key);
    void setItemText(int index, const QString& text);
    void setItemFile(int index, const QString& file);
    void moveItem(int index, const double& x, const double& y);
    // Stored largest first, duplicates kept, so that each removal leaves the lower ids in place.
    void removeItems(QList<int> ids);
    // Moves `count` rows from `first` so that they stand before the row `destination` had.
    void moveItems(int first, int count, int destination);
    // With "path:index" the file of that point, else a new image point at (x, y).
    void setOrAddFile(const QString& file, const double& x, const double& y);
    // The text the point gets together with its file, when its file is added or changed; set
    // before that setter. Without it the text stays (empty for a new point).
    void setFileText(const QString& text) { m_fileText = text; }
    // Likewise the key: a gallery's points keep the name of the author's file there.
    void setFileKey(const QString& key)
    {
        m_fileKey = key;
        m_hasFileKey = true;
    }

    CBlock* getBlock() const;

    QString path() const { return m_path; }
    int kind() const { return m_kind; }
    int index() const { return m_index; }
    QList<int> removalIds() const { return m_ids; }
    QString value() const { return m_value; }

    bool mergeWith(const QUndoCommand* other) override;

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    CGenericMapModel* model(const char* where) const;
    bool indexesFit(const CGenericMapModel* model, bool forUndo) const;
    void setKind(Kind kind, const char* text);
    void setAddition(Kind kind, double x, double y, const QString& value, const char* text);
    void setChange(Kind kind, int index, const QString& value, const char* text);

    QString m_path;
    int m_kind = NoKind;
    int m_index = -1;
    QList<int> m_ids;
    QString m_value;
    QString m_fileText;
    QString m_fileKey;
    bool m_hasFileKey = false;
    double m_x = 0.0;
    double m_y = 0.0;
    int m_count = 0;
    int m_destination = 0;
    QList<MapModelItem> m_saved;
    // Whether the last redo changed the points; undo reverts nothing else.
    bool m_applied = false;
};
