// What each key press cost the page, read from a Chromium trace of the typing (its "toplevel"
// tasks and the page's marks): the page marks `NAME:down` as the key reaches its first listener
// and `NAME:frame` in the animation frame that follows the key's input event. A key's work is
// the processor time of the page's main-thread tasks from the one that dispatched the key to the
// one that ran that frame (its style, layout, paint and commit), both included; the idle time in
// between, waiting for the next frame or for a queued task, is not work, nor is time the thread
// spent waiting for a processor on a loaded machine. Its latency runs from the event's own time
// stamp to that frame's end, on the page's clock.

const busyTask = "ThreadControllerImpl::RunTask";

function marksOf(events) {
  const marks = new Map();
  for (const event of events)
    if (event.cat?.includes("blink.user_timing")) marks.set(event.name, event);
  return (name) => {
    const mark = marks.get(name);
    if (!mark) throw new Error(`the trace holds no mark ${name}`);
    return mark;
  };
}

// The main thread's outermost tasks, in order, as [start, end, processor time] in microseconds;
// a task run inside another (a nested loop) is part of the outer one's.
function busySpans(events, pid, tid) {
  const tasks = events
    .filter(
      (event) =>
        event.name === busyTask &&
        event.ph === "X" &&
        event.pid === pid &&
        event.tid === tid,
    )
    .map((event) => [
      event.ts,
      event.ts + (event.dur ?? 0),
      event.tdur ?? event.dur ?? 0,
    ])
    .sort((a, b) => a[0] - b[0]);
  const spans = [];
  for (const task of tasks) {
    const last = spans.at(-1);
    if (!last || task[0] >= last[1]) spans.push(task);
  }
  return spans;
}

// The index of the task that holds the mark.
function taskAround(spans, ts, name) {
  const index = spans.findIndex(([start, end]) => start <= ts && ts <= end);
  if (index < 0) throw new Error(`no main-thread task holds the mark ${name}`);
  return index;
}

/**
 * For each key ({ name, stamp }: its marks' name and the key event's time stamp, in ms on the
 * page's clock), its { latency, work } in milliseconds.
 */
export function keyFrameCosts(traceEvents, keys) {
  if (keys.length === 0) return [];
  const markOf = marksOf(traceEvents);
  const { pid, tid } = markOf(`${keys[0].name}:down`);
  const spans = busySpans(traceEvents, pid, tid);
  return keys.map(({ name, stamp }) => {
    const down = markOf(`${name}:down`);
    const frame = markOf(`${name}:frame`);
    const first = taskAround(spans, down.ts, `${name}:down`);
    const last = taskAround(spans, frame.ts, `${name}:frame`);
    let busy = 0;
    for (let index = first; index <= last; index += 1) busy += spans[index][2];
    // The mark's time on the page's clock and in the trace give the one from the other.
    const frameEnd =
      frame.args.data.startTime + (spans[last][1] - frame.ts) / 1000;
    return { latency: frameEnd - stamp, work: busy / 1000 };
  });
}
