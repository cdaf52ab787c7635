// A key's cost read from a trace: the processor time of the main thread's tasks from the key's
// task to its frame's, idle time, waits for a processor and other threads left out; its latency
// on the page's clock.
import { test } from "node:test";
import assert from "node:assert/strict";
import { keyFrameCosts } from "./key-frame-costs.mjs";

const main = { pid: 7, tid: 7 };
const task = (from, to, { thread = main, processor = to - from } = {}) => ({
  ...thread,
  name: "ThreadControllerImpl::RunTask",
  ph: "X",
  cat: "toplevel",
  ts: from,
  dur: to - from,
  tdur: processor,
});
// The page's clock reads 100 ms at the trace's 0.
const mark = (name, ts) => ({
  ...main,
  name,
  ph: "I",
  cat: "blink.user_timing",
  ts,
  args: { data: { startTime: 100 + ts / 1000 } },
});

// Times in microseconds. The key's task (with a nested one), a deferred render that waited 2 ms
// for a processor, then the frame.
const typing = [
  task(1_000, 4_000),
  task(1_500, 2_000),
  mark("key-0:down", 1_200),
  task(6_000, 9_000, { processor: 1_000 }),
  task(5_000, 15_000, { thread: { pid: 7, tid: 9 } }),
  task(16_000, 19_000),
  mark("key-0:frame", 16_100),
  task(19_500, 30_000),
  // A second key whose frame came in the task after its own.
  task(40_000, 42_000),
  mark("key-1:down", 40_100),
  task(42_000, 45_500),
  mark("key-1:frame", 42_050),
];

test("a key's work is the main thread's processor time up to the end of its frame, without idle time", () => {
  const [first, second] = keyFrameCosts(typing, [
    { name: "key-0", stamp: 100.5 },
    { name: "key-1", stamp: 139.9 },
  ]);
  // 3 ms of the key's own task, 1 of the render, 3 of the frame: not the nested task again, the
  // render's wait, 7 ms of idle or another thread's 10.
  assert.equal(first.work, 7);
  assert.equal(first.latency.toFixed(3), "18.500");
  assert.equal(second.work, 5.5);
  assert.equal(second.latency.toFixed(3), "5.600");
});

test("no keys, no costs", () => {
  assert.deepEqual(keyFrameCosts([], []), []);
});

for (const [title, events, message] of [
  [
    "a key whose frame was never marked",
    typing.filter((event) => event.name !== "key-1:frame"),
    /no mark key-1:frame/,
  ],
  [
    "a mark that no task holds",
    [...typing, mark("key-2:down", 35_000), mark("key-2:frame", 41_000)],
    /no main-thread task holds the mark key-2:down/,
  ],
]) {
  test(`${title} is an error, not a figure`, () => {
    assert.throws(
      () =>
        keyFrameCosts(events, [
          { name: "key-1", stamp: 0 },
          { name: "key-2", stamp: 0 },
        ]),
      message,
    );
  });
}
