import { describe, expect, it } from "vitest";
import { runInBatches } from "./runInBatches";

const ids = (count: number) => Array.from({ length: count }, (_, index) => index + 1);

describe("runInBatches", () => {
  it.each([
    [60, [25, 25, 10]],
    [25, [25]],
    [26, [25, 1]],
    [0, []],
  ])("cuts %i lines into batches of %j", async (count, sizes) => {
    const sent: number[][] = [];
    await runInBatches(ids(count), (batch) => {
      sent.push(batch);
      return Promise.resolve(batch.length);
    });
    expect(sent.map((batch) => batch.length)).toEqual(sizes);
    expect(sent.flat()).toEqual(ids(count));
  });

  it("sends each batch after the previous answer and reports 25 of 60 after the first", async () => {
    const events: string[] = [];
    let open = 0;
    await runInBatches(
      ids(60),
      async (batch) => {
        open += 1;
        events.push(`send ${String(batch.length)} (open ${String(open)})`);
        await Promise.resolve();
        open -= 1;
      },
      ({ done, total }) => events.push(`${String(done)} of ${String(total)}`),
    );
    expect(events).toEqual([
      "send 25 (open 1)",
      "25 of 60",
      "send 25 (open 1)",
      "50 of 60",
      "send 10 (open 1)",
      "60 of 60",
    ]);
  });

  it("stops at the first failing batch and keeps what was sent before", async () => {
    const sent: number[] = [];
    const progress: number[] = [];
    const run = runInBatches(
      ids(60),
      (batch) => {
        sent.push(batch.length);
        return sent.length === 2 ? Promise.reject(new Error("Service down")) : Promise.resolve();
      },
      ({ done }) => progress.push(done),
    );
    await expect(run).rejects.toThrow("Service down");
    expect(sent).toEqual([25, 25]);
    expect(progress).toEqual([25]);
  });
});
