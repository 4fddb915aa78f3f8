#include "mofreader/WindowOnTop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace {

// EWMH: the action "add" of a _NET_WM_STATE request, sent by a normal application.
constexpr long NetWmStateAdd = 1;
constexpr long SourceApplication = 1;

struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// Catches the X errors of one connection while it lives. Xlib's default handler
// ends the process, which here is the modeller's Java VM; errors of other
// connections (the VM's own toolkit) still go to the handler that was there before.
class ErrorTrap
{
public:
    explicit ErrorTrap(Display *display)
    {
        s_display = display;
        s_failed = false;
        s_previous = XSetErrorHandler(&ErrorTrap::handle);
    }
    ~ErrorTrap()
    {
        XSetErrorHandler(s_previous);
        s_display = nullptr;
    }
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    bool failed() const { return s_failed; }

private:
    static int handle(Display *display, XErrorEvent *event)
    {
        if (display != s_display)
            return s_previous ? s_previous(display, event) : 0;
        s_failed = true;
        return 0;
    }

    static inline Display *s_display = nullptr;
    static inline bool s_failed = false;
    static inline XErrorHandler s_previous = nullptr;
};

bool windowStateHolds(Display *display, Window window, Atom state, Atom wanted)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 1024, False, XA_ATOM, &type, &format,
                           &count, &bytesAfter, &data) != Success)
        return false;
    const std::unique_ptr<unsigned char, int (*)(void *)> owned(data, XFree);
    if (type != XA_ATOM || format != 32)
        return false;
    const auto *atoms = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

// A window that is not mapped yet carries its wish in its own property, which the
// window manager reads when it maps the window.
void addStateToProperty(Display *display, Window window, Atom state, Atom above)
{
    if (windowStateHolds(display, window, state, above))
        return;
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char *>(&above), 1);
}

// A managed window changes state only by asking the window manager.
void requestStateFromWindowManager(Display *display, Window window, Window root, Atom state,
                                   Atom above)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = NetWmStateAdd;
    event.xclient.data.l[1] = long(above);
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = SourceApplication;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

int keepWindowOnTop(unsigned long windowId)
{
    const DisplayHandle display(XOpenDisplay(nullptr));
    if (!display)
        return 0;
    const ErrorTrap trap(display.get());
    const Window window = windowId;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display.get(), window, &attributes))
        return 0;
    const Atom state = XInternAtom(display.get(), "_NET_WM_STATE", False);
    const Atom above = XInternAtom(display.get(), "_NET_WM_STATE_ABOVE", False);
    if (attributes.map_state == IsUnmapped)
        addStateToProperty(display.get(), window, state, above);
    requestStateFromWindowManager(display.get(), window, attributes.root, state, above);
    XMapRaised(display.get(), window);
    XSync(display.get(), False);
    return trap.failed() ? 0 : 1;
}
