#pragma once

#include <thread>

#include "server/storage/Postgres.h"
#include "server/storage/Store.h"

namespace server {

/// The commits of the last two minutes. A notification tells every process that there is a new one.
class PostgresJournal final : public Journal {
public:
    PostgresJournal(const std::string& url, std::function<void()> onGrowth);

    /// Queues the entry inside the transaction that it describes, under the commit lock. Its revision is the last row
    /// that the pipeline answers.
    static void Append(postgres::Connection& db, const std::string& entry);

    Tail After(int64_t revision) override;

private:
    void Watch(std::stop_token stop);

    postgres::Connection m_Reader;
    postgres::Connection m_Listener;
    std::function<void()> m_OnGrowth;
    std::jthread m_Thread;
};

}  // namespace server
