#pragma once

#include "CSqlActionsProcessor.h"
#include "CUndoCommand.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class CDatabasesModel;

// Creates, deletes or renames a registered database, or sets one of its flags (download on
// start-up, local, translation), keeping the record it replaces. A row that names no database
// makes the command do nothing either way.
class CDatabaseModelCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CDatabaseModelCommand)

public:
    enum Operation { Delete = 0, Rename = 1, DownloadOnStartup = 2, Local = 3, Create = 4, Translation = 5 };

    explicit CDatabaseModelCommand(CUndoCommand* parent = nullptr);

    static CDatabaseModelCommand* remove(int row, CUndoCommand* parent = nullptr);
    static CDatabaseModelCommand* setName(int row, const QString& name, CUndoCommand* parent = nullptr);
    static CDatabaseModelCommand* setDownloadOnStartup(int row, bool value, CUndoCommand* parent = nullptr);
    static CDatabaseModelCommand* setLocal(int row, bool value, CUndoCommand* parent = nullptr);
    // The importer registers the new database itself: the first redo finds nothing to do.
    static CDatabaseModelCommand* createNew(QString name, CUndoCommand* parent = nullptr);
    static CDatabaseModelCommand* setTranslation(int row, bool value, CUndoCommand* parent = nullptr);

    int operation() const { return m_operation; }
    int row() const { return m_row; }
    CSqlActionsProcessor::DatabaseInfo savedRecord() const { return m_saved; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    static CDatabaseModelCommand* make(Operation operation, int row, const char* text, CUndoCommand* parent);
    static CDatabasesModel* currentModel();
    void setFlag(CDatabasesModel* model, bool value) const;

    CSqlActionsProcessor::DatabaseInfo m_saved;
    QString m_createdName;
    int m_operation = Delete;
    int m_row = -1;
    QString m_newName;
    bool m_local = false;
    bool m_downloadOnStartup = false;
    bool m_translation = false;
    QPointer<CDatabasesModel> m_model;
    // Whether the last redo changed the list; its undo reverts nothing else.
    bool m_applied = false;
};
