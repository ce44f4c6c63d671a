import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.calendar 1.0

// The view of a calendar block: a list of month grids along its orientation, from monthBefore
// months before today to monthAfter after it, or from startedDate to endedDate with
// calendarFixedInterval. The dates of activeDateList (ISO dates, one a line or comma-separated)
// are marked as events in the calendarEventFill style. A tap selects a date; with allowInterval
// a second tap after it selects the interval up to it. Selection writes the selected* readouts
// and raises eventDateChanged or eventDateIntervalChanged. showSelectMonth gives each month a bar
// with its name and steps to the months around it; weekNumbersVisible numbers the weeks.
ContentBase {
    id: calendar

    readonly property date today: new Date()
    // Weeks start where the reader's machine starts them, in the editor and in the player.
    readonly property var weekLocale: Qt.locale(scene.readerLocale)
    readonly property date firstMonth: monthOf(content && content.calendarFixedInterval && validIso(content.startedDate)
                                               ? new Date(content.startedDate)
                                               : new Date(today.getFullYear(),
                                                          today.getMonth() - (content ? content.monthBefore : 12), 1))
    readonly property date lastMonth: monthOf(content && content.calendarFixedInterval && validIso(content.endedDate)
                                              ? new Date(content.endedDate)
                                              : new Date(today.getFullYear(),
                                                         today.getMonth() + (content ? content.monthAfter : 12), 1))
    readonly property int monthCount: Math.max(1, (lastMonth.getFullYear() - firstMonth.getFullYear()) * 12
                                                  + lastMonth.getMonth() - firstMonth.getMonth() + 1)
    readonly property var events: content ? eventDays(content.activeDateList) : ({})
    property var start: null
    property var end: null
    // The selection as keys, which the day cells compare as text: ISO dates sort as the days do.
    readonly property string startKey: start !== null ? key(start) : ""
    readonly property string endKey: end !== null ? key(end) : ""

    objectName: "calendarContent"

    function monthOf(day) {
        return new Date(day.getFullYear(), day.getMonth(), 1);
    }
    function validIso(text) {
        return /^\d{4}-\d{2}-\d{2}/.test(text || "");
    }
    // "yyyy-MM-dd" of a day, of its parts (month 1-12). Made here rather than by Qt.formatDate,
    // which turns the date through the time zone every time: a month has 42 cells.
    function dayKey(year, month, day) {
        return year + (month < 10 ? "-0" : "-") + month + (day < 10 ? "-0" : "-") + day;
    }
    // The bar's title, "December 2026": the month's name as it stands alone, which in some
    // languages differs from the name inside a date ("декабрь", not "декабря").
    function monthTitle(month) {
        const name = Qt.locale().standaloneMonthName(month.getMonth(), Locale.LongFormat);
        return name.charAt(0).toUpperCase() + name.slice(1) + " " + month.getFullYear();
    }
    function key(day) {
        return dayKey(day.getFullYear(), day.getMonth() + 1, day.getDate());
    }
    function eventDays(text) {
        const result = {};
        (text || "").split(/[\n,;]/).forEach(function (part) {
            const value = part.trim();
            if (validIso(value))
                result[value.substring(0, 10)] = true;
        });
        return result;
    }

    function choose(day) {
        const format = content && content.formatDate !== "" ? content.formatDate : "yyyy-MM-dd";
        if (content && content.allowInterval && start !== null && end === null && day > start) {
            end = day;
            write("selectedDateEnd", key(day));
            write("isIntervalSelected", true);
            write("formattedDate", Qt.formatDate(start, format) + " - " + Qt.formatDate(day, format));
            raise("eventDateIntervalChanged");
            changed();
            return;
        }
        start = day;
        end = null;
        write("selectedDate", key(day));
        write("selectedDateStart", key(day));
        write("selectedDateEnd", "");
        write("isDateSelected", true);
        write("isIntervalSelected", false);
        write("formattedDate", Qt.formatDate(day, format));
        write("selectedYear", String(day.getFullYear()));
        write("selectedMonth", String(day.getMonth() + 1));
        write("selectedDay", String(day.getDate()));
        raise("eventDateChanged");
        changed();
    }

    Rectangle {
        anchors.fill: parent
        color: calendar.content ? calendar.content.color : "white"
    }

    ListView {
        id: months
        objectName: "calendarMonths"
        anchors.fill: parent
        clip: true
        interactive: calendar.playing
        orientation: calendar.content && calendar.content.calendarOrientation === Qt.Vertical ? ListView.Vertical
                                                                                               : ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        // One month shows at a time: the months around it are made as the list moves to them,
        // not kept made in advance (each is some two hundred items).
        cacheBuffer: 0
        // No months before the list has its size: a month as tall as a list without one is of
        // no size, so all of them "fit" and every month was made, and dropped again on the frame
        // that gave the list its size.
        model: width > 0 && height > 0 ? calendar.monthCount : 0
        // Today's month first in view, else the first month.
        currentIndex: startIndex
        readonly property int startIndex: Math.max(0, Math.min(calendar.monthCount - 1,
                                                               (calendar.today.getFullYear()
                                                                - calendar.firstMonth.getFullYear()) * 12
                                                               + calendar.today.getMonth()
                                                               - calendar.firstMonth.getMonth()))
        // The months given later put the list at its first: back to the month it starts on.
        onCountChanged: {
            if (count > 0 && currentIndex !== startIndex)
                currentIndex = Qt.binding(function () { return months.startIndex; });
        }
        delegate: Column {
            id: monthView
            readonly property date month: new Date(calendar.firstMonth.getFullYear(),
                                                    calendar.firstMonth.getMonth() + index, 1)
            readonly property bool monthBar: calendar.content !== null && calendar.content.showSelectMonth
            readonly property bool weekDays: calendar.content === null || calendar.content.dayOfWeek
            readonly property bool weekNumbers: calendar.content !== null && calendar.content.weekNumbersVisible
            readonly property real rowHeight: height / 9
            readonly property real weekWidth: weekNumbers ? width / 8 : 0
            width: months.width
            height: months.height

            // The month bar: the month's name between steps to the months around it.
            Item {
                objectName: "calendarMonthBar"
                width: parent.width
                height: monthView.monthBar ? monthView.rowHeight : 0
                visible: monthView.monthBar
                Label {
                    anchors.fill: parent
                    text: calendar.monthTitle(monthView.month)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Math.max(1, height * 0.6)
                }
                Repeater {
                    model: [-1, 1]
                    delegate: Label {
                        objectName: modelData < 0 ? "calendarPreviousMonth" : "calendarNextMonth"
                        width: height
                        height: parent.height
                        anchors.left: modelData < 0 ? parent.left : undefined
                        anchors.right: modelData > 0 ? parent.right : undefined
                        text: modelData < 0 ? "\u2039" : "\u203a"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Math.max(1, height * 0.8)
                        opacity: index + modelData >= 0 && index + modelData < calendar.monthCount ? 1 : 0.3
                        MouseArea {
                            anchors.fill: parent
                            enabled: calendar.playing
                            onClicked: months.currentIndex = Math.max(0, Math.min(calendar.monthCount - 1,
                                                                                  index + modelData))
                        }
                    }
                }
            }
            DayOfWeekRow {
                objectName: "calendarDaysOfWeek"
                locale: calendar.weekLocale
                x: monthView.weekWidth
                width: parent.width - monthView.weekWidth
                height: monthView.weekDays ? monthView.rowHeight : 0
                visible: monthView.weekDays
                font.pixelSize: Math.max(1, height * 0.5)
            }
            Row {
                WeekNumberColumn {
                    objectName: "calendarWeekNumbers"
                    locale: calendar.weekLocale
                    width: monthView.weekWidth
                    height: grid.height
                    visible: monthView.weekNumbers
                    month: grid.month
                    year: grid.year
                    font.pixelSize: grid.font.pixelSize
                    spacing: 0
                    opacity: 0.6
                }
                MonthGrid {
                    id: grid
                    objectName: "monthGrid_" + Qt.formatDate(monthView.month, "yyyy-MM")
                    locale: calendar.weekLocale
                    width: monthView.width - monthView.weekWidth
                    height: monthView.height - (monthView.monthBar ? monthView.rowHeight : 0)
                            - (monthView.weekDays ? monthView.rowHeight : 0)
                    month: monthView.month.getMonth()
                    year: monthView.month.getFullYear()
                    font.pixelSize: Math.max(1, height / 14)
                    spacing: 0
                    onClicked: {
                        if (calendar.playing && date.getMonth() === grid.month)
                            calendar.choose(date);
                    }
                    delegate: Rectangle {
                        // The day from the model's numbers: its date would go through the time zone.
                        readonly property string key: calendar.dayKey(model.year, model.month + 1, model.day)
                        objectName: model.month === grid.month ? "day_" + key : ""
                        readonly property bool selected: key === calendar.startKey || key === calendar.endKey
                                                         || calendar.startKey !== "" && calendar.endKey !== ""
                                                            && key > calendar.startKey && key < calendar.endKey
                        readonly property bool event: calendar.events[key] === true
                        readonly property int fill: calendar.content ? calendar.content.calendarEventFill : 0
                        radius: calendar.content && calendar.content.roundRect ? Math.min(width, height) / 2 : 0
                        color: selected ? (calendar.content ? calendar.content.selectedColor : "#1e88e5")
                               : event && fill === 0 ? (calendar.content ? calendar.content.eventColor : "#ffcc80")
                               : "transparent"
                        border.width: (event && fill === 1) ? 2 : (calendar.content && calendar.content.gridVisible ? 0.5 : 0)
                        border.color: event && fill === 1 ? (calendar.content ? calendar.content.eventColor : "#ff9800")
                                      : (calendar.content ? calendar.content.gridColor : "#e0e0e0")
                        opacity: model.month === grid.month ? 1 : 0.35
                        Text {
                            anchors.centerIn: parent
                            text: model.day
                            font: grid.font
                            color: parent.selected ? (calendar.content ? calendar.content.selectedFontColor : "white")
                                   : parent.event && parent.fill === 0 && calendar.content ? calendar.content.eventFontColor
                                   : model.month === grid.month ? "#212121"
                                   : (calendar.content ? calendar.content.inactiveColor : "#9e9e9e")
                        }
                        Rectangle {
                            visible: parent.event && parent.fill === 2
                            width: Math.max(3, parent.height / 8)
                            height: width
                            radius: width / 2
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: width / 2
                            color: calendar.content ? calendar.content.eventColor : "#ff9800"
                        }
                    }
                }
            }
        }
    }

    // View actions of the content: the selection a script made (its readouts and events come
    // from the action) and the month in view.
    function dateOf(text) {
        const parts = String(text).split("-");
        return new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]));
    }
    function shownMonth() {
        return new Date(firstMonth.getFullYear(), firstMonth.getMonth() + months.currentIndex, 1);
    }
    function showMonthOf(day) {
        const index = (day.getFullYear() - firstMonth.getFullYear()) * 12 + day.getMonth() - firstMonth.getMonth();
        months.currentIndex = Math.max(0, Math.min(monthCount - 1, index));
    }
    function selectDate(text) { start = dateOf(text); end = null; }
    function selectInterval(first, last) { start = dateOf(first); end = dateOf(last); }
    function clearDate() { start = null; end = null; }
    function showDate(text) { showMonthOf(dateOf(text)); }
    function showYear(year) { showMonthOf(new Date(Number(year), shownMonth().getMonth(), 1)); }
    function showMonth(month) { showMonthOf(new Date(shownMonth().getFullYear(), Number(month) - 1, 1)); }
}
