#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>

class CPageItem;
class CPageItemGeometryCommand;
class CUndoCommand;

// The live view's geometry editor ("BlockEditor" in QML). Its properties follow one active
// item; every write becomes a geometry command on all item paths, sent with execCommand.
// The editor itself never changes an item.
class CPageItemEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList itemPaths READ itemPaths WRITE setItemPaths NOTIFY itemPathsChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(double rotationX READ rotationX WRITE setRotationX NOTIFY rotationXChanged)
    Q_PROPERTY(double rotationY READ rotationY WRITE setRotationY NOTIFY rotationYChanged)
    Q_PROPERTY(double rotationZ READ rotationZ WRITE setRotationZ NOTIFY rotationZChanged)
    Q_PROPERTY(double rotationXOriginX READ rotationXOriginX WRITE setRotationXOriginX NOTIFY
                   rotationXOriginXChanged)
    Q_PROPERTY(double rotationXOriginY READ rotationXOriginY WRITE setRotationXOriginY NOTIFY
                   rotationXOriginYChanged)
    Q_PROPERTY(double rotationYOriginX READ rotationYOriginX WRITE setRotationYOriginX NOTIFY
                   rotationYOriginXChanged)

public:
    explicit CPageItemEditor(QObject* parent = nullptr);

    QStringList itemPaths() const { return m_itemPaths; }
    // The active item's values, 0 without one.
    double x() const;
    double y() const;
    double width() const;
    double height() const;
    double rotationX() const;
    double rotationY() const;
    double rotationZ() const;
    double rotationXOriginX() const;
    double rotationXOriginY() const;
    double rotationYOriginX() const;

    CPageItem* activeItem() const;
    // Shows this item's values and relays its changes; null shows none (and emits nothing).
    void setActiveItem(CPageItem* item);

signals:
    // The receiver owns the command.
    void execCommand(CUndoCommand* command);
    void itemPathsChanged(QStringList newitemPaths);
    void xChanged(double x);
    void yChanged(double y);
    void widthChanged(double width);
    void heightChanged(double height);
    void zChanged(int z);
    void rotationXChanged(double rotation);
    void rotationYChanged(double rotation);
    void rotationZChanged(double rotation);
    void rotationXOriginXChanged(double origin);
    void rotationXOriginYChanged(double origin);
    void rotationYOriginXChanged(double origin);

public slots:
    void setItemPaths(QStringList newItemPaths);
    void setX(double x);
    void setY(double y);
    void setWidth(double newWidth);
    void setHeight(double newHeight);
    void move(double x, double y);
    void relativeMove(double rx, double ry);
    void resize(double w, double h, Qt::Alignment basePoint);
    void resize(double w, double h);
    void resizeFromCenter(double w, double h);
    void setGeometry(double x, double y, double w, double h);
    void setGeometry(QRectF rect);
    void relativeMoveAndResize(double rx, double ry, double w, double h, Qt::Alignment basePoint);
    void relativeMoveAndResize(double rx, double ry, double w, double h);
    void setRotationX(double newRotation);
    void setRotationY(double newRotation);
    void setRotationZ(double newRotation);
    void setRotationXOriginX(double newOrigin);
    void setRotationXOriginY(double newOrigin);
    void setRotationYOriginX(double newOrigin);

private:
    CPageItemGeometryCommand* newCommand() const;
    // Hands the command to the receiver of execCommand; an instance nobody listens to (one made
    // by QML) passes it to the editor, or drops it when there is no editor.
    void send(CUndoCommand* command);

    QStringList m_itemPaths;
    QPointer<CPageItem> m_activeItem;
};
