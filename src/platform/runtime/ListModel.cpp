/*
 * Forwards row insertions, removals and resets to `countChanged`, so views bound to `count` stay
 * current.
 */
#include "platform/runtime/ListModel.h"

ListModel::ListModel(QObject* owner) : QAbstractListModel(owner) {
    connect(this, &ListModel::rowsInserted, this, &ListModel::countChanged);
    connect(this, &ListModel::rowsRemoved, this, &ListModel::countChanged);
    connect(this, &ListModel::modelReset, this, &ListModel::countChanged);
}
