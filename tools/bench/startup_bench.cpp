// Whole-process start-up figures, seen from outside the process on the X server: the time from process
// start to the top-level window being mapped and to the first non-blank frame on the screen, the CPU time
// the process used up to that frame, and its peak RSS once the screen has settled.
//
//   lumora_startup_bench [--pairs N] [--warmup N] [--settle-ms MS] [--quiet-ms MS] [--shots DIR]
//                        --app CMD... --floor CMD...
//
// Runs the app and the floor interleaved (ABBA order, so a drift of the machine's load falls on both
// alike), one run per line, then the medians and the app/floor ratios. Needs the DAMAGE extension: the
// probe learns of every change on the screen from the server, so it reads pixels only when something was
// drawn and never polls.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    int pairs = 15;
    int warmup = 1;      // pairs run first and not counted: the file cache is warm for every counted run
    int settleMs = 4000; // the sign-in page is up by then (the splash holds for two seconds)
    int quietMs = 300;   // and nothing was drawn for this long (a caret blinks every 500 ms)
    int timeoutMs = 20000;
    std::string shots;
    std::vector<std::string> app;
    std::vector<std::string> floor;
};

struct Run {
    bool ok = false;
    std::string error;
    double mappedMs = NAN;
    double firstFrameMs = NAN;
    double cpuMs = NAN;     // user + system time of the whole process at the first frame
    double peakRssMb = NAN; // VmHWM once the screen settled
    int blankFrames = 0;    // drawing in the window before its first non-blank frame
};

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// utime + stime of a live process, in milliseconds (clock-tick resolution).
std::optional<double> processCpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // After the command: state(3) ... utime(14) stime(15).
    std::vector<std::string> values;
    while (fields >> field && values.size() < 13) {
        values.push_back(field);
    }
    if (values.size() < 13) {
        return std::nullopt;
    }
    const double ticks = std::stod(values[11]) + std::stod(values[12]);
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

std::optional<double> peakRssMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return std::nullopt;
}

class Display {
public:
    bool open(std::string& error) {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            error = "cannot connect to the X server (DISPLAY)";
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            error = "the X server has no DAMAGE extension";
            return false;
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, 1), nullptr);
        free(version);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        return true;
    }

    ~Display() {
        if (m_connection) {
            xcb_disconnect(m_connection);
        }
    }

    // Starts watching the screen for drawing, from a clean slate; the damage of every window reaches the
    // root's.
    void armDamage() {
        if (!m_damage) {
            m_damage = xcb_generate_id(m_connection);
            xcb_damage_create(m_connection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        }
        rearm();
        // A round trip: every event the server sent before this point is queued now.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    [[nodiscard]] int fd() const { return xcb_get_file_descriptor(m_connection); }
    xcb_generic_event_t* poll() { return xcb_poll_for_event(m_connection); }
    [[nodiscard]] uint8_t damageEvent() const { return m_damageEvent; }
    [[nodiscard]] xcb_window_t root() const { return m_root; }
    // Clears the damage so that the next drawing is reported again.
    void rearm() {
        xcb_damage_subtract(m_connection, m_damage, XCB_NONE, XCB_NONE);
        xcb_flush(m_connection);
    }

    struct Rect {
        int16_t x, y;
        uint16_t width, height;
    };
    std::optional<Rect> geometry(xcb_window_t window) {
        xcb_get_geometry_reply_t* reply =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!reply) {
            return std::nullopt;
        }
        const Rect rect{reply->x, reply->y, reply->width, reply->height};
        free(reply);
        return rect;
    }

    // The pixels of the screen inside `rect`, 32 bits each.
    std::vector<uint32_t> grab(const Rect& rect) {
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, rect.x, rect.y,
                                              rect.width, rect.height, ~0u),
                                nullptr);
        std::vector<uint32_t> pixels;
        if (!reply) {
            return pixels;
        }
        const int length = xcb_get_image_data_length(reply);
        if (length >= int(rect.width) * int(rect.height) * 4) {
            const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(reply));
            pixels.assign(data, data + size_t(rect.width) * rect.height);
        }
        free(reply);
        return pixels;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_damage_damage_t m_damage = 0;
    uint8_t m_damageEvent = 0;
};

// A frame counts as drawn when the window shows more than a plain fill (a blank window, the root's
// weave): text and pictures bring dozens of colours.
bool nonBlank(const std::vector<uint32_t>& pixels, int width) {
    std::set<uint32_t> colours;
    const int height = width > 0 ? int(pixels.size()) / width : 0;
    for (int y = 0; y < height; y += 3) {
        for (int x = 0; x < width; x += 3) {
            colours.insert(pixels[size_t(y) * width + x] & 0xFFFFFF);
            if (colours.size() > 8) {
                return true;
            }
        }
    }
    return false;
}

void savePpm(const std::string& path, const std::vector<uint32_t>& pixels, int width, int height) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (const uint32_t pixel : pixels) {
        const char rgb[3] = {char((pixel >> 16) & 0xFF), char((pixel >> 8) & 0xFF), char(pixel & 0xFF)};
        out.write(rgb, 3);
    }
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

Run measure(Display& display, const std::vector<std::string>& command, const Options& options,
            const std::string& shot) {
    Run run;
    display.armDamage();
    // Whatever is still queued belongs to the previous run.
    while (xcb_generic_event_t* stale = display.poll()) {
        free(stale);
    }

    std::vector<char*> argv;
    for (const std::string& part : command) {
        argv.push_back(const_cast<char*>(part.c_str()));
    }
    argv.push_back(nullptr);
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the process writes is not part of the figures.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0) {
        run.error = std::string("fork: ") + std::strerror(errno);
        return run;
    }

    xcb_window_t top = 0;
    Display::Rect rect{};
    double lastDrawn = 0;
    while (true) {
        const double now = nowMs();
        if (now - start > options.timeoutMs) {
            run.error = "timed out";
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.error = "the process ended early";
            return run;
        }
        if (!std::isnan(run.firstFrameMs) && now - start >= options.settleMs &&
            now - lastDrawn >= options.quietMs) {
            run.peakRssMb = peakRssMb(pid).value_or(NAN);
            run.ok = !std::isnan(run.peakRssMb);
            if (!shot.empty()) {
                savePpm(shot + "-settled.ppm", display.grab(rect), rect.width, rect.height);
            }
            break;
        }
        pollfd descriptor{display.fd(), POLLIN, 0};
        ::poll(&descriptor, 1, 5);
        while (xcb_generic_event_t* event = display.poll()) {
            const double at = nowMs() - start;
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && !top) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == display.root() && !map->override_redirect) {
                    if (const auto geometry = display.geometry(map->window)) {
                        top = map->window;
                        rect = *geometry;
                        run.mappedMs = at;
                    }
                }
            } else if (type == display.damageEvent()) {
                display.rearm();
                lastDrawn = at + start;
                if (top && std::isnan(run.firstFrameMs)) {
                    const std::vector<uint32_t> pixels = display.grab(rect);
                    if (nonBlank(pixels, rect.width)) {
                        run.firstFrameMs = at;
                        run.cpuMs = processCpuMs(pid).value_or(NAN);
                        if (!shot.empty()) {
                            savePpm(shot + "-first.ppm", pixels, rect.width, rect.height);
                        }
                    } else {
                        ++run.blankFrames;
                    }
                }
            }
            free(event);
        }
    }
    stop(pid);
    return run;
}

double median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
                 values.end());
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

int usage() {
    std::fputs("usage: lumora_startup_bench [--pairs N] [--warmup N] [--settle-ms MS] [--quiet-ms MS] "
               "[--shots DIR]\n"
               "                            --app CMD... --floor CMD...\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<std::string>* target = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--app") {
            target = &options.app;
        } else if (argument == "--floor") {
            target = &options.floor;
        } else if (argument == "--pairs" && hasValue && !target) {
            options.pairs = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--warmup" && hasValue && !target) {
            options.warmup = std::max(0, std::atoi(argv[++i]));
        } else if (argument == "--settle-ms" && hasValue && !target) {
            options.settleMs = std::atoi(argv[++i]);
        } else if (argument == "--quiet-ms" && hasValue && !target) {
            options.quietMs = std::atoi(argv[++i]);
        } else if (argument == "--shots" && hasValue && !target) {
            options.shots = argv[++i];
        } else if (target) {
            target->push_back(argument);
        } else {
            return usage();
        }
    }
    if (options.app.empty() || options.floor.empty()) {
        return usage();
    }

    Display display;
    std::string error;
    if (!display.open(error)) {
        std::fprintf(stderr, "startup bench: %s\n", error.c_str());
        return 1;
    }

    for (int pair = 0; pair < options.warmup; ++pair) {
        measure(display, options.app, options, "");
        measure(display, options.floor, options, "");
    }
    std::vector<Run> app;
    std::vector<Run> floor;
    std::printf("%-6s %4s %10s %15s %8s %8s %7s\n", "run", "pair", "mapped ms", "first frame ms", "cpu ms",
                "peak MB", "blanks");
    for (int pair = 0; pair < options.pairs; ++pair) {
        // ABBA: app first in even pairs, the floor first in odd ones.
        for (int half = 0; half < 2; ++half) {
            const bool isApp = (half == 0) == (pair % 2 == 0);
            const std::string name = isApp ? "app" : "floor";
            const std::string shot = options.shots.empty() || pair != 0 ? "" : options.shots + "/" + name;
            const Run run = measure(display, isApp ? options.app : options.floor, options, shot);
            if (!run.ok) {
                std::fprintf(stderr, "startup bench: %s run %d failed: %s\n", name.c_str(), pair + 1,
                             run.error.c_str());
            }
            std::printf("%-6s %4d %10.1f %15.1f %8.0f %8.1f %7d\n", name.c_str(), pair + 1, run.mappedMs,
                        run.firstFrameMs, run.cpuMs, run.peakRssMb, run.blankFrames);
            std::fflush(stdout);
            (isApp ? app : floor).push_back(run);
        }
    }

    struct Figure {
        const char* name;
        double Run::*member;
        const char* unit;
    };
    const Figure figures[] = {{"window mapped", &Run::mappedMs, "ms"},
                              {"first non-blank frame", &Run::firstFrameMs, "ms"},
                              {"CPU time to first frame", &Run::cpuMs, "ms"},
                              {"peak RSS on the settled page", &Run::peakRssMb, "MB"}};
    std::printf("\nmedians of %d interleaved pairs\n", options.pairs);
    std::printf("%-30s %10s %10s %8s\n", "figure", "app", "floor", "ratio");
    for (const Figure& figure : figures) {
        std::vector<double> appValues;
        std::vector<double> floorValues;
        for (const Run& run : app) {
            appValues.push_back(run.*figure.member);
        }
        for (const Run& run : floor) {
            floorValues.push_back(run.*figure.member);
        }
        const double a = median(appValues);
        const double f = median(floorValues);
        std::printf("%-30s %7.1f %-2s %7.1f %-2s %8.2f\n", figure.name, a, figure.unit, f, figure.unit,
                    a / f);
    }
    const auto blanks = [](const std::vector<Run>& runs) {
        int total = 0;
        for (const Run& run : runs) {
            total += run.blankFrames;
        }
        return total;
    };
    std::printf("%-30s %10d %10d\n", "blank frames before the first", blanks(app), blanks(floor));
    const bool allOk = std::all_of(app.begin(), app.end(), [](const Run& r) { return r.ok; }) &&
                       std::all_of(floor.begin(), floor.end(), [](const Run& r) { return r.ok; });
    return allOk ? 0 : 1;
}
