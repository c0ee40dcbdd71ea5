/*
 * Runs the case-opening load on PostgreSQL with one process, with two that split the users, and
 * with two that share them, and relates each rate to an earlier one.
 */
#include "bench/Report.h"
#include "bench/server/Rig.h"
#include "tests/server/support/TestDatabase.h"

namespace server {

using namespace bench;

void MeasureOpenCaseOnPostgres() {
    // Checked first, so a missing database shows before the SQLite floor has taken its time.
    if (NewTestDatabase().empty()) throw std::runtime_error("This needs scripts/with-postgres");
    const double sqlite =
        MeasureOpenCases("floor: openCase, 256 at once, SQLite, 1,000 users", Rig::Kind::Sqlite, 1000);
    const double one = MeasureOpenCases("openCase, 256 at once, PostgreSQL, one process", Rig::Kind::Postgres, 1000);
    AtLeast(0.5, one / sqlite, "of SQLite's");
    const double two = MeasureOpenCases("openCase, 256 at once, PostgreSQL, two processes, each with its users",
                                        Rig::Kind::Postgres, 1000, 2, true);
    AtLeast(1.6, two / one, "times one process");
    const double mixed = MeasureOpenCases("openCase, 256 at once, PostgreSQL, two processes, any user to either",
                                          Rig::Kind::Postgres, 1000, 2);
    // Has no target, so it is printed without a verdict.
    std::printf("    => %.2f of the rate when each process has its users; reported\n\n", mixed / two);
}

}  // namespace server
