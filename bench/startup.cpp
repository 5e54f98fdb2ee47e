// Start-up of the program beside a blank frameless window of the same size
// (corvelle-blankwindow): each is started with exec and timed to its first
// painted frame, the moment the X server reports the first damage to a window
// it created. The two alternate, the one to go first swapping every round;
// prints each one's median and the ratio of the medians.
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" corvelle-startup PROGRAM BLANK [ROUNDS]
//
// Needs the display to itself: every window created on it counts.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Starts p_Program and returns the milliseconds from its exec to the first
// damage of a window it created, or a negative number after 30 s without one.
double startToFirstFrame(xcb_connection_t *p_Connection, uint8_t p_DamageEvent,
                         const char *p_Program)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(p_Program, p_Program, static_cast<char *>(nullptr));
        _exit(127);
    }
    std::vector<xcb_damage_damage_t> damages;
    double milliseconds = -1;
    pollfd descriptor = {xcb_get_file_descriptor(p_Connection), POLLIN, 0};
    while (milliseconds < 0 && Clock::now() - start < std::chrono::seconds(30)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(p_Connection), &std::free);
        if (!event) {
            poll(&descriptor, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every window the program creates, before it can draw.
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            const xcb_damage_damage_t damage = xcb_generate_id(p_Connection);
            xcb_damage_create(p_Connection, damage, created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(p_Connection);
            damages.push_back(damage);
        } else if (type == p_DamageEvent + XCB_DAMAGE_NOTIFY) {
            milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    for (const xcb_damage_damage_t damage : damages)
        xcb_damage_destroy(p_Connection, damage);
    xcb_flush(p_Connection);
    // Events of the ended program, still queued, belong to no later run.
    while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>(
        xcb_poll_for_event(p_Connection), &std::free)) {
    }
    return milliseconds;
}

double median(std::vector<double> p_Values)
{
    std::sort(p_Values.begin(), p_Values.end());
    const size_t middle = p_Values.size() / 2;
    return p_Values.size() % 2 ? p_Values[middle] : (p_Values[middle - 1] + p_Values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: corvelle-startup PROGRAM BLANK [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> times[2];
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            const double ms = startToFirstFrame(connection, damage->first_event, argv[1 + which]);
            if (ms < 0) {
                std::fprintf(stderr, "%s painted nothing within 30 s\n", argv[1 + which]);
                return 1;
            }
            times[which].push_back(ms);
        }
    }
    const double program = median(times[0]), blank = median(times[1]);
    std::printf("%d rounds, exec to first painted frame, medians:\n", rounds);
    std::printf("  %-40s %8.1f ms\n  %-40s %8.1f ms\n  ratio %.2f\n", argv[1], program, argv[2],
                blank, program / blank);
    xcb_disconnect(connection);
    return 0;
}
