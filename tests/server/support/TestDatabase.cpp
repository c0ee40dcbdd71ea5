/*
 * Creates a schema for each call and returns an address whose sessions work inside it.
 */
#include "tests/server/support/TestDatabase.h"

#include <QByteArray>
#include <QRandomGenerator>

#include "server/storage/Postgres.h"

namespace server {

std::string NewTestDatabase() {
    const std::string cluster = qgetenv("MORVINT_TEST_POSTGRES").toStdString();
    if (cluster.empty()) return {};

    // A random name keeps parallel runs on one cluster apart.
    const std::string schema = "test" + std::to_string(QRandomGenerator::system()->generate64());
    postgres::Connection db(cluster);
    db.Open();
    db.RunScript("CREATE SCHEMA " + schema);
    // "%3D" is an encoded "=", so each session starts with the schema as its search_path and plain
    // table names resolve there. The cluster's address must have no query of its own.
    return cluster + "?application_name=" + schema + "&options=-csearch_path%3D" + schema;
}

}  // namespace server
