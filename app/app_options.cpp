/*
 * Turns the argument list into an AppOptions, or into one line of error text. Parse looks each
 * flag up in two tables, plain switches first and then flags that need a value. Both tables write
 * into the same local options object, which is handed back only once the whole list has been
 * accepted. The setters answer just true or false; the loop words the message for a refused value.
 */
#include "app/app_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace hexring {
namespace {

// Succeeds only when the number uses up the whole text: "12" parses, while "12x", " 12", "+12" and
// an empty string fail. A value too large for T is an error too, not a wrapped number.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

}  // namespace

std::string AppOptions::DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the folder would become
    // "/hexring" at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hexring";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hexring";
    // A relative path, so here the data folder follows the working directory.
    return ".hexring";
}

std::string AppOptions::Usage() {
    return "usage: hexring [flags]\n"
           "  --headless           no window: the same loop at a fixed step, as fast as the machine allows\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of the unscaled clock, so a paused game still ends\n"
           "  --seed N             seed of every random pick\n"
           "  --data-dir DIR       the persistent data folder (default $XDG_DATA_HOME/hexring, else ~/.local/share/hexring)\n"
           "  --remote-config FILE a remote configuration document, delivered as the publisher SDK would\n"
           "  --autoplay N         a bot taps to play, steers and moves on through N levels, printing one JSON line per level\n"
           "  --level-timeout S    with --autoplay: a level that has not ended after S game seconds ends the run (default 600)\n"
           "  --print-config       print the resolved remote configuration as JSON once it is applied, then exit\n"
           "  --log-level LEVEL    info, warning or error (default warning)\n"
           "  --window WxH         the window's size in points (default 540x960)\n"
           "  --screenshot FILE    in the window: save a PNG of the last frame on exit\n"
           "  --help               this list\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    using Setter = std::function<bool(const std::string&)>;
    // The setters hold `o` by reference, so this table must not outlive the call.
    const std::map<std::string, Setter> valued = {
        {"--frames",
         [&](const std::string& v) {
             long long n = 0;
             // Zero passes: the limit is then met before the first step.
             if (!parseNumber(v, n) || n < 0) return false;
             o.frames = n;
             return true;
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s = 0;
             // from_chars also reads "inf" and "nan". A nan would slip past `s < 0`, since
             // comparing with it is false, and then the limit would never be reached.
             if (!parseNumber(v, s) || !std::isfinite(s) || s < 0) return false;
             o.seconds = s;
             return true;
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t n = 0;
             // The type is unsigned, so "-1" is refused instead of becoming a huge seed.
             if (!parseNumber(v, n)) return false;
             o.seed = n;
             return true;
         }},
        {"--autoplay",
         [&](const std::string& v) {
             int n = 0;
             if (!parseNumber(v, n) || n < 1) return false;
             o.autoplay = n;
             return true;
         }},
        {"--level-timeout",
         [&](const std::string& v) {
             double s = 0;
             // Zero is refused here, unlike in --seconds: the bot tests elapsed >= timeout, so a
             // level would time out in its first frame.
             if (!parseNumber(v, s) || !std::isfinite(s) || s <= 0) return false;
             o.levelTimeout = s;
             return true;
         }},
        {"--log-level", [&](const std::string& v) { return engine::Log::parseLevel(v, o.logLevel); }},
        {"--data-dir",
         [&](const std::string& v) {
             if (v.empty()) return false;
             o.dataDir = v;
             return true;
         }},
        {"--window",
         [&](const std::string& v) {
             const auto x = v.find('x');
             if (x == std::string::npos) return false;
             int w = 0, h = 0;
             // "640x" fails on its empty half, and "640x480x2" fails because the split is at the
             // first x, leaving "480x2".
             if (!parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h)) return false;
             if (w < minWindowSide || h < minWindowSide || w > maxWindowSide || h > maxWindowSide) return false;
             o.windowWidth = w;
             o.windowHeight = h;
             return true;
         }},
        {"--screenshot",
         [&](const std::string& v) {
             if (v.empty()) return false;
             o.screenshot = v;
             return true;
         }},
        {"--remote-config",
         [&](const std::string& v) {
             if (v.empty()) return false;
             o.remoteConfig = v;
             return true;
         }},
    };
    const std::map<std::string, bool*> switches = {
        {"--headless", &o.headless}, {"--help", &o.help}, {"--print-config", &o.printConfig}};

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // The split is at the first '=', so "--data-dir=/a=b" gives the value "/a=b".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (auto sw = switches.find(flag); sw != switches.end()) {
            // Even "--headless=" counts as giving a value, an empty one.
            if (inlineValue) {
                error = "hexring: " + flag + " takes no value";
                return std::nullopt;
            }
            *sw->second = true;
            continue;
        }
        auto it = valued.find(flag);
        if (it == valued.end()) {
            error = "hexring: unknown flag " + flag + " (see --help)";
            return std::nullopt;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Taken whatever it looks like, so "-5" reaches the setter; the increment keeps the
            // loop from reading it again as a flag.
            value = args[++i];
        } else {
            error = "hexring: " + flag + " needs a value";
            return std::nullopt;
        }
        if (!it->second(value)) {
            error = "hexring: bad value for " + flag + ": '" + value + "'";
            return std::nullopt;
        }
    }
    // A repeated flag has overwritten the earlier one, so the last wins.
    return o;
}

}  // namespace hexring
