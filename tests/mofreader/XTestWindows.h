#pragma once

#include <memory>
#include <string>

struct _XDisplay;

// Top-level test windows on an X server, and what a window manager would see of
// them. Qt-free on purpose: Xlib's macros clash with Qt's names, so only this
// file pair includes Xlib.
class XTestWindows
{
public:
    struct Geometry
    {
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        bool operator==(const Geometry &) const = default;
    };

    XTestWindows();
    ~XTestWindows();
    XTestWindows(const XTestWindows &) = delete;
    XTestWindows &operator=(const XTestWindows &) = delete;

    // Connects and listens to the requests that clients send to the root window.
    bool open(const std::string &displayName);

    unsigned long create(const Geometry &geometry, bool shown);
    void destroy(unsigned long window);

    Geometry geometry(unsigned long window) const;
    bool isShown(unsigned long window) const;
    // The window at the top of the stacking order of the root's children.
    unsigned long topmost() const;
    // The window's own _NET_WM_STATE property holds _NET_WM_STATE_ABOVE.
    bool propertyHoldsAbove(unsigned long window) const;
    // A client asked the window manager to add _NET_WM_STATE_ABOVE to the window
    // (a _NET_WM_STATE message to the root) since the last call.
    bool aboveWasRequested(unsigned long window);

private:
    struct DisplayCloser
    {
        void operator()(_XDisplay *display) const;
    };

    std::unique_ptr<_XDisplay, DisplayCloser> m_display;
};
