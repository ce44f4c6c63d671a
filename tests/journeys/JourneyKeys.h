#pragma once

// The keys an author reads beside the entries of the Edit and Arrange menus do what choosing
// the entries does: for every entry that shows a shortcut, the shortcut pressed with the focus in
// one place of the editor leaves the undo history and the selection as the menu entry does.
// Each menu and focus is a test program of its own (they run side by side):
// tst_journey_keys_<menu>_<focus>_xvfb.

#include "JourneyEditor.h"

#include <QApplication>
#include <QtTest>

class JourneyKeys : public QObject
{
    Q_OBJECT

public:
    // `menu` is "Edit" or "Arrange"; the focus is where the key is pressed: "liveview", "tree"
    // or "actions" (the Actions panel).
    JourneyKeys(const QString& menu, const QString& focus) : m_menu(menu), m_focus(focus) {}

private slots:
    void initTestCase();
    void keysDoWhatTheMenusSay_data();
    void keysDoWhatTheMenusSay();
    void cleanupTestCase();

private:
    // What the author sees of the effect: the done steps of the undo history, and the rows
    // selected in the content tree.
    struct Effect
    {
        QStringList done;
        QStringList selected;
        bool operator==(const Effect& other) const { return done == other.done && selected == other.selected; }
    };

    Effect observe();
    static Effect effectIn(const ScreenMap& map);
    // The effect of a menu entry just chosen, once the menu has shut and the effect holds still.
    Effect afterMenu();
    // Back to the starting point: the first step done, the text item (or, for the Arrange menu,
    // which lays out pages, the page) selected, the focus placed.
    bool restore();
    bool placeFocus();

    QString m_menu;
    QString m_focus;
    std::unique_ptr<JourneyEditor> m_editor;
    // The menu entries that show a shortcut: menu, submenu (or empty), action, keys.
    struct Entry
    {
        QString menu;
        QString submenu;
        QString action;
        QString keys;
    };
    QList<Entry> m_entries;
};
