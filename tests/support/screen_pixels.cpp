// What the screen shows of the current GL context's window (see screen_pixels.h).
#include "tests/support/screen_pixels.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

// Grabs the window's lowest rows in one request and flips them; every early return hands back the
// buffer still zero-filled.
std::vector<unsigned char> screenPixels(int width, int height) {
  std::vector<unsigned char> px(size_t(width) * size_t(height) * 3);
  Display* dpy = glXGetCurrentDisplay();
  const GLXDrawable window = glXGetCurrentDrawable();
  if (!dpy || !window) return px;
  XSync(dpy, False);
  XWindowAttributes attributes;
  // XGetImage on an area reaching outside the window raises BadMatch, which Xlib's default error
  // handler answers by ending the program.
  if (!XGetWindowAttributes(dpy, window, &attributes) || attributes.height < height || attributes.width < width) return px;
  XImage* image = XGetImage(dpy, window, 0, attributes.height - height, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!image) return px;
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      // X counts rows from the top: with height 100, y = 0 reads image row 99, the window's bottom
      // row.
      const unsigned long p = XGetPixel(image, x, height - 1 - y);
      unsigned char* out = &px[(size_t(y) * size_t(width) + size_t(x)) * 3];
      // Takes red from bits 16 to 23, so 0xff8000 gives 255, 128, 0; a visual with other channel
      // masks would need other shifts.
      out[0] = (p >> 16) & 0xff, out[1] = (p >> 8) & 0xff, out[2] = p & 0xff;
    }
  XDestroyImage(image);
  return px;
}
