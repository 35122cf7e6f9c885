// Ownership of what XCB allocates.
//
// The kit speaks X11 through XCB because errors then arrive on the connection that caused them. Xlib hands them to one
// handler for the whole process, which belongs to the host and by default ends it.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace gui::x11 {

struct Release {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    void operator()(void* reply) const { std::free(reply); }
};

template <typename T>
using Owned = std::unique_ptr<T, Release>;

template <typename T>
Owned<T> own(T* allocated) {
    return Owned<T>(allocated);
}

} // namespace gui::x11
