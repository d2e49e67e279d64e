// idle-hero-server: the game-backend service over HTTP/JSON, and the operator's commands on
// its store.

#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

#include "platform/backend/ServiceCore.h"
#include "platform/backend/ServiceHttp.h"

namespace {

using platform::backend::SERVER_STATUS;
using platform::backend::ServiceCore;
using platform::backend::ServiceHttpServer;
using platform::backend::ServiceItem;

// Goes to standard output for --help and, through Fail, to standard error when the command line
// cannot be used.
constexpr const char* kUsage =
    "usage:\n"
    "  idle-hero-server --db FILE --port N [--bind ADDRESS] [--cert FILE --key FILE] [--threads N]\n"
    "  idle-hero-server admin --db FILE post --title TEXT --content TEXT [--to PLAYER] [--days N] [--item NAME:COUNT:ID]...\n"
    "  idle-hero-server admin --db FILE coupon --code CODE [--uses N] [--days N] --item NAME:COUNT:ID...\n"
    "  idle-hero-server admin --db FILE block-user PLAYER | unblock-user PLAYER\n"
    "  idle-hero-server admin --db FILE block-device DEVICE | unblock-device DEVICE\n"
    "  idle-hero-server admin --db FILE maintenance on|off\n"
    "Binding to an address other than loopback needs --cert and --key (TLS).\n"
    "PLAYER is a gamer id, a login id or a nickname.\n";

// Flags of the form --name value, and the words that are not flags, in order.
struct Arguments {
    // A repeated flag keeps one entry per use, in command-line order, which is what lets --item be
    // given several times.
    std::vector<std::pair<std::string, std::string>> flags;
    std::vector<std::string> words;

    // The first use of a repeated flag wins: --days 3 --days 9 reads as 3.
    std::optional<std::string> Get(const std::string& name) const {
        for (const auto& [key, value] : flags) {
            if (key == name) return value;
        }
        return std::nullopt;
    }
    std::vector<std::string> All(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& [key, value] : flags) {
            if (key == name) values.push_back(value);
        }
        return values;
    }
};

// Reads from index first on, so the caller skips the program name and, for the operator's
// commands, the word admin. Flag names are not checked here.
std::optional<Arguments> Parse(int argc, char** argv, int first) {
    Arguments arguments;
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) == 0) {
            // A flag takes the next word whatever it looks like, so --title --x gives title the
            // value --x. A flag at the very end has no value and fails the whole parse.
            if (i + 1 >= argc) return std::nullopt;
            arguments.flags.emplace_back(word.substr(2), argv[++i]);
        } else {
            arguments.words.push_back(word);
        }
    }
    return arguments;
}

// Tells three cases apart: an absent flag gives fallback, which is not held to the range, a good
// number gives its value, and everything else gives nullopt.
std::optional<int> Number(const std::optional<std::string>& text, int fallback, int low, int high) {
    if (!text) return fallback;
    try {
        std::size_t used = 0;
        const int value = std::stoi(*text, &used);
        // stoi stops at the first character it cannot use: 80x reads as 80 with used at 2, and the
        // size of 3 gives it away.
        if (used != text->size() || value < low || value > high) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        // stoi throws for text without a number and for a number too large for int.
        return std::nullopt;
    }
}

// NAME:COUNT:ID
std::optional<ServiceItem> Item(const std::string& text) {
    const auto first = text.find(':');
    // Without a first colon second becomes npos too, so the one test below covers either colon
    // missing. A first of 0 means an empty name.
    const auto second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos || first == 0) return std::nullopt;
    try {
        // gem:5:12 has its colons at 3 and 5, which gives the name gem, the count 5 and the id 12.
        return ServiceItem{text.substr(0, first), std::stoll(text.substr(first + 1, second - first - 1)),
                           std::stoll(text.substr(second + 1))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// One bad item fails the whole list, so a command never goes ahead with part of its items. No
// --item at all gives an empty list, which post accepts and coupon turns down.
std::optional<std::vector<ServiceItem>> Items(const Arguments& arguments) {
    std::vector<ServiceItem> items;
    for (const std::string& text : arguments.All("item")) {
        const auto item = Item(text);
        if (!item || item->count < 0) return std::nullopt;
        items.push_back(*item);
    }
    return items;
}

// Hands back the process's exit status, so that a caller can report and leave in one return.
int Fail(const std::string& why) {
    std::cerr << "idle-hero-server: " << why << "\n";
    return 2;
}

// Runs one command on the store directly, without the HTTP server. The first word picks the
// command and the second is its target.
int Admin(const Arguments& arguments) {
    const auto db = arguments.Get("db");
    if (!db || arguments.words.empty()) return Fail(std::string("missing --db or a command\n") + kUsage);
    ServiceCore core(*db, [] { return platform::DateTime::UtcNow(); });
    const std::string& command = arguments.words[0];
    // Stays empty without a second word. The block and maintenance branches then do not match, and
    // control falls through to the unknown command answer.
    const std::string target = arguments.words.size() > 1 ? arguments.words[1] : "";
    if (command == "post") {
        const auto title = arguments.Get("title");
        const auto content = arguments.Get("content");
        // Absent gives 7, while 0 or 3651 gives nullopt and fails the command below.
        const auto days = Number(arguments.Get("days"), 7, 1, 3650);
        const auto items = Items(arguments);
        if (!title || !content || !days || !items) return Fail("post needs --title, --content and well-formed --item");
        // Without --to the recipient is passed on as an empty string.
        if (!core.PostMail(*title, *content, *items, arguments.Get("to").value_or(""), *days)) {
            return Fail("no such player");
        }
        std::cout << "posted\n";
        return 0;
    }
    if (command == "coupon") {
        const auto code = arguments.Get("code");
        const auto uses = Number(arguments.Get("uses"), 1'000'000, 1, 1'000'000'000);
        const auto days = Number(arguments.Get("days"), 30, 1, 3650);
        const auto items = Items(arguments);
        // All flags are checked before CreateCoupon, so a bad one leaves the store as it was.
        // items->empty() is reached only when items holds a list.
        if (!code || code->empty() || code->size() > 64 || !uses || !days || !items || items->empty()) {
            return Fail("coupon needs --code (at most 64 characters) and at least one well-formed --item");
        }
        if (!core.CreateCoupon(*code, *items, *uses, *days)) return Fail("that code exists already");
        std::cout << "coupon created\n";
        return 0;
    }
    if ((command == "block-user" || command == "unblock-user") && !target.empty()) {
        // One call serves both words: the flag is true for block-user and false for unblock-user.
        if (!core.BlockUser(target, command == "block-user")) return Fail("no such player");
        std::cout << command << " done\n";
        return 0;
    }
    if ((command == "block-device" || command == "unblock-device") && !target.empty()) {
        core.BlockDevice(target, command == "block-device");
        std::cout << command << " done\n";
        return 0;
    }
    if (command == "maintenance" && (target == "on" || target == "off")) {
        core.SetServerStatus(target == "on" ? SERVER_STATUS::MAINTENANCE : SERVER_STATUS::ONLINE);
        std::cout << "maintenance " << target << "\n";
        return 0;
    }
    return Fail(std::string("unknown admin command\n") + kUsage);
}

int Serve(const Arguments& arguments) {
    const auto db = arguments.Get("db");
    // The fallback -1 lies outside the accepted range and so marks a missing --port, which the
    // test for a negative port turns into the usage text. Port 0 passes, and the start message
    // prints server.port() instead of the option.
    const auto port = Number(arguments.Get("port"), -1, 0, 65535);
    const auto threads = Number(arguments.Get("threads"), 64, 1, 1024);
    if (!db || !port || *port < 0 || !threads || !arguments.words.empty()) return Fail(kUsage);

    // SIGTERM and SIGINT are taken by one thread that stops the server; every other thread,
    // started after this, leaves them alone.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A new thread inherits its creator's mask, so this has to come before the core, the server or
    // the stopper can start one. sigwait also needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed raises SIGPIPE, which would end the process.
    // Ignored, it leaves the write to fail with an error.
    std::signal(SIGPIPE, SIG_IGN);

    ServiceCore core(*db, [] { return platform::DateTime::UtcNow(); });
    ServiceHttpServer::Options options;
    options.bind = arguments.Get("bind").value_or("127.0.0.1");
    options.port = *port;
    options.cert = arguments.Get("cert").value_or("");
    options.key = arguments.Get("key").value_or("");
    options.threads = *threads;
    options.log = [](const std::string& line) { std::clog << line << std::endl; };
    ServiceHttpServer server(core, options);
    // An empty string means success. Binding comes before the stopper starts, so this early return
    // leaves no thread to join.
    if (const std::string problem = server.Bind(); !problem.empty()) return Fail(problem);
    std::cout << "idle-hero-server: serving on " << options.bind << ":" << server.port() << std::endl;

    // The thread uses server by reference, so server has to outlive it; the join below sees to
    // that.
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        // A signal that arrived after the mask was set is still pending and is taken here at once.
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    server.Run();
    // Run can also end on its own (a failed listen); wake the stopper so that it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // Destroying a std::thread that is still joinable would terminate the process.
    stopper.join();
    std::cout << "idle-hero-server: stopped" << std::endl;
    return 0;
}

}  // namespace

// The word admin selects the operator's commands, --help or -h prints the usage, and everything
// else is read as flags for serving. A std::exception from either mode becomes a message and exit
// status 2.
int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::string(argv[1]) == "admin") {
            const auto arguments = Parse(argc, argv, 2);
            return arguments ? Admin(*arguments) : Fail(kUsage);
        }
        if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
            std::cout << kUsage;
            return 0;
        }
        const auto arguments = Parse(argc, argv, 1);
        return arguments ? Serve(*arguments) : Fail(kUsage);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
