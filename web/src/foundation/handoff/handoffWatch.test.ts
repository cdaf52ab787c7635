import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createHandoffWatch, type PollResult } from "./handoffWatch";

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

/** A poll whose answers the test releases one by one. */
function controlledPoll() {
  const pending: Array<(result: PollResult) => void> = [];
  const poll = vi.fn(() => new Promise<PollResult>((resolve) => pending.push(resolve)));
  return { poll, answer: (result: PollResult) => pending.shift()?.(result) };
}

describe("hand-off watch", () => {
  it("polls first after 8 s, then 8 s after each poll ends", async () => {
    const { poll, answer } = controlledPoll();
    const watch = createHandoffWatch({ handoffId: "h1", poll, onExpired: vi.fn() });
    watch.start();
    await vi.advanceTimersByTimeAsync(7_999);
    expect(poll).toHaveBeenCalledTimes(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(poll).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(20_000);
    expect(poll).toHaveBeenCalledTimes(1);
    answer("again");
    await vi.advanceTimersByTimeAsync(7_999);
    expect(poll).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(poll).toHaveBeenCalledTimes(2);
  });

  it("counts a thrown poll as a reason to poll again", async () => {
    const poll = vi
      .fn<() => Promise<PollResult>>()
      .mockRejectedValueOnce(new Error("offline"))
      .mockResolvedValue("again");
    const watch = createHandoffWatch({ handoffId: "h1", poll, onExpired: vi.fn() });
    watch.start();
    await vi.advanceTimersByTimeAsync(16_000);
    expect(poll).toHaveBeenCalledTimes(2);
  });

  it("stops and reports on expiry, and stops quietly when done", async () => {
    const onExpired = vi.fn();
    const poll = vi.fn<() => Promise<PollResult>>().mockResolvedValue("expired");
    const watch = createHandoffWatch({ handoffId: "h1", poll, onExpired });
    watch.start();
    await vi.advanceTimersByTimeAsync(40_000);
    expect(poll).toHaveBeenCalledTimes(1);
    expect(onExpired).toHaveBeenCalledTimes(1);
    expect(watch.isStopped()).toBe(true);

    const done = vi.fn<() => Promise<PollResult>>().mockResolvedValue("done");
    const second = createHandoffWatch({ handoffId: "h2", poll: done, onExpired });
    second.start();
    await vi.advanceTimersByTimeAsync(40_000);
    expect(done).toHaveBeenCalledTimes(1);
    expect(onExpired).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["this hand-off", "h1", 1],
    ["no hand-off", null, 1],
    ["another hand-off", "other", 0],
  ])("a deep link naming %s polls at once: %s", async (_name, linkId, polls) => {
    const poll = vi.fn<() => Promise<PollResult>>().mockResolvedValue("again");
    const watch = createHandoffWatch({ handoffId: "h1", poll, onExpired: vi.fn() });
    watch.start();
    await vi.advanceTimersByTimeAsync(1_000);
    watch.onLink(linkId);
    await vi.advanceTimersByTimeAsync(0);
    expect(poll).toHaveBeenCalledTimes(polls);
  });

  it("does not start a second poll for a link while one runs; the next follows 8 s after it ends", async () => {
    const { poll, answer } = controlledPoll();
    const watch = createHandoffWatch({ handoffId: "h1", poll, onExpired: vi.fn() });
    watch.start();
    await vi.advanceTimersByTimeAsync(8_000);
    watch.onLink("h1");
    await vi.advanceTimersByTimeAsync(0);
    expect(poll).toHaveBeenCalledTimes(1);
    answer("again");
    await vi.advanceTimersByTimeAsync(7_999);
    expect(poll).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(poll).toHaveBeenCalledTimes(2);
  });

  it("polls no more after stop, even when a running poll ends later", async () => {
    const { poll, answer } = controlledPoll();
    const watch = createHandoffWatch({ handoffId: "h1", poll, onExpired: vi.fn() });
    watch.start();
    await vi.advanceTimersByTimeAsync(8_000);
    watch.stop();
    answer("again");
    watch.onLink(null);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(poll).toHaveBeenCalledTimes(1);
  });
});
