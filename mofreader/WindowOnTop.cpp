#include "mofreader/WindowOnTop.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// EWMH: the action "add" of a _NET_WM_STATE request, sent by a normal application.
constexpr std::uint32_t NetWmStateAdd = 1;
constexpr std::uint32_t SourceApplication = 1;

struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// Replies and errors of libxcb are malloc'd.
struct FreeDeleter
{
    void operator()(void *memory) const { std::free(memory); }
};
template<typename T> using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// The requests of one connection, each answered with its own reply or error. Xlib's
// error handler is process-wide and the modeller's Java toolkit may set its own at
// any time, so this code never touches it: every request is checked, and one that
// failed marks the whole call as failed.
class CheckedRequests
{
public:
    explicit CheckedRequests(xcb_connection_t *connection)
        : m_connection(connection)
    {
    }

    xcb_connection_t *connection() const { return m_connection; }
    bool failed() const { return m_failed; }

    void check(xcb_void_cookie_t cookie)
    {
        const XcbPtr<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
        if (error)
            m_failed = true;
    }

    // A reply, or null after marking the call as failed.
    template<typename Reply, typename Cookie>
    XcbPtr<Reply> reply(Reply *(*fetch)(xcb_connection_t *, Cookie, xcb_generic_error_t **),
                        Cookie cookie)
    {
        xcb_generic_error_t *error = nullptr;
        XcbPtr<Reply> answer(fetch(m_connection, cookie, &error));
        if (error || !answer)
            m_failed = true;
        std::free(error);
        return error ? nullptr : std::move(answer);
    }

    xcb_atom_t atom(const char *name)
    {
        const auto answer = reply(xcb_intern_atom_reply,
                                  xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)),
                                                  name));
        return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

private:
    xcb_connection_t *m_connection;
    bool m_failed = false;
};

bool windowStateHolds(CheckedRequests &requests, xcb_window_t window, xcb_atom_t state,
                      xcb_atom_t wanted)
{
    const auto property = requests.reply(
        xcb_get_property_reply,
        xcb_get_property(requests.connection(), 0, window, state, XCB_ATOM_ATOM, 0, 1024));
    if (!property || property->type != XCB_ATOM_ATOM || property->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(property.get()));
    const int count = xcb_get_property_value_length(property.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

// A window that is not mapped yet carries its wish in its own property, which the
// window manager reads when it maps the window.
void addStateToProperty(CheckedRequests &requests, xcb_window_t window, xcb_atom_t state,
                        xcb_atom_t above)
{
    if (windowStateHolds(requests, window, state, above))
        return;
    requests.check(xcb_change_property_checked(requests.connection(), XCB_PROP_MODE_APPEND,
                                               window, state, XCB_ATOM_ATOM, 32, 1, &above));
}

// A managed window changes state only by asking the window manager.
void requestStateFromWindowManager(CheckedRequests &requests, xcb_window_t window,
                                   xcb_window_t root, xcb_atom_t state, xcb_atom_t above)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = state;
    event.data.data32[0] = NetWmStateAdd;
    event.data.data32[1] = above;
    event.data.data32[3] = SourceApplication;
    requests.check(xcb_send_event_checked(
        requests.connection(), 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&event)));
}

void raiseAndMap(CheckedRequests &requests, xcb_window_t window)
{
    const std::uint32_t stackMode = XCB_STACK_MODE_ABOVE;
    requests.check(xcb_configure_window_checked(requests.connection(), window,
                                                XCB_CONFIG_WINDOW_STACK_MODE, &stackMode));
    requests.check(xcb_map_window_checked(requests.connection(), window));
}

} // namespace

int keepWindowOnTop(unsigned long windowId)
{
    const DisplayHandle display(XOpenDisplay(nullptr));
    if (!display)
        return 0;
    CheckedRequests requests(XGetXCBConnection(display.get()));
    const auto window = xcb_window_t(windowId);
    const auto attributes = requests.reply(
        xcb_get_window_attributes_reply, xcb_get_window_attributes(requests.connection(), window));
    const auto geometry =
        requests.reply(xcb_get_geometry_reply, xcb_get_geometry(requests.connection(), window));
    if (!attributes || !geometry)
        return 0;
    const xcb_atom_t state = requests.atom("_NET_WM_STATE");
    const xcb_atom_t above = requests.atom("_NET_WM_STATE_ABOVE");
    if (requests.failed())
        return 0;
    if (attributes->map_state == XCB_MAP_STATE_UNMAPPED)
        addStateToProperty(requests, window, state, above);
    requestStateFromWindowManager(requests, window, geometry->root, state, above);
    raiseAndMap(requests, window);
    return requests.failed() ? 0 : 1;
}
