/*
 * Names a child event by indexing a list in enum order.
 */
#include "platform/backend/DatabaseEvent.h"

QString ChildEventName(ChildEvent event) {
    static const QStringList names{"added", "changed", "removed", "moved"};
    return names.at(int(event));
}
