/*
 * Builds an operation whose JSON result is null until set.
 */
#include "JsonPendingOperation.h"

JsonPendingOperation::JsonPendingOperation(QObject* parent) : PendingOperation(parent) {}
