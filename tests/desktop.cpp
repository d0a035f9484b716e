/*
 * Runs programs for the tests and gives them an X screen of their own. Process starts a child,
 * watches it and ends it; Desktop uses one to run the Xvfb server and then talks to that server
 * through Xlib. AwaitWindow has to succeed before the methods that look at the window, since it
 * finds the one they share. Whatever happens in another process is waited for with Eventually.
 */
#include "desktop.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <span>
#include <stdexcept>
#include <thread>

#include "owned.hpp"

namespace tests {

using toolkit::Owned;

namespace {

// XDestroyImage is a macro and cannot be handed to Owned as a function.
void FreeImage(XImage* image) { XDestroyImage(image); }

// If the window has gone, the call fails and the zeros remain, which read as an unmapped window of
// no size.
XWindowAttributes AttributesOf(Display* display, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  return attributes;
}

}  // namespace

// Tries at once and then every 10 milliseconds. After 90 seconds a condition that is still false
// gives false, so the caller must look at the answer or at what the condition has set.
bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 90s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& log) {
  // One more entry than there are words: it stays null and ends the list, as the new program
  // expects. The others point into `command`, which lives until the constructor returns.
  std::vector<char*> words(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) words[i] = command[i].data();

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // This must follow the opening of the log, because it copies whatever standard output is at that
  // moment.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  // A test run in the background ignores Ctrl-C, and would hand that down.
  std::signal(SIGINT, SIG_DFL);
  // The error comes back as the result, not in errno.
  const int error = posix_spawnp(&id_, words.front(), &files, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
  // A child that has been waited for is gone, and its id may belong to another process by now, so
  // no signal may be sent.
  if (wait_status_) return;
  kill(id_, SIGTERM);
  ExitStatus();
  if (!wait_status_) kill(id_, SIGKILL);
}

void Process::Interrupt() const { kill(id_, SIGINT); }

// The line in /proc holds the state and the processor time of the main thread. The letter S after
// the bracketed name means asleep, and an unchanged line half a second later means that the thread
// used no measurable time in between.
bool Process::Sleeps() const {
  const std::string id = std::to_string(id_);
  const std::string accounts = "/proc/" + id + "/task/" + id + "/stat";
  const std::string before = Contents(accounts);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  return before.find(") S ") != std::string::npos && Contents(accounts) == before;
}

// A child can be waited for only once, so its status is kept and a second call answers from there.
// Nothing is returned for a child that still runs after the limit or that was ended by a signal.
std::optional<int> Process::ExitStatus() {
  Eventually([&] {
    if (int status = 0; waitpid(id_, &status, WNOHANG) == id_) wait_status_ = status;
    return wait_status_.has_value();
  });
  if (!wait_status_ || !WIFEXITED(*wait_status_)) return std::nullopt;
  return WEXITSTATUS(*wait_status_);
}

// A window of 0 means that none has been found, which AwaitWindow relies on.
struct Desktop::Connection {
  Owned<Display, XCloseDisplay> display;
  Window window = 0;
  Window cover = 0;
};

// The server finds a free display number, and writes it on a line of its own when it is ready.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24"},
              scratch_.Path() / "server"),
      x_(std::make_unique<Connection>()) {
  Eventually([&] {
    std::ifstream log(scratch_.Path() / "server");
    // The log is read afresh on each try and may be caught half written. A line that runs into the
    // end of the file has no line break yet and is passed over, or "1" might be taken for the
    // start of "12". Messages of the server land in the same log, so only a line made of digits
    // counts.
    for (std::string line; std::getline(log, line) && !log.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
        name_ = ":" + line;
      }
    }
    return !name_.empty();
  });
  if (!name_.empty()) x_->display.reset(XOpenDisplay(name_.c_str()));
  // A server that never gave its number ends here too, as the display was not opened then. The log
  // tells why.
  if (!x_->display) throw std::runtime_error("no Xvfb: " + Contents(scratch_.Path() / "server"));
  // Windows come and go while they are looked at; Xlib would end the program over that.
  XSetErrorHandler([](Display* /*display*/, XErrorEvent* /*error*/) { return 0; });
}

Desktop::~Desktop() = default;

// Waits for the tool to finish, so the pointer has been moved by the time this returns.
void Desktop::PointAt(int x, int y) const {
  Process({"env", "DISPLAY=" + name_, "xdotool", "mousemove", std::to_string(x), std::to_string(y)},
          scratch_.Path() / "pointer")
      .ExitStatus();
}

bool Desktop::PointerShows() const {
  const Owned<XFixesCursorImage, XFree> pointer(XFixesGetCursorImage(x_->display.get()));
  if (!pointer) throw std::runtime_error("the pointer cannot be read");
  const std::span pixels(pointer->pixels, std::size_t{pointer->width} * pointer->height);
  // The top byte of a cursor pixel is its opacity. A pointer whose pixels are all transparent is
  // there but cannot be seen.
  return std::ranges::any_of(pixels, [](unsigned long pixel) { return pixel >> 24 != 0; });
}

bool Desktop::AwaitWindow() {
  Display* display = x_->display.get();
  return Eventually([&] {
    Window unused = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, XDefaultRootWindow(display), &unused, &unused, &children, &count);
    const Owned<Window, XFree> owned(children);
    // The server lists the windows from the bottom to the top, so the uppermost visible one is
    // kept.
    for (unsigned i = 0; i < count; ++i) {
      if (AttributesOf(display, children[i]).map_state == IsViewable) x_->window = children[i];
    }
    return x_->window != 0;
  });
}

Desktop::Frame Desktop::WindowFrame() const {
  const XWindowAttributes window = AttributesOf(x_->display.get(), x_->window);
  XSizeHints hints{};
  long supplied = 0;
  XGetWMNormalHints(x_->display.get(), x_->window, &hints, &supplied);
  // A window of fixed size names that size as both its smallest and its largest. Without such
  // hints the zeros differ from the real size, and the window counts as resizable.
  const bool fixed = hints.min_width == window.width && hints.max_width == window.width &&
                     hints.min_height == window.height && hints.max_height == window.height;
  return {window.x, window.y, window.width, window.height, !fixed};
}

std::string Desktop::Caption() const {
  XTextProperty name{};
  XGetWMName(x_->display.get(), x_->window, &name);
  const Owned<unsigned char, XFree> owned(name.value);
  // The length comes from the property itself. A window without a caption leaves null and 0, which
  // make an empty string.
  return {name.value, name.value + name.nitems};
}

bool Desktop::HasIcon() const {
  Display* display = x_->display.get();
  int count = 0;
  const Owned<Atom, XFree> properties(XListProperties(display, x_->window, &count));
  return std::count(properties.get(), properties.get() + count,
                    XInternAtom(display, "_NET_WM_ICON", False)) > 0;
}

toolkit::Image Desktop::Screenshot() const {
  Display* display = x_->display.get();
  const Frame frame = WindowFrame();
  // Read from the root window and not from the program's own, so the picture shows what is really
  // on the screen, with anything that lies on top.
  const Owned<XImage, FreeImage> shot(XGetImage(
      display, XDefaultRootWindow(display), frame.left, frame.top,
      static_cast<unsigned>(frame.width), static_cast<unsigned>(frame.height), AllPlanes, ZPixmap));
  if (!shot) throw std::runtime_error("the window is gone");
  toolkit::Image image(frame.width, frame.height);
  for (int y = 0; y < frame.height; ++y) {
    // The mask leaves the three colour bytes and drops what may stand above them.
    for (int x = 0; x < frame.width; ++x) image.Row(y)[x] = XGetPixel(shot.get(), x, y) & 0xFFFFFF;
  }
  return image;
}

// Lays a white window over the whole screen. Taking it away again makes the server ask the program
// to repaint. XSync returns when the server has carried out the request, so the next step cannot
// come too early.
void Desktop::Cover() {
  Display* display = x_->display.get();
  x_->cover = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, kWidth, kHeight, 0, 0,
                                  toolkit::kWhite);
  XMapRaised(display, x_->cover);
  XSync(display, False);
}

void Desktop::Uncover() {
  XDestroyWindow(x_->display.get(), x_->cover);
  XSync(x_->display.get(), False);
}

// Sends the message that a window manager sends for its close button. It is a request: the program
// has to act on it and end by itself, unlike after a signal.
void Desktop::CloseWindow() {
  Display* display = x_->display.get();
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = x_->window;
  request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // With no event mask the message goes to the client that created the window.
  XSendEvent(display, x_->window, False, NoEventMask, &request);
  XSync(display, False);
}

}  // namespace tests
