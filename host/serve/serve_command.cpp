/*
 * Serves one LiveRun over HTTP until a signal ends it. Serve binds the port, puts the RequestGuard
 * in front of the routes and then blocks in the listening call, while the server's workers run the
 * handlers. A handler checks the shape of the request, calls the shared LiveRun and turns its
 * result into a response. The workers also share the count of update bytes, which is atomic for
 * that reason. The order of setup matters: signals are blocked before threads start, and the port
 * is known before the guard is built.
 */
#include "host/serve/serve_command.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pthread.h>
#include <thread>

#include "host/serve/live_run.h"
#include "host/serve/page_files.h"
#include "host/serve/request_guard.h"
#include "host/support/host_error.h"

namespace torvik_host {

namespace {
using Json = nlohmann::json;

// Enough workers for two tabs' connections each (a browser opens up to six to one server) and a
// script beside them; connections that stay open idle are closed soon.
constexpr size_t kWorkers = 24;
constexpr time_t kKeepAliveSeconds = 2;
// How long a page's question for news waits when nothing changes.
constexpr double kUpdateWait_s = 1.0;

// Picks the type by the path's ending, and anything unknown goes out as plain text. Responses
// carry nosniff, so a browser will not run a script sent with the wrong type: a new kind of page
// file needs its line here.
std::string ContentType(std::string_view path) {
    const auto ends = [&](std::string_view end) {
        return path.size() >= end.size() && path.substr(path.size() - end.size()) == end;
    };
    if (ends(".html")) return "text/html; charset=utf-8";
    if (ends(".js")) return "text/javascript; charset=utf-8";
    if (ends(".css")) return "text/css; charset=utf-8";
    return "text/plain; charset=utf-8";
}

// Building the body through Json escapes quotes in `why`, such as those around an unknown timeline
// kind.
void Refuse(httplib::Response& response, int status, const std::string& why) {
    response.status = status;
    response.set_content(Json{{"error", why}}.dump(), "application/json");
}

// Follows LiveRun's convention for commands: an empty text means done, and any other text is the
// reason, sent with status 400.
void Answer(httplib::Response& response, const std::string& problem) {
    if (problem.empty()) {
        response.set_content(R"({"ok":true})", "application/json");
    } else {
        Refuse(response, 400, problem);
    }
}

// The body of a request of the page's: a JSON object, else nothing.
std::optional<Json> Body(const httplib::Request& request, httplib::Response& response) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // refuses together with arrays and bare values. The response is already filled in when nothing
    // is returned, so callers just return.
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Refuse(response, 400, "expected a JSON object");
        return std::nullopt;
    }
    return body;
}

// "a,b" as its parts, without the empty ones.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    // For "a,,b" the parts found are "a" (0 to 1), an empty one at 2 that is skipped, and "b" (3
    // to 4); start then becomes 5, past the size of 4, and the loop ends. An empty list gives no
    // parts.
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        if (end > start) parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// An absent parameter counts as 0, while one that is present but not a plain whole number gives
// nothing, so the caller can tell the two apart.
std::optional<uint64_t> Count(const httplib::Request& request, const char* name) {
    if (!request.has_param(name)) return 0;
    const std::string text = request.get_param_value(name);
    // Nineteen digits reach at most 9999999999999999999, below the 64-bit limit of about 1.8 x
    // 10^19, so stoull cannot overflow. The digit test also keeps out signs and spaces, which
    // stoull would accept.
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoull(text);
}

// The handlers keep references to `live` and `sent_bytes` and run on the server's workers, so both
// must outlive the listening.
void Routes(httplib::Server& server, LiveRun& live, std::atomic<uint64_t>& sent_bytes) {
    for (const PageFile& file : PageFiles()) {
        const std::string path(file.path);
        const std::string type = ContentType(path);
        // `file` refers to the entry in the PageFiles table, not to a copy made by the loop, so it
        // stays valid after the loop. `type` is a local of this pass and has to be copied.
        auto serve = [&file, type](const httplib::Request&, httplib::Response& response) {
            response.set_content(reinterpret_cast<const char*>(file.bytes), file.size, type.c_str());
        };
        server.Get(path, serve);
        if (path == "/index.html") server.Get("/", serve);
    }
    // Browsers ask for it by themselves; the page has none.
    server.Get("/favicon.ico", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    server.Get("/api/layout", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(live.Layout().dump(), "application/json");
    });
    server.Get("/api/update", [&](const httplib::Request& request, httplib::Response& response) {
        PageCursor cursor;
        const auto next_frame = Count(request, "frame"), version = Count(request, "version"),
                   timeline = Count(request, "timeline"), samples = Count(request, "samples"),
                   plays = Count(request, "plays");
        if (!next_frame || !version || !timeline || !samples || !plays) {
            Refuse(response, 400, "the counts are whole numbers");
            return;
        }
        // The values go in by position and must follow PageCursor's field order; all five are
        // counts, so a swapped pair would still compile.
        cursor = {*next_frame, *version, *timeline, *samples, *plays};
        // A request without a frame count is answered at once from zero cursors. One with it may
        // hold its worker for up to kUpdateWait_s.
        std::string body = live.Update(cursor, request.has_param("frame") ? kUpdateWait_s : 0).dump();
        // Counted before the move below, which takes the text out of `body`.
        sent_bytes += body.size();
        response.set_content(std::move(body), "application/json");
    });
    server.Get("/api/session.toml", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("Content-Disposition", "attachment; filename=\"session.toml\"");
        response.set_content(live.SessionToml(), "application/toml; charset=utf-8");
    });
    // The text view, with its filters: ?only=events,sounds&gauge=AP&every_line=1 as --only, --gauge and
    // --every-line.
    server.Get("/api/timeline.txt", [&](const httplib::Request& request, httplib::Response& response) {
        TimelineFilter filter;
        const auto kinds = TimelineKinds();
        // Without "only" the list is empty, so no kind is added to the filter.
        for (const std::string& kind : Split(request.get_param_value("only"))) {
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                std::string known;
                for (const std::string_view k : kinds) known += (known.empty() ? "" : ", ") + std::string(k);
                return Refuse(response, 400, fmt::format("\"{}\" is no kind of line (the kinds: {})", kind, known));
            }
            filter.kinds.push_back(kind);
        }
        filter.gauge = request.get_param_value("gauge");
        filter.every_line = request.get_param_value("every_line") == "1";
        response.set_content(live.TimelineText(filter), "text/plain; charset=utf-8");
    });
    server.Get(R"(/api/sound/(\d{1,4})\.wav)", [&](const httplib::Request& request, httplib::Response& response) {
        // The route takes one to four digits, so the number is at most 9999 and stoul cannot
        // throw. Whether that buffer exists is for SoundWav to say, with an empty result.
        std::string wav = live.SoundWav(std::stoul(request.matches[1].str()));
        if (wav.empty()) {
            Refuse(response, 404, "no such sound buffer");
            return;
        }
        response.set_content(std::move(wav), "audio/wav");
    });
    server.Post("/api/control", [&](const httplib::Request& request, httplib::Response& response) {
        const auto body = Body(request, response);
        if (!body) return;
        const std::string what = body->value("do", "");
        // The lookups on the constant body need the key to exist, hence the contains tests. With
        // neither key this is null, which fails the number test below.
        const Json& number = body->contains("speed") ? (*body)["speed"] : body->contains("time_s") ? (*body)["time_s"] : Json();
        if (what == "pause") return Answer(response, live.Pause());
        if (what == "resume") return Answer(response, live.Resume());
        if (what == "step") return Answer(response, live.Step());
        // Placed after the commands that take no number and before the conversions, which would
        // throw on any other type.
        if ((what == "speed" || what == "run_to") && !number.is_number()) return Refuse(response, 400, "expected a number");
        if (what == "speed") return Answer(response, live.SetSpeed(number.get<double>()));
        if (what == "run_to") return Answer(response, live.RunTo(number.get<double>()));
        Refuse(response, 400, "expected do: pause, resume, step, speed or run_to");
    });
    server.Post("/api/click", [&](const httplib::Request& request, httplib::Response& response) {
        const auto body = Body(request, response);
        if (!body) return;
        // A missing field reads as null here and so fails the same test as one of the wrong type.
        // Only then can the lookups below rely on the keys. Coordinates must be written as
        // integers: 12 passes, 12.5 and 12.0 do not.
        if (!body->value("gauge", Json()).is_string() || !body->value("x", Json()).is_number_integer() ||
            !body->value("y", Json()).is_number_integer()) {
            return Refuse(response, 400, "expected gauge (a name), x and y (whole pixels)");
        }
        Answer(response, live.Click((*body)["gauge"].get<std::string>(), (*body)["x"].get<int64_t>(),
                                    (*body)["y"].get<int64_t>()));
    });
    server.Post("/api/set", [&](const httplib::Request& request, httplib::Response& response) {
        const auto body = Body(request, response);
        if (!body) return;
        // Unlike a click's coordinates, the value may be an integer or a fraction.
        if (!body->value("target", Json()).is_string() || !body->value("value", Json()).is_number())
            return Refuse(response, 400, "expected target (0x2ee or an expression) and value (a number)");
        Answer(response, live.Set((*body)["target"].get<std::string>(), (*body)["value"].get<double>()));
    });
    server.Post("/api/release", [&](const httplib::Request& request, httplib::Response& response) {
        const auto body = Body(request, response);
        if (!body) return;
        if (!body->value("target", Json()).is_string()) return Refuse(response, 400, "expected target (0x2ee or an expression)");
        Answer(response, live.Release((*body)["target"].get<std::string>()));
    });
    server.Post("/api/close_window", [&](const httplib::Request& request, httplib::Response& response) {
        const auto body = Body(request, response);
        if (!body) return;
        // Refuses negative numbers and fractions, so the conversion to uint64_t below is exact.
        if (!body->value("window", Json()).is_number_unsigned()) return Refuse(response, 400, "expected window (500 or 502)");
        // Capped rather than cut to 32 bits: 4294967796 (2^32 + 500) would otherwise turn into 500
        // and close that window, but becomes 4294967295 instead.
        Answer(response, live.CloseWindow(static_cast<uint32_t>(std::min<uint64_t>((*body)["window"].get<uint64_t>(), UINT32_MAX))));
    });
    server.Post("/api/watch", [&](const httplib::Request& request, httplib::Response& response) {
        const auto body = Body(request, response);
        if (!body) return;
        if (!body->value("text", Json()).is_string()) return Refuse(response, 400, "expected text: what to watch");
        Answer(response, live.Watch((*body)["text"].get<std::string>()));
    });
}

// SIGINT and SIGTERM end the serving: they are taken by a thread of their own, which stops the server.
sigset_t EndingSignals() {
    // Serve uses this one set both to block the signals and to wait for them; sigwait needs each
    // signal it waits for to be blocked.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}
}  // namespace

bool ServeAvailable() { return true; }

// Returns 0 when listening ended normally and 1 when it failed, and throws HostError when the port
// cannot be bound.
int Serve(Scenario scenario, const ServeArguments& arguments) {
    // Before any thread starts, so that every thread leaves the ending signals to the one that waits.
    const sigset_t signals = EndingSignals();
    // New threads inherit this mask. A thread that left SIGINT unblocked could receive it, and the
    // default action would end the process without stopping the server or the run.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    LiveOptions options;
    options.run = arguments.run;
    options.bitmap_dir = arguments.bitmap_dir;
    options.start_paused = arguments.start_paused;
    // Declared before the server, so it is destroyed after the server and the handlers that refer
    // to it.
    LiveRun live(std::move(scenario), options);

    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_keep_alive_timeout(kKeepAliveSeconds);
    // An answer goes out at once: without this its last piece waits for the browser's delayed
    // acknowledgement of the one before (tens of milliseconds, most of a frame).
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kLargestRequestBody);
    std::atomic<uint64_t> sent_bytes{0};

    // Port 0 asks for any free port, and `port` then holds the one received. Both ways of binding
    // report failure as a negative number.
    int port = arguments.port;
    if (port == 0) {
        port = server.bind_to_any_port(arguments.listen_address);
    } else if (!server.bind_to_port(arguments.listen_address, port)) {
        port = -1;
    }
    if (port < 0) {
        // Thrown before `ender` exists: unwinding past a thread that was not joined would
        // terminate the process.
        throw HostError(fmt::format("cannot listen on {} port {} (in use, or not an address of this machine)",
                                    arguments.listen_address, arguments.port));
    }
    // Needs the port actually bound, not the one asked for, because the accepted Host values
    // contain it.
    const RequestGuard guard(arguments.listen_address, port);
    // Runs ahead of the routes. Handled sends the refusal as it stands, and Unhandled lets the
    // request go on to its route.
    server.set_pre_routing_handler([&guard](const httplib::Request& request, httplib::Response& response) {
        if (!guard.HostAllowed(request.get_header_value("Host"))) {
            Refuse(response, 403, "refused: this server answers only requests addressed to it by its own address");
            return httplib::Server::HandlerResponse::Handled;
        }
        // GET and HEAD skip the origin check, so a new route that changes the session must use
        // another method, as the POST routes do.
        if (request.method != "GET" && request.method != "HEAD" &&
            !guard.ChangeAllowed(request.get_header_value("Origin"), request.get_header_value("Content-Type"))) {
            Refuse(response, 403, "refused: only the page itself changes the session (JSON, from its own origin)");
            return httplib::Server::HandlerResponse::Handled;
        }
        response.set_header("Cache-Control", "no-store");
        response.set_header("X-Content-Type-Options", "nosniff");
        response.set_header("X-Frame-Options", "DENY");
        // Allowing data: for images lets pictures arrive as base64 text. The frame-ancestors rule
        // says the same as X-Frame-Options: no other page may show this one in a frame, where
        // clicks could be drawn onto it.
        response.set_header("Content-Security-Policy",
                            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
                            "frame-ancestors 'none'");
        return httplib::Server::HandlerResponse::Unhandled;
    });
    Routes(server, live, sent_bytes);

    // Sleeps in sigwait until one of the ending signals comes, then stops the server, which makes
    // the listening call below return.
    std::thread ender([&server, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.stop();
    });
    live.Start();
    if (arguments.listen_address != "127.0.0.1" && arguments.listen_address != "::1") {
        // Whoever reaches that address can click the panel, pause the run and read the session: the
        // server asks no one who they are.
        std::fprintf(stderr,
                     "torvik-host serve: warning: listening on %s: anyone who can reach it drives this session (no "
                     "password is asked)\n",
                     arguments.listen_address.c_str());
    }
    const std::string shown = arguments.listen_address.find(':') != std::string::npos
                                  ? fmt::format("[{}]", arguments.listen_address)
                                  : arguments.listen_address;
    std::printf("torvik-host serve: the panel is at http://%s:%d/ (Ctrl-C ends)\n", shown.c_str(), port);
    // Output to a pipe is held in a buffer, so without this a script waiting for the address would
    // not see it while the server runs.
    std::fflush(stdout);
    // Blocks until the server stops. The workers have finished by the time it returns, so no
    // handler is using `live` when it is stopped next.
    const bool listened = server.listen_after_bind();
    live.Stop();
    // The ender waits for a signal that may not come when the server stopped of itself.
    pthread_kill(ender.native_handle(), SIGTERM);
    // The SIGTERM sent above is blocked in that thread, so sigwait takes it and the thread ends
    // instead of the process.
    ender.join();
    std::printf("torvik-host serve: ended; %llu bytes of updates sent\n", static_cast<unsigned long long>(sent_bytes.load()));
    return listened ? 0 : 1;
}

}  // namespace torvik_host
