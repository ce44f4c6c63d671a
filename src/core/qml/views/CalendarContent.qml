import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.calendar 1.0

// The view of a calendar block: a list of month grids along its orientation, from monthBefore
// months before today to monthAfter after it, or from startedDate to endedDate with
// calendarFixedInterval. The dates of activeDateList (ISO dates, one a line or comma-separated)
// are marked as events in the calendarEventFill style. A tap selects a date; with allowInterval
// a second tap after it selects the interval up to it. Selection writes the selected* readouts
// and raises eventDateChanged or eventDateIntervalChanged.
ContentBase {
    id: calendar

    readonly property date today: new Date()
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

    objectName: "calendarContent"

    function monthOf(day) {
        return new Date(day.getFullYear(), day.getMonth(), 1);
    }
    function validIso(text) {
        return /^\d{4}-\d{2}-\d{2}/.test(text || "");
    }
    function key(day) {
        return Qt.formatDate(day, "yyyy-MM-dd");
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
    function sameDay(a, b) {
        return a !== null && b !== null && key(a) === key(b);
    }
    function inInterval(day) {
        return start !== null && end !== null && day >= start && day <= end;
    }

    function choose(day) {
        const format = content && content.formatDate !== "" ? content.formatDate : "yyyy-MM-dd";
        if (content && content.allowInterval && start !== null && end === null && day > start) {
            end = day;
            write("selectedDateEnd", key(day));
            write("isIntervalSelected", true);
            write("formattedDate", Qt.formatDate(start, format) + " - " + Qt.formatDate(day, format));
            raise("eventDateIntervalChanged");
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
        model: calendar.monthCount
        // Today's month first in view, else the first month.
        currentIndex: Math.max(0, Math.min(calendar.monthCount - 1,
                                           (calendar.today.getFullYear() - calendar.firstMonth.getFullYear()) * 12
                                           + calendar.today.getMonth() - calendar.firstMonth.getMonth()))
        delegate: Column {
            id: monthView
            readonly property date month: new Date(calendar.firstMonth.getFullYear(),
                                                    calendar.firstMonth.getMonth() + index, 1)
            width: months.width
            height: months.height

            Label {
                width: parent.width
                height: parent.height / 9
                text: Qt.formatDate(monthView.month, "MMMM yyyy")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Math.max(1, height * 0.6)
            }
            DayOfWeekRow {
                width: parent.width
                height: parent.height / 9
                visible: calendar.content === null || calendar.content.dayOfWeek
                font.pixelSize: Math.max(1, height * 0.5)
            }
            MonthGrid {
                id: grid
                objectName: "monthGrid_" + Qt.formatDate(monthView.month, "yyyy-MM")
                width: parent.width
                height: parent.height * 7 / 9
                month: monthView.month.getMonth()
                year: monthView.month.getFullYear()
                font.pixelSize: Math.max(1, height / 14)
                spacing: 0
                onClicked: {
                    if (calendar.playing && date.getMonth() === grid.month)
                        calendar.choose(date);
                }
                delegate: Rectangle {
                    objectName: model.month === grid.month ? "day_" + calendar.key(model.date) : ""
                    readonly property bool selected: calendar.sameDay(model.date, calendar.start)
                                                     || calendar.sameDay(model.date, calendar.end)
                                                     || calendar.inInterval(model.date)
                    readonly property bool event: calendar.events[calendar.key(model.date)] === true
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
