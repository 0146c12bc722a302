// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/XScreen.h"

// Xlib's macros (None, Bool, Status ...) clash with Qt's names: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace mimble::testing {

namespace {

Display* dpy(void* display) { return static_cast<Display*>(display); }

// A window that goes away between two questions is no reason to end the test program,
// which is what Xlib's own handler does.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Reads a property of 32-bit items (atoms, windows); empty when it is missing.
QList<unsigned long> longs(Display* display, Window window, Atom property, Atom type)
{
    QList<unsigned long> values;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so at most 4096 items are read. A missing property
    // comes back with format 0 and fails the check, though the call itself succeeds.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &remaining,
                           &data) == Success
        && data && format == 32) {
        // Xlib hands out format 32 items as C longs, 8 bytes each on 64-bit Linux, so they must
        // not be read as 32-bit integers.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            values.append(items[i]);
    }
    // Outside the check above, because Xlib can allocate data even when the property is not of the
    // wanted kind.
    if (data)
        XFree(data);
    return values;
}

}  // namespace

// The display is null when the connection fails. The error handler belongs to the whole process,
// not just to this connection.
XScreen::XScreen(const QString& display) : display_(XOpenDisplay(display.toLocal8Bit().constData()))
{
    XSetErrorHandler(ignoreError);
}

XScreen::~XScreen()
{
    if (display_)
        XCloseDisplay(dpy(display_));
}

// False makes the server create an atom it does not know yet, so the result can be compared
// without a check for None.
unsigned long XScreen::atom(const char* name) const { return XInternAtom(dpy(display_), name, False); }

QList<XWindowId> XScreen::windowList(const char* property, XWindowId window) const
{
    return longs(dpy(display_), window, atom(property), XA_WINDOW);
}

bool XScreen::hasWindowManager() const
{
    return !windowList("_NET_SUPPORTING_WM_CHECK", DefaultRootWindow(dpy(display_))).isEmpty();
}

// The window manager lists its windows from the bottom of the stack to the top.
QList<XWindowId> XScreen::stacking() const
{
    return windowList("_NET_CLIENT_LIST_STACKING", DefaultRootWindow(dpy(display_)));
}

QString XScreen::title(XWindowId window) const
{
    Display* display = dpy(display_);
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    QString text;
    // 1024 units of 32 bits: a title is read up to 4096 bytes. With format 8 the count is in
    // bytes.
    if (XGetWindowProperty(display, window, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &actualType,
                           &format, &count, &remaining, &data) == Success
        && data && format == 8)
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
    if (data)
        XFree(data);
    if (text.isEmpty()) {  // programs of the older toolkits only set WM_NAME
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name)
            text = QString::fromLocal8Bit(name);
        if (name)
            XFree(name);
    }
    return text;
}

// Of several windows with the same title the lowest in the stack is returned; 0 means none. The
// sync keeps queued events, so activation requests not yet counted survive it.
XWindowId XScreen::find(const QString& title) const
{
    XSync(dpy(display_), False);
    for (const XWindowId window : stacking())
        if (this->title(window) == title)
            return window;
    return 0;
}

XWindowId XScreen::activeWindow() const
{
    const QList<XWindowId> active = windowList("_NET_ACTIVE_WINDOW", DefaultRootWindow(dpy(display_)));
    return active.isEmpty() ? 0 : active.first();
}

// A window covered by others is still viewable; one that is unmapped, or whose parent is, is not.
// A window already gone gives false.
bool XScreen::isViewable(XWindowId window) const
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(dpy(display_), window, &attributes) && attributes.map_state == IsViewable;
}

QRect XScreen::geometry(XWindowId window) const
{
    Display* display = dpy(display_);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be the window manager's
    // frame, so the window's own corner is translated to root coordinates. The size leaves the
    // frame out.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QMargins XScreen::frameExtents(XWindowId window) const
{
    const QList<unsigned long> extents = longs(dpy(display_), window, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    if (extents.size() != 4)
        return {};
    // The property's order differs from that of QMargins (left, top, right, bottom): 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));  // left, right, top, bottom
}

// A window stretched in one direction only does not count.
bool XScreen::isMaximised(XWindowId window) const
{
    const QList<unsigned long> states = longs(dpy(display_), window, atom("_NET_WM_STATE"), XA_ATOM);
    return states.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT")) && states.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

void XScreen::watchActivationRequests()
{
    Display* display = dpy(display_);
    // Requests are sent to the root window for either kind of listener.
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    // Waits until the server has taken the selection, so a request sent right after this call is
    // seen.
    XSync(display, False);
    activationRequests_.clear();
}

// Empties the event queue and tallies requests for every window, so asking about one loses none
// for another. Counts run on from the last watchActivationRequests; a window without requests
// gives 0.
int XScreen::activationRequests(XWindowId window)
{
    Display* display = dpy(display_);
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == atom("_NET_ACTIVE_WINDOW"))
            ++activationRequests_[event.xclient.window];
    }
    return activationRequests_.value(window);
}

// Only asks the window manager, through a message to the root window, and does not wait for it to
// act: isMaximised may still hold for a while.
void XScreen::unmaximise(XWindowId window)
{
    Display* display = dpy(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0;  // remove
    event.xclient.data.l[1] = long(atom("_NET_WM_STATE_MAXIMIZED_VERT"));
    event.xclient.data.l[2] = long(atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
    event.xclient.data.l[3] = 1;  // asked for by an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// Takes the pixels from the root window, so frames and overlapping windows are in the picture. An
// area reaching off the screen gives a null image.
QImage XScreen::grab(const QRect& area) const
{
    Display* display = dpy(display_);
    XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(), unsigned(area.width()),
                             unsigned(area.height()), AllPlanes, ZPixmap);
    if (!shot)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            image.setPixel(x, y, 0xFF000000 | (XGetPixel(shot, x, y) & 0xFFFFFF));
    XDestroyImage(shot);
    return image;
}

}  // namespace mimble::testing
