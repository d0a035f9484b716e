/*
 * Reads a scene line by line and paints its shapes on one canvas in the order they are written.
 * Ramps, groups and stamps are stored under their names as they come, so they have to stand above
 * the line that draws with them. A put or scatter line hands a Placement down through the groups
 * to the shapes, which carries position, axes, tone shift and inks. PathOf, AimBrush and StencilOf
 * then turn a line into what the canvas paints.
 */
#include "scene.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "canvas.hpp"
#include "noise.hpp"
#include "sheet.hpp"
#include "stencil.hpp"

namespace tools {
namespace {

constexpr int kDeepestNesting = 8;
constexpr int kMostCopies = 5000;

// Where and how the shapes of a group land on the canvas.
struct Placement {
  // The point of the canvas where the group's own (0, 0) lies.
  Point origin;
  // Where one step right and one step down within the group lead on the canvas. Between them the
  // two hold scale, turn and flip.
  Point right{1, 0};
  Point down{0, 1};
  double shift = 0;
  // The ink from a put or scatter line, which replaces the shapes' own; null while none has been
  // given.
  const Ramp* ink = nullptr;
  const Ramp* only = nullptr;
  int nesting = 0;

  // Turns and scales without moving, as spans and axes need it; Place adds the origin, for points.
  Point Direction(Point p) const {
    return {p.x * right.x + p.y * down.x, p.x * right.y + p.y * down.y};
  }
  Point Place(Point p) const { return {origin.x + Direction(p).x, origin.y + Direction(p).y}; }
  // The lengths of the axes, never negative, so a flip does not show here.
  Point Scale() const { return {std::hypot(right.x, right.y), std::hypot(down.x, down.y)}; }

  // The new axes are written in terms of the present ones and sent through Direction, so that
  // nested scales and turns build on each other, while tone shifts add up. From an unturned
  // placement, scale 2 and 90 degrees give right {0, 2} and down {-2, 0}: clockwise, as y runs
  // downwards.
  Placement Within(Point at, Point scale, double degrees, double tone_shift) const {
    const double angle = degrees * std::numbers::pi / 180;
    Placement inner = *this;
    inner.origin = Place(at);
    inner.right = Direction({scale.x * std::cos(angle), scale.x * std::sin(angle)});
    inner.down = Direction({-scale.y * std::sin(angle), scale.y * std::cos(angle)});
    inner.shift += tone_shift;
    ++inner.nesting;
    return inner;
  }
};

Point PointAt(const Line& line, std::size_t word) {
  return {line.Number(word), line.Number(word + 1)};
}

// A setting of one value, or of two that differ.
Point Pair(const Line& line, const std::string& setting, double absent) {
  // The first value serves as the fallback for the second, so a lone 2 gives {2, 2}.
  const double first = line.Values(setting, {absent, absent}).front();
  return {first, line.Values(setting, {first, first}).back()};
}

Path Rectangle(Point corner, Point size) {
  const Point far{corner.x + size.x, corner.y + size.y};
  return {corner, {far.x, corner.y}, far, {corner.x, far.y}};
}

Path Ellipse(Point centre, Point radii) {
  // One corner every 3 degrees. The first is not repeated at the end; StencilOf does that where a
  // stroke has to close.
  constexpr int kCorners = 120;
  Path path;
  for (int i = 0; i < kCorners; ++i) {
    const double angle = 2 * std::numbers::pi * i / kCorners;
    path.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
  }
  return path;
}

Path PathOf(const Line& line) {
  const std::string& shape = line.Word(0);
  if (shape == "rect" || shape == "ellipse") {
    line.ExpectWords(5);
    return (shape == "rect" ? Rectangle : Ellipse)(PointAt(line, 1), PointAt(line, 3));
  }
  if (shape != "poly" && shape != "blob" && shape != "line" && shape != "curve") {
    line.Fail("unknown statement '" + shape + "'");
  }
  Path path{PointAt(line, 1)};
  for (std::size_t word = 3; word < line.WordCount(); word += 2) {
    path.push_back(PointAt(line, word));
  }
  // The flag tells the closed blob from the open curve. The other shapes keep their corners.
  return shape == "blob" || shape == "curve" ? Smoothed(path, shape == "blob") : path;
}

int SeedOf(const Line& line) { return static_cast<int>(line.Values("seed", {0}).front()); }

double Positive(const Line& line, const std::string& setting, double size) {
  if (size <= 0) line.Fail("'" + setting + "' needs a size above 0");
  return size;
}

// The size is checked even if the setting is absent, so the default reach that a caller passes
// must itself be above 0.
Brush::Relief ReliefOf(const Line& line, const std::string& setting, double reach) {
  const std::vector<double> values = line.Values(setting, {0, reach});
  return {values[0], Positive(line, setting, values[1])};
}

Brush::Texture TextureOf(const Line& line, const std::string& setting) {
  // The width is read first to become the fallback for the height: a strength with the one size 12
  // gives 12 by 12, and with no size 8 by 8.
  const double width = line.Values(setting, {0, 8, 8})[1];
  const std::vector<double> values = line.Values(setting, {0, width, width});
  return {values[0], {Positive(line, setting, values[1]), Positive(line, setting, values[2])}};
}

Point UnitVector(const Line& line, Point towards) {
  // Stops a light of 0 0 before the division by its length.
  const double length = Positive(line, "light", std::hypot(towards.x, towards.y));
  return {towards.x / length, towards.y / length};
}

// The path is moved onto the canvas first, so the widths and the roughness, which are plain
// lengths, have to be scaled by hand.
Stencil StencilOf(const Line& line, Path path, const Placement& placement) {
  for (Point& point : path) point = placement.Place(point);
  const bool open = line.Word(0) == "line" || line.Word(0) == "curve";
  const bool stroked = open || line.Has("width");
  // A closed shape with a width is drawn as its outline, and the repeated first point draws the
  // side that closes it.
  if (stroked && !open) path.push_back(path.front());

  const Point widths = Pair(line, "width", 1);
  // One factor for both axes, the geometric mean: scales of 1 and 4 make a width of 3 into 6.
  const double scale = std::sqrt(placement.Scale().x * placement.Scale().y);
  Stencil stencil =
      stroked ? Stencil::Stroked(path, widths.x * scale, widths.y * scale) : Stencil::Filled(path);
  const auto [depth, size] = ReliefOf(line, "rough", 8);
  return depth == 0 ? stencil : stencil.Roughened(depth * scale, size * scale, SeedOf(line));
}

// Lays the run of the brush's tones over the shape: from top to bottom unless the line says how.
void AimBrush(Brush& brush, const Line& line, const Box& box, const Placement& placement) {
  // The box surrounds the path before placement, so from and span are in the group's own
  // coordinates until the last two assignments.
  const Point size{box.high.x - box.low.x, box.high.y - box.low.y};
  const std::string run = line.Text("run");
  Point from = box.low;
  Point span{0, size.y};
  brush.radial = run == "out" || line.Has("around");
  // 'around' goes before any 'run'. Its radii default to half the size of the shape.
  if (line.Has("around")) {
    const std::vector<double> values = line.Values("around", {0, 0, size.x / 2, size.y / 2});
    from = {values[0], values[1]};
    span = {values[2], values[3]};
  } else if (run == "out") {
    span = {size.x / 2, size.y / 2};
    from = {box.low.x + span.x, box.low.y + span.y};
  } else if (run == "across") {
    span = {size.x, 0};
  } else if (!run.empty()) {
    // Four numbers give the start and the end of the run: 10 20 50 20 makes a span of {40, 0}.
    const std::vector<double> values = line.Values("run", {0, 0, 0, 0});
    from = {values[0], values[1]};
    span = {values[2] - from.x, values[3] - from.y};
  }
  brush.from = placement.Place(from);
  // A radial span is a pair of radii and is merely lengthened; a straight one is a direction and
  // has to turn with the group.
  brush.span = brush.radial ? Point{span.x * placement.Scale().x, span.y * placement.Scale().y}
                            : placement.Direction(span);
}

void ExpectNoMoreThanAFlip(const Line& line) {
  const Point scale = Pair(line, "scale", 1);
  // The height must be exactly 1, so a lone -1, which Pair makes into {-1, -1}, is refused: a flip
  // is written with both values.
  if (std::abs(scale.x) != 1 || scale.y != 1 || line.Has("grow") || line.Has("turn") ||
      line.Has("spin")) {
    line.Fail("a stamp can be flipped left to right, but not scaled or turned");
  }
}

// Holds the names and the canvas of one scene. Motifs, placements and brushes keep bare pointers
// into ramps_. These stay good because a std::map does not move its entries when others are added,
// and no ramp is removed or replaced.
class Painter {
 public:
  Picture Paint(Source& source);

 private:
  // A group holds statements, a stamp rows of tones.
  struct Motif {
    std::vector<Line> lines;
    // Null for a group, which is how DrawMotif tells the two apart.
    const Ramp* stamp_ink;
  };

  void DefineRamp(const Line& line);
  void DefineMotif(const Line& opening, const std::vector<Line>& lines);
  const Ramp* RampOf(const Line& line, const std::string& setting, const Ramp* absent) const;
  Brush BrushOf(const Line& line, const Placement& placement) const;

  void Draw(const Line& line, const Placement& placement);
  void DrawShape(const Line& line, const Placement& placement);
  void Put(const Line& line, const Placement& placement);
  void Scatter(const Line& line, const Placement& placement);
  void DrawMotif(const Line& line, Placement placement);
  void DrawStamp(const Motif& stamp, const Placement& placement);

  std::map<std::string, Ramp> ramps_;
  std::map<std::string, Motif> motifs_;
  // A light line changes this for the shapes painted after it.
  Point light_{0, -1};
  Canvas canvas_;
};

Picture Painter::Paint(Source& source) {
  while (!source.AtEnd()) {
    const Line& line = source.Next();
    if (line.Word(0) == "ramp") {
      DefineRamp(line);
    } else if (line.Word(0) == "group" || line.Word(0) == "stamp") {
      DefineMotif(line, source.Block(line));
    } else if (line.Word(0) == "light") {
      line.ExpectWords(3);
      line.ExpectSettings({});
      light_ = UnitVector(line, PointAt(line, 1));
    } else {
      Draw(line, Placement{});
    }
  }
  Picture picture = canvas_.Dithered();
  // Nothing lies behind a background, so a single pixel of ground fails the scene.
  if (std::ranges::count(picture.Cells(), kGround) > 0) source.Fail("leaves pixels unpainted");
  return picture;
}

// After the name come the number of tones, 1 to 256, and one or more colours to blend them from.
void Painter::DefineRamp(const Line& line) {
  line.ExpectSettings({"dither"});
  std::vector<Colour> colours{line.Colour(3)};
  for (std::size_t word = 4; word < line.WordCount(); ++word) colours.push_back(line.Colour(word));
  const Ramp ramp{Blend(colours, line.Integer(2, 1, 256)), line.Values("dither", {0.6}).front()};
  if (!ramps_.emplace(line.Word(1), ramp).second) line.Fail("the name is taken");
}

// A group's lines are stored unread and interpreted whenever it is drawn, so ramps and motifs they
// name may be defined later, up to that moment. A stamp's ink is looked up here and must already
// exist.
void Painter::DefineMotif(const Line& opening, const std::vector<Line>& lines) {
  opening.ExpectWords(2);
  Motif motif{lines, nullptr};
  if (opening.Word(0) == "stamp") {
    opening.ExpectSettings({"ink"});
    ExpectRectangle(opening, lines);
    motif.stamp_ink = RampOf(opening, "ink", nullptr);
    if (motif.stamp_ink == nullptr) opening.Fail("a stamp needs an ink");
  } else {
    opening.ExpectSettings({});
  }
  if (!motifs_.emplace(opening.Word(1), motif).second) opening.Fail("the name is taken");
}

const Ramp* Painter::RampOf(const Line& line, const std::string& setting,
                            const Ramp* absent) const {
  if (!line.Has(setting)) return absent;
  if (!ramps_.contains(line.Text(setting))) line.Fail("no ramp '" + line.Text(setting) + "'");
  return &ramps_.at(line.Text(setting));
}

Brush Painter::BrushOf(const Line& line, const Placement& placement) const {
  Brush brush;
  brush.ink = RampOf(line, "ink", nullptr);
  // For 'only' the shape's own setting wins over the group's; for the ink below it is the other
  // way round.
  brush.only = RampOf(line, "only", placement.only);
  if (line.Has("tone")) brush.tones = line.List("tone");
  if (line.Has("cover")) brush.covers = line.List("cover");
  // A shape without an ink of its own takes neither the group's ink nor its tone shift.
  if (brush.ink != nullptr) {
    if (placement.ink != nullptr) brush.ink = placement.ink;
    for (double& tone : brush.tones) tone += placement.shift;
  }
  brush.light = light_;
  brush.bevel = ReliefOf(line, "bevel", 6);
  brush.rim = ReliefOf(line, "rim", 1);
  brush.shadow = ReliefOf(line, "shadow", 1);
  brush.outline = line.Values("outline", {0}).front();
  brush.noise = TextureOf(line, "noise");
  brush.facets = TextureOf(line, "facets");
  brush.cracks = TextureOf(line, "cracks");
  brush.courses = TextureOf(line, "courses");
  if (line.Has("mirror")) {
    const std::vector<double> values = line.Values("mirror", {0, 0});
    brush.reflection = {values[0], values[1]};
  }
  brush.seed = SeedOf(line);
  return brush;
}

void Painter::Draw(const Line& line, const Placement& placement) {
  if (line.Word(0) == "put") {
    Put(line, placement);
  } else if (line.Word(0) == "scatter") {
    Scatter(line, placement);
  } else {
    DrawShape(line, placement);
  }
}

void Painter::DrawShape(const Line& line, const Placement& placement) {
  const Path path = PathOf(line);
  line.ExpectSettings({"ink", "only", "tone", "cover", "run", "around", "width", "rough", "bevel",
                       "rim", "shadow", "outline", "noise", "facets", "cracks", "courses", "mirror",
                       "seed"});
  Brush brush = BrushOf(line, placement);
  // The brush and the stencil both apply the placement themselves, so the path is passed on
  // unplaced; placing it here would count the placement twice.
  AimBrush(brush, line, BoxAround(path), placement);
  canvas_.Paint(StencilOf(line, path, placement), brush);
}

void Painter::Put(const Line& line, const Placement& placement) {
  line.ExpectWords(4);
  line.ExpectSettings({"ink", "only", "scale", "turn", "shift", "times", "step", "spin", "grow"});
  const double times = line.Values("times", {1}).front();
  if (times > kMostCopies) line.Fail("too many times");
  const double grow = line.Values("grow", {1}).front();
  const std::vector<double> step = line.Values("step", {0, 0});
  const Point scale = Pair(line, "scale", 1);
  const Point shifts = Pair(line, "shift", 0);

  Point at = PointAt(line, 2);
  double turn = line.Values("turn", {0}).front();
  double size = 1;
  for (int i = 0; i < times; ++i) {
    // Spreads the shift evenly from the first copy to the last: five copies from 0 to 8 get 0, 2,
    // 4, 6 and 8. The max keeps a single copy from dividing by zero and gives it the first shift.
    const double shift = std::lerp(shifts.x, shifts.y, i / std::max(times - 1, 1.0));
    DrawMotif(line, placement.Within(at, {scale.x * size, scale.y * size}, turn, shift));
    // The step shrinks or grows with the copy just drawn, so this comes before size changes. A
    // step of 10 with grow 0.5 puts copies at 0, 10, 15 and 17.5.
    at = {at.x + step[0] * size, at.y + step[1] * size};
    turn += line.Values("spin", {0}).front();
    size *= grow;
  }
}

// Copies are laid from the top down, so that the lower, nearer ones lie in front.
void Painter::Scatter(const Line& line, const Placement& placement) {
  line.ExpectWords(7);
  line.ExpectSettings({"ink", "only", "scale", "turn", "shift", "flip", "depth", "seed"});
  const int count = line.Integer(2, 1, kMostCopies);
  const Point corner = PointAt(line, 3);
  const Point size = PointAt(line, 5);
  const double depth = line.Values("depth", {0}).front();
  const Point scales = Pair(line, "scale", 1);
  const Point turns = Pair(line, "turn", 0);
  const Point shifts = Pair(line, "shift", 0);

  for (int i = 0; i < count; ++i) {
    int throws = 0;
    // Each call takes the next number for this copy, so adding, dropping or reordering calls
    // changes the look of existing scenes. The count is part of the seed, so changing it
    // rearranges the copies too.
    const auto chance = [&] { return Hash(i, throws++, SeedOf(line) + count); };
    // Each copy has a band of its own, which makes the heights rise with i: of 4 copies, number 1
    // with a chance of 0.5 lies at 0.375 of the height.
    const double down = (i + chance()) / count;
    const Point at{corner.x + chance() * size.x, corner.y + down * size.y};
    // Depth 0 leaves the scale to chance, depth 1 ties it to the height: scales 0.5 to 1.5 then
    // give 0.75 a quarter of the way down. The shift works alike.
    const double scale = std::lerp(scales.x, scales.y, std::lerp(chance(), down, depth));
    const double shift = std::lerp(shifts.x, shifts.y, std::lerp(chance(), down, depth));
    const double turn = std::lerp(turns.x, turns.y, chance());
    const bool flipped = chance() < line.Values("flip", {0}).front();
    DrawMotif(line, placement.Within(at, {flipped ? -scale : scale, scale}, turn, shift));
  }
}

void Painter::DrawMotif(const Line& line, Placement placement) {
  if (!motifs_.contains(line.Word(1))) line.Fail("no group or stamp '" + line.Word(1) + "'");
  // Within has already counted this level. The check also ends a group that puts itself, which is
  // possible because names are looked up while drawing.
  if (placement.nesting > kDeepestNesting) line.Fail("groups are nested too deeply");
  // The outermost ink wins, whereas the innermost 'only' does.
  if (placement.ink == nullptr) placement.ink = RampOf(line, "ink", nullptr);
  placement.only = RampOf(line, "only", placement.only);

  const Motif& motif = motifs_.at(line.Word(1));
  if (motif.stamp_ink != nullptr) {
    ExpectNoMoreThanAFlip(line);
    DrawStamp(motif, placement);
  } else {
    for (const Line& statement : motif.lines) Draw(statement, placement);
  }
}

// A stamp keeps its pixels as they were drawn, even in a group that is scaled or turned.
void Painter::DrawStamp(const Motif& stamp, const Placement& placement) {
  constexpr std::string_view kTones = "0123456789abcdef";
  Brush brush;
  brush.ink = placement.ink != nullptr ? placement.ink : stamp.stamp_ink;
  brush.only = placement.only;
  Point at = placement.origin;
  for (const Line& row : stamp.lines) {
    at.x = placement.origin.x;
    for (const char key : row.Word(0)) {
      if (key != '.') {
        if (kTones.find(key) == std::string_view::npos) row.Fail("tones are 0 to 9 and a to f");
        // The place of the key in kTones is its tone. The shift is rounded to keep tones whole: b
        // with a shift of -2.4 becomes 9.
        brush.tones = {static_cast<double>(kTones.find(key)) + std::round(placement.shift)};
        canvas_.Paint(Stencil::Stroked({at}, 1, 1), brush);
      }
      // Of the axes just the sign of right.x counts: in a flipped placement the row runs leftwards
      // from the origin.
      at.x += std::copysign(1.0, placement.right.x);
    }
    ++at.y;
  }
}

}  // namespace

// A fresh Painter for each file keeps the names of one scene out of the next.
Picture PaintScene(const std::filesystem::path& file) {
  Source source(file);
  return Painter().Paint(source);
}

}  // namespace tools
