#pragma once

#include "CoreExport.h"

#include <QObject>

class CChartModel;
class CGeneratedClass;
class CGenericMapModel;

// The content side of a block: the delegate of its widget kind with the kind's settings,
// the block's map points (kept across kind changes) and, for charts, the chart data.
// The three are made on first use: most blocks of a large project keep a fresh delegate and
// no points, and making them for every block cost a load more than the blocks themselves. The
// "IfMade" forms answer null instead of making them, for walks that only want what exists.
class QUILLORA_CORE_EXPORT CBlockProcessor : public QObject
{
    Q_OBJECT

public:
    explicit CBlockProcessor(int kind, QObject* parent = nullptr);

    int kind() const { return m_kind; }
    // Replaces the delegate by a fresh one of `kind` with default values.
    void setTransform(int kind);
    CGeneratedClass* delegate() const;
    CGeneratedClass* delegateIfMade() const { return m_delegate; }
    CGenericMapModel* mapModel() const;
    CGenericMapModel* mapModelIfMade() const { return m_mapModel; }
    // Non-null for chart blocks.
    CChartModel* chartModel() const;
    CChartModel* chartModelIfMade() const { return m_chartModel; }

    // Takes the other processor's delegate values, points and chart data (same kind).
    void copyFrom(const CBlockProcessor* source);

signals:
    void delegateChanged(CGeneratedClass* delegate);

private:
    CGeneratedClass* makeDelegate() const;

    int m_kind = -1;
    mutable CGeneratedClass* m_delegate = nullptr;
    mutable CGenericMapModel* m_mapModel = nullptr;
    mutable CChartModel* m_chartModel = nullptr;
};
