// first-render TIMEOUT_MS COMMAND [ARG...]
// Starts COMMAND and prints the milliseconds from just before its exec to the
// first frame in which the sign-in page is drawn on the X display ($DISPLAY),
// then ends COMMAND (SIGTERM, then SIGKILL). Prints "NA" after TIMEOUT_MS.
//
// The sign-in page is recognised by its showcase column: at 1280 px and wider
// it fills the right half of the window with the brand's dark blue, which no
// earlier frame (blank page, page background) has. Five rows of the screen are
// read about every millisecond; the page counts as drawn once a quarter of the
// pixels of those rows are that blue (run it on a screen of the window's size).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The brand fill (#23486b to #1a3854, with soft highlights): blue well above red.
static int is_brand_blue(unsigned long pixel) {
    int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
    return r < 110 && g < 140 && b > r + 35 && b < 200;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: first-render TIMEOUT_MS COMMAND [ARG...]\n");
        return 2;
    }
    const double timeout = atof(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first-render: cannot open the display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const int width = attributes.width, height = attributes.height;

    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double found = -1;
    while (now_ms() - start < timeout) {
        int blue = 0, total = 0;
        for (int row = 1; row <= 5; ++row) {
            XImage* image = XGetImage(display, root, 0, height * row / 6, width, 1, AllPlanes, ZPixmap);
            if (!image) continue;
            for (int x = 0; x < width; x += 2) {
                blue += is_brand_blue(XGetPixel(image, x, 0));
                ++total;
            }
            XDestroyImage(image);
        }
        if (total > 0 && blue * 4 >= total) {
            found = now_ms() - start;
            break;
        }
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            child = -1;
            break;
        }
        usleep(1000);
    }
    if (found >= 0) printf("%.1f\n", found);
    else printf("NA\n");
    fflush(stdout);
    if (child > 0) {
        kill(child, SIGTERM);
        for (int i = 0; i < 300 && waitpid(child, NULL, WNOHANG) == 0; ++i) usleep(10000);
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    XCloseDisplay(display);
    return found >= 0 ? 0 : 1;
}
