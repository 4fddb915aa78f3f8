/*
 * Acts on one X connection both as a client that creates windows and as a listener on the root
 * window, where requests to a window manager arrive. open() has to succeed before the other
 * operations, because they use the connection it stores. Creating and destroying end with a sync,
 * so the server has handled them on return. Client messages to the root wait in Xlib's event queue
 * until aboveWasRequested() drains them.
 */
#include "tests/mofreader/XTestWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Atom atom(Display *display, const char *name)
{
    // False means the atom is created if nobody has used the name yet, so the result is a real
    // atom to compare with and not None.
    return XInternAtom(display, name, False);
}

struct XFreer
{
    void operator()(void *data) const { XFree(data); }
};

} // namespace

void XTestWindows::DisplayCloser::operator()(_XDisplay *display) const
{
    XCloseDisplay(display);
}

XTestWindows::XTestWindows() = default;
XTestWindows::~XTestWindows() = default;

bool XTestWindows::open(const std::string &displayName)
{
    m_display.reset(XOpenDisplay(displayName.c_str()));
    if (!m_display)
        return false;
    // Several clients may select SubstructureNotifyMask on the root, so this also works beside a
    // running window manager. The sync puts the selection in force before returning; a request
    // sent earlier would not be delivered here.
    XSelectInput(m_display.get(), DefaultRootWindow(m_display.get()), SubstructureNotifyMask);
    XSync(m_display.get(), False);
    return true;
}

unsigned long XTestWindows::create(const Geometry &geometry, bool shown)
{
    Display *display = m_display.get();
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), geometry.x,
                                              geometry.y, geometry.width, geometry.height, 0, 0,
                                              WhitePixel(display, DefaultScreen(display)));
    if (shown)
        XMapWindow(display, window);
    XSync(display, False);
    return window;
}

void XTestWindows::destroy(unsigned long window)
{
    XDestroyWindow(m_display.get(), window);
    XSync(m_display.get(), False);
}

XTestWindows::Geometry XTestWindows::geometry(unsigned long window) const
{
    Window root = 0;
    Geometry result;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(m_display.get(), window, &root, &result.x, &result.y, &result.width,
                 &result.height, &border, &depth);
    return result;
}

bool XTestWindows::isShown(unsigned long window) const
{
    // IsViewable needs the window and all its ancestors mapped, so a mapped window inside an
    // unmapped parent counts as not shown.
    XWindowAttributes attributes{};
    return XGetWindowAttributes(m_display.get(), window, &attributes)
           && attributes.map_state == IsViewable;
}

unsigned long XTestWindows::topmost() const
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display.get(), DefaultRootWindow(m_display.get()), &root, &parent,
                    &children, &count))
        return 0;
    const std::unique_ptr<Window, XFreer> owned(children);
    // Children come bottom to top.
    return count > 0 ? children[count - 1] : 0;
}

bool XTestWindows::propertyHoldsAbove(unsigned long window) const
{
    Display *display = m_display.get();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char *data = nullptr;
    // A window without the property still gives Success, with type None and count 0, so the loop
    // below finds nothing. The length 1024 is in 32-bit units, which here means up to 1024 atoms.
    if (XGetWindowProperty(display, window, atom(display, "_NET_WM_STATE"), 0, 1024, False,
                           XA_ATOM, &type, &format, &count, &bytesAfter, &data)
        != Success)
        return false;
    const std::unique_ptr<unsigned char, XFreer> owned(data);
    const Atom above = atom(display, "_NET_WM_STATE_ABOVE");
    // Xlib hands out format 32 items as C longs, even where a long has 64 bits, so stepping by
    // Atom is right.
    const auto *atoms = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 0; type == XA_ATOM && i < count; ++i) {
        if (atoms[i] == above)
            return true;
    }
    return false;
}

bool XTestWindows::aboveWasRequested(unsigned long window)
{
    Display *display = m_display.get();
    // The round trip brings every event the server has queued for this client.
    XSync(display, False);
    const Atom state = atom(display, "_NET_WM_STATE");
    const long above = long(atom(display, "_NET_WM_STATE_ABOVE"));
    bool requested = false;
    XEvent event;
    // The loop goes on after a match so that the queue is empty for the next call. Messages about
    // other windows are dropped as well. In data.l, 1 is the "add" action, while 0 removes and 2
    // toggles.
    while (XCheckTypedEvent(display, ClientMessage, &event)) {
        const XClientMessageEvent &message = event.xclient;
        requested = requested
                    || (message.window == window && message.message_type == state
                        && message.format == 32 && message.data.l[0] == 1
                        && message.data.l[1] == above);
    }
    return requested;
}
