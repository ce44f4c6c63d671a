// A stand-in for the preview player's console: it prints what its arguments ask, through Qt's
// own logging where they name a level, so that the format the console sets reaches a real Qt
// program. Arguments, in order:
//   <level>:<category>:<text>  a message ("debug", "info", "warning", "critical"; "default" is
//                              the uncategorised category); "\n" in the text makes more lines
//   raw:<text>                 a line on the error channel, past Qt's logging
//   out:<text>                 a line on the output channel, past Qt's logging
//   open:<text>                text on the error channel with no line end, left so at the end
//   long:<bytes>               one line of that many "x" on the error channel
//   many:<lines>               that many numbered lines on the output channel
//   env:<name>                 the value of an environment variable on the output channel

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>
#include <deque>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::deque<QByteArray> names;
    std::deque<QLoggingCategory> categories;
    for (const QString& argument : app.arguments().mid(1)) {
        const QString kind = argument.section(QLatin1Char(':'), 0, 0);
        const QString rest = argument.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("raw")) {
            std::fprintf(stderr, "%s\n", qPrintable(rest));
        } else if (kind == QLatin1String("out")) {
            std::fprintf(stdout, "%s\n", qPrintable(rest));
        } else if (kind == QLatin1String("open")) {
            std::fprintf(stderr, "%s", qPrintable(rest));
        } else if (kind == QLatin1String("long")) {
            std::fprintf(stderr, "%s\n", QByteArray(rest.toInt(), 'x').constData());
        } else if (kind == QLatin1String("env")) {
            std::fprintf(stdout, "%s\n", qgetenv(qPrintable(rest)).constData());
        } else if (kind == QLatin1String("many")) {
            for (int line = 0; line < rest.toInt(); ++line)
                std::fprintf(stdout, "line %d\n", line);
        } else {
            names.push_back(rest.section(QLatin1Char(':'), 0, 0).toLatin1());
            categories.emplace_back(names.back().constData(), QtDebugMsg);
            const QLoggingCategory& category = categories.back();
            const QByteArray text = rest.section(QLatin1Char(':'), 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")).toUtf8();
            QMessageLogger logger;
            if (kind == QLatin1String("debug"))
                logger.debug(category, "%s", text.constData());
            else if (kind == QLatin1String("info"))
                logger.info(category, "%s", text.constData());
            else if (kind == QLatin1String("critical"))
                logger.critical(category, "%s", text.constData());
            else
                logger.warning(category, "%s", text.constData());
        }
        std::fflush(stdout);
        std::fflush(stderr);
    }
    return 0;
}
