#include "CContentTreeView.h"

CContentTreeView::CContentTreeView(QWidget* parent) : QTreeView(parent) {}
