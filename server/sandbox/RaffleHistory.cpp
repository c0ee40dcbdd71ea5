/*
 * Renders the latest ended raffles of one edition as an HTML page. ServeRaffleHistory queries them
 * by end time, and Entry turns each one that has been drawn into a section.
 */
#include "server/sandbox/RaffleHistory.h"

#include <QDateTime>
#include <QLocale>

#include "core/records/Prizes.h"
#include "server/Backend.h"

namespace server {
namespace {

constexpr auto kPage = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Past raffles</title>
<link rel="stylesheet" href="/sandbox/files/page.css">
<span class="mark">Sandbox</span>
<h1>Past raffles</h1>
%1
</html>)";

// The winner must be set. One with an empty id means that the draw found no players.
QString Entry(const Raffle& raffle) {
    // A raffle that ends at 00:00 UTC on the 8th had the 7th as its last day, hence the second
    // less.
    const QDate lastDay = QDateTime::fromSecsSinceEpoch(raffle.endTime - 1, Qt::UTC).date();
    const QString outcome = raffle.winner->id.isEmpty() ? "Nobody entered"
                                                        : QString("Won by <b>%2</b> among %1 players")
                                                              .arg(raffle.previewInfo.participants)
                                                              .arg(raffle.winner->name.toHtmlEscaped());
    // The four strings go in together in one pass, so a "%1" inside a name is not taken for a
    // place to fill.
    return QString("<section><h3>%1</h3><p>%2</p><p>Raffle of the %3, %4</p></section>\n")
        .arg(raffle.item.name.toHtmlEscaped(), outcome, raffle.type.toHtmlEscaped(),
             QLocale::c().toString(lastDay, "d MMMM yyyy"));
}

}  // namespace

Response ServeRaffleHistory(Backend& backend, const Request& request) {
    const AppVariant edition = request.query.contains("packageId")
                                   ? EditionOfPackage(ToQString(request.Parameter("packageId")))
                                   : AppVariant::CSGO;
    // Ended raffles that still await their draw count towards the 50 and are skipped below, so the
    // page may show fewer.
    const Query latest{.orderBy = "endTime", .endAt = backend.Now(), .last = 50};
    const auto raffles =
        backend.Read([&](TreeReader& tree) { return tree.Children<Raffle>(EditionNode("Raffles", edition), latest); });

    QString entries;
    for (const auto& [id, raffle] : raffles) {
        // Prepending turns the ascending order round, so the latest raffle comes first.
        if (raffle.winner) entries.prepend(Entry(raffle));
    }
    if (entries.isEmpty()) entries = "<p>No raffle has ended yet.</p>";
    return TextResponse(QString(kPage).arg(entries).toStdString(), "text/html; charset=utf-8");
}

}  // namespace server
