# Precompiled Qt headers. Most of a source's compile time goes to parsing the same Qt headers
# again; each library parses its set once. A precompiled header is only valid with the flags and
# definitions it was made with, and the libraries differ in both (export macros, Qt modules,
# -fPIC), so each has a set of its own rather than one shared set.
#
# Sources keep their own includes: turn the option off to check that each still compiles without
# the headers it is handed here.
option(QUILLORA_PCH "Precompile the Qt headers most sources include" ON)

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

# ccache caches a source compiled with a precompiled header only when it is told to: it cannot
# see the definitions and date macros inside the header. Nothing here uses __DATE__ or __TIME__.
# Without these a warm cache misses on every such source and each is compiled again.
function(quillora_ccache_launcher out ccache)
  set(${out} env CCACHE_SLOPPINESS=pch_defines,time_macros
    ${ccache} PARENT_SCOPE)
endfunction()
