import { describe, expect, it } from "vitest";
import { createSingleFlight, flightKey } from "./singleFlight";

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: Error) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

describe("createSingleFlight", () => {
  it("starts a repeat of a running key not at all, and again once it settled", async () => {
    const flight = createSingleFlight();
    const answer = deferred<string>();
    let starts = 0;
    const start = () => {
      starts += 1;
      return answer.promise;
    };
    const first = flight("save", start);
    const second = flight("save", start);
    expect(starts).toBe(1);
    expect(second).toBe(first);
    answer.resolve("done");
    await expect(second).resolves.toBe("done");
    await flight("save", () => Promise.resolve("again"));
    expect(starts).toBe(1);
    await expect(flight("save", () => Promise.resolve("next"))).resolves.toBe("next");
  });

  it("lets other keys run side by side and frees a key after a failure", async () => {
    const flight = createSingleFlight();
    const held = deferred<number>();
    const one = flight("row-1", () => held.promise);
    const two = flight("row-2", () => Promise.resolve(2));
    await expect(two).resolves.toBe(2);
    held.reject(new Error("refused"));
    await expect(one).rejects.toThrow("refused");
    await expect(flight("row-1", () => Promise.resolve(1))).resolves.toBe(1);
  });

  it("counts a call made from inside the start as a repeat, and a start that throws as a failure", async () => {
    const flight = createSingleFlight();
    let starts = 0;
    const start = (): Promise<number> => {
      starts += 1;
      void flight("press", start);
      return Promise.resolve(starts);
    };
    await flight("press", start);
    expect(starts).toBe(1);
    await expect(
      flight("press", () => {
        throw new Error("no network");
      }),
    ).rejects.toThrow("no network");
  });
});

describe("flightKey", () => {
  const file = new Blob(["a"]);
  const otherFile = new Blob(["a"]);
  it.each([
    { name: "no variables", a: undefined, b: undefined, same: true },
    { name: "equal ids", a: 7, b: 7, same: true },
    { name: "different ids", a: 7, b: 8, same: false },
    {
      name: "keys in another order",
      a: { x: 1, y: [1, { z: 2 }] },
      b: { y: [1, { z: 2 }], x: 1 },
      same: true,
    },
    { name: "a changed field", a: { amount: "10" }, b: { amount: "10.5" }, same: false },
    { name: "the same file", a: { file }, b: { file }, same: true },
    { name: "two files of equal content", a: { file }, b: { file: otherFile }, same: false },
  ])("$name: same key $same", ({ a, b, same }) => {
    expect(flightKey(a) === flightKey(b)).toBe(same);
  });
});
