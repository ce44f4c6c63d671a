#include "JourneyKeys.h"

// Built once per menu and focus (JOURNEY_MENU, JOURNEY_FOCUS): the programs run side by side.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyKeys journey(QStringLiteral(JOURNEY_MENU), QStringLiteral(JOURNEY_FOCUS));
    return QTest::qExec(&journey, argc, argv);
}
