import { describe, expect, it } from "vitest";
import {
  currentPeriod,
  paidInvoiceNumbers,
  progressPercent,
  runDemandBatches,
  type DemandBatch,
  type DemandRunProgress,
} from "./demandRuns";

const batch = (processed: number, remaining: number, change: Partial<DemandBatch> = {}): DemandBatch => ({
  raised: 0,
  skipped: 0,
  failed: 0,
  messages: [],
  processed,
  remaining,
  ...change,
});

/** A service that answers the given batches in turn and notes the offsets asked for. */
function service(answers: Array<DemandBatch | Error>) {
  const offsets: number[] = [];
  const send = (offset: number) => {
    offsets.push(offset);
    const answer = answers.shift();
    if (answer === undefined) throw new Error("asked once too often");
    return answer instanceof Error ? Promise.reject(answer) : Promise.resolve(answer);
  };
  return { offsets, send };
}

describe("runDemandBatches", () => {
  it("bills 250 households at 100 a batch with offsets 0, 100 and 200, adding up the counts", async () => {
    const { offsets, send } = service([
      batch(100, 150, { raised: 100 }),
      batch(200, 50, { raised: 98, failed: 2, messages: ["Flat A-101: no e-mail", "Flat A-102: no e-mail"] }),
      batch(250, 0, { raised: 40, skipped: 10 }),
    ]);
    const seen: DemandRunProgress[] = [];
    const result = await runDemandBatches(250, send, (progress) => seen.push(progress));
    expect(offsets).toEqual([0, 100, 200]);
    expect(seen.map((progress) => progress.done)).toEqual([100, 200, 250]);
    expect(result).toEqual({
      outcome: "done",
      progress: {
        done: 250,
        total: 250,
        raised: 238,
        skipped: 10,
        failed: 2,
        messages: ["Flat A-101: no e-mail", "Flat A-102: no e-mail"],
      },
    });
  });

  it.each([
    ["a failed batch, with its message", new Error("The ledger is locked."), "The ledger is locked."],
    ["a failed batch without a message", new Error(""), null],
    ["an answer that does not advance", batch(100, 150, { skipped: 0 }), null],
  ])("stops after %s, keeping the totals so far", async (_case, second, message) => {
    const { offsets, send } = service([batch(100, 150, { raised: 100 }), second]);
    const result = await runDemandBatches(250, send);
    expect(offsets).toEqual([0, 100]);
    expect(result).toMatchObject({ outcome: "stopped", message, progress: { done: 100, raised: 100 } });
  });

  it("stops on a first answer that stays at offset 0", async () => {
    const { offsets, send } = service([batch(0, 250)]);
    expect(await runDemandBatches(250, send)).toMatchObject({ outcome: "stopped", message: null });
    expect(offsets).toEqual([0]);
  });

  it("sends nothing for a period with no household to bill", async () => {
    const { offsets, send } = service([]);
    expect(await runDemandBatches(0, send)).toMatchObject({ outcome: "done", progress: { done: 0 } });
    expect(offsets).toEqual([]);
  });

  it("counts every household as already billed when the period was billed before", async () => {
    const { send } = service([
      batch(100, 150, { skipped: 100 }),
      batch(200, 50, { skipped: 100 }),
      batch(250, 0, { skipped: 50 }),
    ]);
    expect(await runDemandBatches(250, send)).toMatchObject({
      outcome: "done",
      progress: { raised: 0, skipped: 250 },
    });
  });
});

describe("demand-run texts", () => {
  it.each([
    [["MB-1", "MB-2", "MB-3", "MB-4", "MB-5", "MB-6", "MB-7"], "MB-1, MB-2, MB-3, MB-4, MB-5, …"],
    [["MB-1", "MB-2", "MB-3", "MB-4", "MB-5"], "MB-1, MB-2, MB-3, MB-4, MB-5"],
    [["MB-9"], "MB-9"],
  ])("names the paid invoices %j as %j", (numbers, text) => {
    expect(paidInvoiceNumbers(numbers)).toBe(text);
  });

  it.each([
    [0, 250, 0],
    [100, 250, 40],
    [200, 250, 80],
    [1, 3, 33],
    [0, 0, 0],
  ])("shows %i of %i households as %i%%", (done, total, percent) => {
    expect(progressPercent({ done, total })).toBe(percent);
  });

  it("opens on the current month", () => {
    expect(currentPeriod(new Date(2026, 6, 4))).toBe("2026/07");
  });
});
