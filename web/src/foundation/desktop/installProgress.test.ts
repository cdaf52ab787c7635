import { describe, expect, it } from "vitest";
import { createInstallProgress } from "./installProgress";
import type { DownloadEvent } from "./shellBridge";

const started = (contentLength?: number | null): DownloadEvent => ({
  event: "Started",
  data: { contentLength },
});
const chunk = (chunkLength: number): DownloadEvent => ({ event: "Progress", data: { chunkLength } });
const finished: DownloadEvent = { event: "Finished" };

describe("install progress", () => {
  it.each<[string, DownloadEvent[], (number | null)[]]>([
    ["no length announced", [started(), chunk(500), chunk(500), finished], [null, null, null, 1]],
    ["a null length", [started(null), chunk(10), finished], [null, null, 1]],
    ["a zero length", [started(0), chunk(10), chunk(10), finished], [0, null, null, 1]],
    [
      "a length met exactly",
      [started(1000), chunk(250), chunk(250), chunk(500), finished],
      [0, 0.25, 0.5, 1, 1],
    ],
    ["chunks past the length", [started(100), chunk(60), chunk(60), chunk(60), finished], [0, 0.6, 1, 1, 1]],
    ["a Started event without data", [{ event: "Started" }, chunk(1), finished], [null, null, 1]],
  ])("%s", (_case, events, expected) => {
    const progressOf = createInstallProgress();
    expect(events.map(progressOf)).toEqual(expected);
  });
});
