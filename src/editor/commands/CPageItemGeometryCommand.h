#pragma once

#include "CUndoCommand.h"

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <array>
#include <optional>

class CPageItem;

// Moves, sizes and turns page items (blocks and groups). Each value is optional: the command
// applies only what its maker set. The first setter of a kind records the targets' state
// before the command, so merged drag steps undo to where the drag started.
class CPageItemGeometryCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CBlockPropertiesCommand)

public:
    using Value = std::optional<double>;
    using Triple = std::array<double, 3>;

    explicit CPageItemGeometryCommand(CPageItem* item, CUndoCommand* parent = nullptr);
    explicit CPageItemGeometryCommand(const QStringList& paths, CUndoCommand* parent = nullptr);

    void setX(const double& x);
    void setY(const double& y);
    void setWidth(const double& width);
    void setHeight(const double& height);
    void relativeMove(const double& dx, const double& dy);
    // With a base point other than 0 the edges it names stay in place (id 14); without, a plain
    // size change (id 13).
    void resize(const double& width, const double& height, Qt::Alignment basePoint);
    // One rectangle per path; false (and nothing changed) for a list of another length.
    bool setGeometries(const QList<QRectF>& geometries);
    void setRotationX(const double& angle);
    void setRotationY(const double& angle);
    void setRotationZ(const double& angle);
    void setRotationXOriginX(const double& value);
    void setRotationXOriginY(const double& value);
    void setRotationYOriginX(const double& value);

    // Each records the targets' current values, only while nothing of that kind is recorded.
    void savePreviousGeometries();
    void savePreviousRotation();
    void savePreviousRotationOrigins();

    // Bit sets of the present values: dx 1, dy 2; angles X 1, Y 2, Z 4; origins of the
    // x-rotation x 1 and y 2, of the y-rotation x 4.
    int posRelChanged() const;
    int rotationChanged() const;
    int rotationOriginsChanged() const;
    // x 1, y 2 and width 1, height 2.
    int positionChanged() const;
    int sizeChanged() const;

    void updateCommandName();
    bool mergeWith(const QUndoCommand* other) override;

    const QStringList& paths() const { return m_paths; }
    Qt::Alignment basePoint() const { return m_basePoint; }
    const Value& newX() const { return m_x; }
    const Value& newY() const { return m_y; }
    const Value& newWidth() const { return m_width; }
    const Value& newHeight() const { return m_height; }
    const Value& dx() const { return m_dx; }
    const Value& dy() const { return m_dy; }
    const QList<QRectF>& geometries() const { return m_geometries; }
    const QList<QRectF>& previousGeometries() const { return m_previousGeometries; }
    const QList<Triple>& previousRotations() const { return m_previousRotations; }
    const QList<Triple>& previousRotationOrigins() const { return m_previousRotationOrigins; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    // The rows of the naming rule; the paths' count picks the singular or plural text.
    enum NameRule {
        NoName,
        ResizeName,
        GeometryName,
        RotationName,
        SizeName,
        HeightName,
        WidthName,
        PositionName,
        YPositionName,
        XPositionName
    };

    void setName(NameRule rule);
    CPageItem* target(int index) const;
    void applyBasePointResize(CPageItem* item, int index) const;
    void applyRelativeMove(CPageItem* item) const;
    void applySingleValues(CPageItem* item) const;

    QStringList m_paths;
    Value m_x, m_y, m_width, m_height;
    Value m_dx, m_dy;
    Value m_rotationX, m_rotationY, m_rotationZ;
    Value m_rotationXOriginX, m_rotationXOriginY, m_rotationYOriginX;
    QList<QRectF> m_geometries;
    QList<QRectF> m_previousGeometries;
    QList<Triple> m_previousRotations;
    QList<Triple> m_previousRotationOrigins;
    Qt::Alignment m_basePoint;
    NameRule m_name = NoName;
    QString m_nameText;
};
