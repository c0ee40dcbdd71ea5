/*
 * Turns the arguments and the environment into a CommandLine. A leading "audit" is taken off
 * first, then boost::program_options writes the options into the Settings, and the secrets follow
 * from the environment. DescribeOptions ties each option to the field it fills and takes its
 * default from that field, so the help text shows the initial values of Settings.
 */
#include "server/CommandLine.h"

#include <sstream>

#include <boost/program_options.hpp>

#include "server/postbacks/Postback.h"

namespace server {
namespace {

namespace po = boost::program_options;

constexpr char kUsage[] = R"(usage: morvint-server [options]
       morvint-server audit [--data DIR | --database URL]

"audit" exits 0 when every balance equals the sum of its ledger entries.

Secrets come from the environment: MORVINT_POSTBACK_SECRET (and, for a sender with its own, such as Fyber,
MORVINT_POSTBACK_SECRET_FYBER), MORVINT_OPERATOR_TOKEN, MORVINT_PROXY_API_KEY and MORVINT_QUIZ_KEY.

)";

// An unset variable and an empty one give the same result.
std::string Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

Secrets SecretsFromEnvironment() {
    Secrets secrets{.postback = Environment("MORVINT_POSTBACK_SECRET"),
                    .operatorToken = Environment("MORVINT_OPERATOR_TOKEN"),
                    .proxyApiKey = Environment("MORVINT_PROXY_API_KEY"),
                    .quizKey = Environment("MORVINT_QUIZ_KEY")};
    for (const Sender& sender : AllSenders()) {
        const std::string key = SenderKey(sender.name);
        const std::string own = Environment("MORVINT_POSTBACK_SECRET_" + ToQString(key).toUpper().toStdString());
        // A sender without a variable of its own gets no entry, so the map never holds an empty
        // secret.
        if (!own.empty()) secrets.postbackBySender[key] = own;
    }
    return secrets;
}

// The description keeps references into settings, which must therefore stay in place until
// po::notify has run.
po::options_description DescribeOptions(Settings& settings) {
    const auto text = [](std::string& target, const char* name) {
        auto* value = po::value(&target)->value_name(name);
        // An empty field gets no declared default, so the help shows one for --host but none for
        // --database.
        return target.empty() ? value : value->default_value(target);
    };
    const auto path = [](std::filesystem::path& target, const char* name) {
        // The stream operator of std::filesystem::path ends an unquoted path at a space, so a
        // folder named "my data" would fail. Reading a string and assigning it in the notifier
        // takes the whole name.
        auto* value = po::value<std::string>()->value_name(name)->notifier(
            [&target](const std::string& given) { target = given; });
        return target.empty() ? value : value->default_value(target.string());
    };
    const auto setPort = [&settings](int port) {
        // The port is parsed as an int so that this check sees the number as given. Cast first,
        // 65536 would become 0 and quietly ask for a free port.
        if (port < 0 || port > 65535) throw std::runtime_error("--port must be 0 to 65535");
        settings.port = uint16_t(port);
    };

    po::options_description options("Options", 120);
    auto add = options.add_options();
    add("host", text(settings.host, "ADDR"), "the address to listen on");
    add("port", po::value<int>()->value_name("N")->default_value(settings.port)->notifier(setPort),
        "0 takes a free port");
    add("data", path(settings.dataDir, "DIR"), "the folder of the SQLite database");
    add("database", text(settings.databaseUrl, "URL"), "a database server to use instead of SQLite");
    add("content", path(settings.contentDir, "DIR"),
        "the editions' configs and the first nodes (demo/ with --sandbox)");
    add("sandbox", po::bool_switch(&settings.sandbox),
        "serve the stand-ins of the outside world, which can mint coins");
    add("public-url", text(settings.publicUrl, "URL"), "what {server} in the content stands for");
    add("identity-providers", path(settings.identityProvidersFile, "FILE"), "the sign-in providers' issuers and keys");
    add("trusted-proxy", po::value(&settings.trustedProxies)->value_name("ADDR"),
        "believe this peer's headers; repeatable");
    add("address-header", text(settings.addressHeader, "NAME"), "a trusted proxy's header for the client's address");
    add("country-header", text(settings.countryHeader, "NAME"), "a trusted proxy's header for the client's country");
    add("default-country", text(settings.defaultCountry, "CODE"), "the country when no header gives one");
    add("threads", po::value(&settings.networkThreads)->value_name("N")->default_value(settings.networkThreads),
        "threads for the network");
    add("help", "show this text");
    return options;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    // The program's own name in argv[0] is skipped, so argc must be at least 1.
    std::vector<std::string> words(argv + 1, argv + argc);
    // Only the first word can be the action. After an option, "audit" is a stray word and an
    // error.
    if (!words.empty() && words.front() == "audit") {
        result.action = CommandLine::Action::Audit;
        words.erase(words.begin());
    }

    const po::options_description options = DescribeOptions(result.settings);
    // With no positional words allowed, a stray one throws instead of being dropped unnoticed.
    const po::positional_options_description none;
    po::variables_map given;
    po::store(po::command_line_parser(words).options(options).positional(none).run(), given);
    // Until here the values only sit in the map. This writes them and the defaults into
    // result.settings, and it is where a port out of range throws.
    po::notify(given);

    // Help wins over "audit", but it is looked at after parsing, so a wrong option beside --help
    // still throws.
    if (given.count("help")) {
        result.action = CommandLine::Action::Help;
        result.help = (std::ostringstream() << kUsage << options).str();
    }
    // A missing secret is no error here. Completed is what names it.
    result.settings.secrets = SecretsFromEnvironment();
    return result;
}

}  // namespace server
