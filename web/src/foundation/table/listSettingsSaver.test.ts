import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ListSettingsSaver } from "./listSettingsSaver";

type Call = { record: string; leaving: boolean; resolve: (ok: boolean) => void };

function makeSaver() {
  const calls: Call[] = [];
  const saver = new ListSettingsSaver<string>(
    (record, { leaving }) =>
      new Promise<boolean>((resolve) => {
        calls.push({ record, leaving, resolve });
      }),
    600,
  );
  return { saver, calls };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("ListSettingsSaver", () => {
  it("writes 600 ms after the last change, once, with the latest record", async () => {
    const { saver, calls } = makeSaver();
    saver.schedule("a");
    await vi.advanceTimersByTimeAsync(400);
    saver.schedule("b");
    await vi.advanceTimersByTimeAsync(599);
    expect(calls).toHaveLength(0);
    expect(saver.isSaving).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    expect(calls.map((call) => call.record)).toEqual(["b"]);
    calls[0]?.resolve(true);
    await vi.runAllTimersAsync();
    expect(saver.isSaving).toBe(false);
    expect(saver.hasUnconfirmedChange).toBe(false);
  });

  it("sends a waiting change at once when flushed, marked as leaving", async () => {
    const { saver, calls } = makeSaver();
    saver.schedule("a");
    await vi.advanceTimersByTimeAsync(100);
    saver.flush();
    expect(calls).toEqual([expect.objectContaining({ record: "a", leaving: true })]);
    await vi.advanceTimersByTimeAsync(1000);
    expect(calls).toHaveLength(1);
    saver.flush();
    expect(calls).toHaveLength(1);
  });

  it("keeps one write in flight and sends only the latest record after it", async () => {
    const { saver, calls } = makeSaver();
    saver.schedule("a");
    await vi.advanceTimersByTimeAsync(600);
    saver.schedule("b");
    await vi.advanceTimersByTimeAsync(600);
    saver.schedule("c");
    saver.flush();
    expect(calls.map((call) => call.record)).toEqual(["a"]);
    calls[0]?.resolve(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(calls.map((call) => call.record)).toEqual(["a", "c"]);
    expect(saver.hasUnconfirmedChange).toBe(true);
    calls[1]?.resolve(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(saver.hasUnconfirmedChange).toBe(false);
    expect(saver.isSaving).toBe(false);
  });

  it("a failed write leaves the change unconfirmed", async () => {
    const { saver, calls } = makeSaver();
    saver.schedule("a");
    await vi.advanceTimersByTimeAsync(600);
    calls[0]?.resolve(false);
    await vi.advanceTimersByTimeAsync(0);
    expect(saver.isSaving).toBe(false);
    expect(saver.hasUnconfirmedChange).toBe(true);
  });
});
