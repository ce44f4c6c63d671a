#pragma once

#include "CModelReader.h"
#include "CModelTokenBatch.h"

#include <QList>
#include <QStringList>
#include <QVector>

class CBase;
class CBlock;
class CGeneratedClass;
class CMagazine;
class CScriptEntry;
class CModelTokenPipe;
class CProject;
struct QMetaObject;

// Builds a project's objects from the tokens of its model, on the calling thread, where the
// objects are to live. It stops at the nesting limit; everything else of the text is the
// tokens' to tell.
class CModelBuilder
{
public:
    CModelBuilder(CModelTokenPipe* pipe, CProject* project);

    // False, with the summary's error set, when the model cannot be read.
    bool run(CModelReader::Summary* summary);
    // Whether the input's own problem, if any, was met before reading stopped: past a stop for
    // the nesting limit the text was never read.
    bool inputCounts() const { return m_inputCounts; }

private:
    // What the values of a part go to.
    enum class Part : quint8 { Object, Style, Font, ProjectStyle, Plugged, Delegate, Scripts };
    struct Frame
    {
        Part part;
        CBase* object; // the object the part belongs to
        CGeneratedClass* plugged = nullptr;
        int slot = 0;
    };
    static constexpr int kNotLookedUp = -2;
    struct KnownNames
    {
        const QMetaObject* meta;
        QVector<int> indexes; // by name number; kNotLookedUp until the first value
    };

    void take(const CModelToken& token, const CModelTokenBatch& batch);
    static bool opensPart(CModelToken::Kind kind);
    CBase* current() const { return m_frames.last().object; }
    CBlock* currentBlock() const;
    CMagazine* currentMagazine() const;
    void beginObject(const CModelToken& token, const CModelTokenBatch& batch);
    CBase* createObject(const CModelToken& token, const CModelTokenBatch& batch, CBase* parent);
    void beginPlugged(const QString& name);
    void endPart();
    CGeneratedClass* target() const;
    void setValue(const CModelToken& token, const CModelTokenBatch& batch);
    int propertyIndex(const CGeneratedClass* object, int number);
    void unknown(const CGeneratedClass* object, const QString& name);
    // The scripts part's entries, read from their texts; an unreadable one is left out with a warning.
    QList<CScriptEntry> readEntries() const;
    void addPoint(const CModelTokenBatch::MapPoint& point);

    CModelTokenPipe* m_pipe;
    CProject* m_project;
    CModelTokenBatch::Outcome m_outcome;
    QVector<Frame> m_frames;
    int m_depth = 0;   // of the innermost object made, below the project object
    int m_skipped = 0; // parts open inside a part left out
    bool m_finished = false; // the tokens came to their end
    bool m_tooDeep = false;
    bool m_inputCounts = true;
    QVector<QString> m_names;
    QVector<KnownNames> m_known;
    int m_lastClass = -1;
    QStringList m_unknown;
    QStringList m_entries; // the texts of the scripts part being read
};
