#pragma once

#include <QComboBox>

// The inspector's choice list: it keeps room for a few characters whatever its entries (longer
// ones are elided), the width QComboBox gives under AdjustToMinimumContentsLengthWithIcon. A
// QComboBox makes its popup (a window with a list view, restyled under the application's style
// sheet) as soon as its size policy is set or its style changes, which for the inspector's
// forms is every list at start-up; this one makes it when it is first opened.
class CChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    // Characters the closed list keeps room for unless told otherwise: set from the start, since
    // a form's list can see its style change while the form is being built.
    static constexpr int defaultFitLength = 5;

    explicit CChoiceBox(QWidget* parent = nullptr);

    // Characters the closed list keeps room for; 0 gives QComboBox's own sizing.
    int fitLength() const { return m_fitLength; }
    void setFitLength(int characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether the popup has been made.
    bool popupMade() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QSize fittedHint() const;

    int m_fitLength = defaultFitLength;
};
