// The cost of a pass and of a repaint, on the fake host. Each includes handing over the picture.
#include <benchmark/benchmark.h>

#include "fake_host.hpp"
#include "frmTumbrix.hpp"

namespace tests {
namespace {

// The game's own loop does the repeating: `prepare` runs between any two of its passes.
template <typename Prepare>
void TimePasses(benchmark::State& state, Prepare prepare) {
  FakeMachine machine;
  game::frmTumbrix game;
  machine.host.on_rest = [&] {
    if (!state.KeepRunning()) EndProgram();
    game.Score = 123'400;
    game.Rings = 40;
    game.TitleCard.Left = 40;
    prepare(game, machine.host);
  };
  game.Run();
}

void PassWithTheTitleCardSliding(benchmark::State& state) {
  TimePasses(state, [](game::frmTumbrix& game, FakeHost& /*host*/) { game.Ball.Top = 150; });
}
BENCHMARK(PassWithTheTitleCardSliding)->Unit(benchmark::kMicrosecond);

// The pass is paused, so that little is left of it but the background and all thirty bricks.
void WholeRepaint(benchmark::State& state) {
  TimePasses(state, [](game::frmTumbrix& /*game*/, FakeHost& host) {
    modModule::Paused = true;
    host.Uncover();
  });
}
BENCHMARK(WholeRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tests

BENCHMARK_MAIN();
