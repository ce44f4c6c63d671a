# Precompiled Qt headers. Most of a source's compile time goes to parsing the same Qt headers
# again; each library parses its set once. A precompiled header is only valid with the flags and
# definitions it was made with, and the libraries differ in both (export macros, Qt modules), so
# each has a set of its own rather than one shared set.
#
# Sources keep their own includes: turn the option off to check that each still compiles without
# the headers it is handed here.
#
# ccache does not serve a source compiled with one of these headers: GCC writes a different
# precompiled header on every build, and ccache passes such sources straight to the compiler.
# Where a warm cache matters more than a clean build (many build folders sharing one cache),
# turning the option off lets ccache serve every source again.
#
# Off by default: with the sources compiled in batches (QuilloraUnity.cmake) each batch parses its
# headers once anyway, and a full build runs eight compiles at once that all map the same large
# header file, which costs more than the parsing it saves. The editor library's 13 batches at -j8
# took 46 s with the headers and 36 s without, the core's 15 took 32 s and 28 s, before counting
# the three headers' own compiles, which every batch waits for.
option(QUILLORA_PCH "Precompile the Qt headers most sources include" OFF)

# The Qt Core headers nearly every source of every library reaches.
set(QUILLORA_PCH_CORE_HEADERS
  <QObject> <QString> <QStringList> <QByteArray> <QList> <QVector> <QHash> <QMap> <QSet> <QVariant>
  <QPointer> <QMetaObject> <QMetaType> <QDebug> <QUrl> <QDateTime> <QCoreApplication>
  <QRegularExpression> <QJsonObject> <QJsonArray> <QJsonDocument> <QFile> <QFileInfo> <QDir>
  <QTimer>)

# quillora_precompile_qt(<target> <headers...>)
function(quillora_precompile_qt target)
  if(QUILLORA_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
