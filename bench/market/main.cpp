/*
 * Runs the app without a screen against a server that sells an invented market, and measures
 * opening, loading, refreshing and scrolling it. A MarketRun signs in and opens the market in its
 * constructor, and its stay keeps the app alive for what follows. Loading and refreshing are each
 * judged against a bare floor of the same size, and the tiles against those of a small market.
 */
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/AppWindow.h"
#include "bench/Report.h"
#include "bench/market/Catalogue.h"
#include "core/backend/RemoteConfig.h"
#include "shell/navigation/TabSwitch.h"
#include "store/cases/SkinsTab.h"
#include "store/market/Market.h"
#include "tests/app/support/AppTest.h"

namespace {

constexpr int kListings = 20'000;
// Odd, so that the median is a run with as many before it as after it.
constexpr int kRuns = 21;

/// The median, in milliseconds.
template <class Work>
double Measure(const std::string& name, const Work& work) {
    const double milliseconds = bench::Percentile(bench::TimeEach(kRuns, work), 0.5);
    bench::Print(name, milliseconds, "ms");
    return milliseconds;
}

/// The whole app on its market page, against a server that sells the catalogue.
class MarketRun : public AppTest {
public:
    // The catalogue is held by reference in the server's set-up, so it must outlive the run.
    explicit MarketRun(const Catalogue& catalogue) {
        serverOptions.demoNodes = false;
        serverOptions.configure = [&](server::Settings& settings) {
            const auto file = settings.contentDir / "skins/market-dictionary.json";
            // Removed first, so that if the path is a link, the write makes a new file and leaves
            // the link's target as it was.
            std::filesystem::remove(file);
            std::ofstream(file) << JsonText(catalogue.dictionary);
        };
        Server().Write([&](server::Transaction& tx) { tx.Set(kMarketListingsNode, catalogue.listings); });
        SignIn();
        TabSwitch::StaticOpen("SkinsTab");

        // Signing in and opening the tab are done by now. The time runs from the market button
        // until the list has a row for each listing.
        const auto start = bench::Clock::now();
        SkinsTab::MarketButtonStatic();
        WaitUntil([&] { return Market::Get().list()->rows()->count() == std::ssize(catalogue.prices); });
        openingMilliseconds = bench::MillisecondsSince(start);
    }

    /// The most tiles that exist at once while the list is scrolled from end to end.
    int CountLiveTiles() {
        // The window exists for this count alone, so the opening time above does not include
        // drawing.
        const AppWindow window(GetApp());
        window.Window()->resize(450, 900);
        Advance(1);
        QQuickItem* grid = FindItem(*window.Window()->contentItem(), "Products");
        int most = 0;
        for (int percent = 0; percent < 100; ++percent) {
            // Steps from 0% to 99% of the content's height, which is read anew each time because
            // the grid may correct it while scrolling.
            grid->setProperty("contentY", grid->property("contentHeight").toReal() * percent / 100);
            Advance(1.0 / 60);
            window.Window()->grabWindow();
            // Tiles dropped with deleteLater stay children until this event is handled. Without it
            // they would be counted as live.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            most = std::max(most, int(grid->property("contentItem").value<QQuickItem*>()->childItems().size()));
        }
        return most;
    }

    double openingMilliseconds = 0;

private:
    // The class is used as a plain object and not as a test, but gtest's base needs a body before
    // one can be made.
    void TestBody() override {}

    // Searches depth first, the item itself included, and gives null when no item has the name.
    static QQuickItem* FindItem(QQuickItem& item, const QString& name) {
        if (item.objectName() == name) return &item;
        for (QQuickItem* child : item.childItems()) {
            if (QQuickItem* found = FindItem(*child, name)) return found;
        }
        return nullptr;
    }
};

void MeasureLoading(const Catalogue& catalogue) {
    const std::string dictionary = JsonText(catalogue.dictionary);
    const std::string listings = JsonText(catalogue.listings);
    const auto rules = RemoteConfig::GetObject<std::vector<MarketFeaturedData>>("MarketFeaturedProducts");

    bench::Print("the dictionary and the listings as JSON", double(dictionary.size() + listings.size()) / 1e6, "MB");
    // Parses and discards, the least that any loading of these texts must do.
    const double floor = Measure("floor: a bare parse of both", [&] {
        ParseJson(dictionary);
        ParseJson(listings);
    });
    const double loading = Measure("from both texts to the first ordered list", [&] {
        // Built anew within the timed work, so no run profits from a table that the one before has
        // filled.
        MarketTable table(TryFromJsonText<MarketDictionary>(dictionary).value(), *rules);
        const json::value node = ParseJson(listings).value();
        for (const auto& child : node.as_object())
            table.Apply(ChildEvent::ADDED, ToQString(child.key()), child.value());
        table.Select({}, 0);
    });
    bench::AtMost(4, loading / floor, "times the floor");
}

void MeasureRefreshes(const Catalogue& catalogue) {
    using Settings = MarketSettingsData;
    // Each choice changes one thing from the default settings. One weapon of six is a Heron LR and
    // one finish of five is Amber Hive, so about one listing in 30 has both, while each has the
    // type "rifle".
    const std::pair<std::string, void (*)(Settings&)> choices[] = {
        {"featured order", [](Settings&) {}},
        {"lowest price first", [](Settings& each) { each.sortMode = Settings::SortMode::PRICE_LOW_FIRST; }},
        {"a search that few match", [](Settings& each) { each.searchPhrase = "heron lr amber"; }},
        {"a search that all match", [](Settings& each) { each.searchPhrase = "rifle"; }},
        {"filtered by rarity",
         [](Settings& each) {
             each.rarities = {1, 2, 3, 4, 5};
         }},
    };
    const double floor = Measure("floor: std::sort of the prices", [&] {
        // Sorts a fresh copy each time. Sorting in place would hand the later runs prices already
        // in order.
        std::vector<int> prices = catalogue.prices;
        std::sort(prices.begin(), prices.end());
    });
    double slowest = 0;
    for (const auto& [name, choose] : choices) {
        // The assignment resets the shared settings and passes them on, so no choice inherits the
        // one before.
        choose(*MarketSettings::GetSettings() = {});
        slowest = std::max(slowest, Measure("refresh: " + name, MarketProductsList::Refresh));
    }
    bench::AtMost(3, slowest / floor, "times the floor");
    *MarketSettings::GetSettings() = {};
    // The tiles are counted later on this same list, which must then show the whole catalogue and
    // not the last filter's part.
    MarketProductsList::Refresh();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while the application object is constructed, so this must come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.info=false");
    AppWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);

    // Both temporaries live until the end of the statement and go in reverse order, so the small
    // run ends before its catalogue, and before the large one starts.
    const int tilesOfFew = MarketRun(Catalogue(200)).CountLiveTiles();
    const Catalogue catalogue(kListings);
    MarketRun run(catalogue);
    bench::Print("opening a market of 20,000 listings, with the server and the network", run.openingMilliseconds, "ms");
    MeasureLoading(catalogue);
    MeasureRefreshes(catalogue);

    const int tilesOfMany = run.CountLiveTiles();
    bench::Print("live tiles with 200 listings", tilesOfFew, "");
    bench::Print("live tiles with 20,000 listings", tilesOfMany, "");
    // A hundred times the listings may not add a single tile at the peak.
    bench::AtMost(1, double(tilesOfMany) / tilesOfFew, "times as many");
}
