#pragma once

#include <QObject>

class QLabel;

// Keeps a wrapping form caption as tall as its lines at the width it is given. A form lays its
// rows out from the caption's one-line hint, so without it a caption wrapped at a narrow panel
// would lose its second line under the row's field.
class CCaptionHeight : public QObject
{
    Q_OBJECT

public:
    explicit CCaptionHeight(QObject* parent);

    void watch(QLabel* caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
