// SPDX-License-Identifier: GPL-3.0-or-later
/* Start-up as a user sees it, measured from outside the program: starts it, waits on
 * the X server for the first drawing into a top-level window the program creates
 * (DAMAGE extension), and prints the time from the start to that moment in
 * milliseconds and the program's peak resident memory at that moment in KiB; then
 * ends the program.
 *   first_frame <program> [arguments...]
 * Runs on the display in DISPLAY with no window manager (Xvfb): top-level windows are
 * the root's children. */
#define _GNU_SOURCE
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timeval t;
    gettimeofday(&t, NULL);
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

static long peakKib(pid_t pid)
{
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmHWM:", 6) == 0)
            kib = strtol(line + 6, NULL, 10);
    }
    fclose(f);
    return kib;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: first_frame <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "first_frame: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL)); /* the mask is in force */

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double end = -1;
    long kib = -1;
    xcb_generic_event_t* e;
    while (end < 0 && (e = xcb_wait_for_event(c))) {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            /* Before the window is mapped nothing can be drawn into it; an input-only
             * window refuses the damage object, which is harmless. */
            const xcb_create_notify_event_t* n = (const xcb_create_notify_event_t*)e;
            xcb_damage_create(c, xcb_generate_id(c), n->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            end = nowMs();
            kib = peakKib(pid);
        }
        free(e);
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    xcb_disconnect(c);
    if (end < 0)
        return 1;
    printf("%.3f %ld\n", end - start, kib);
    return 0;
}
