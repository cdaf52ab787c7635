import { describe, expect, it } from "vitest";
import { storageIsShort } from "./storageWatch";

const MB = 1024 * 1024;

describe("storageIsShort", () => {
  it.each<[string, { usage?: number; quota?: number }, boolean]>([
    ["plenty of room", { usage: 10 * MB, quota: 2000 * MB }, false],
    ["less than a fifth of the quota free", { usage: 1700 * MB, quota: 2000 * MB }, true],
    ["less than 50 MB free on a small disk", { usage: 60 * MB, quota: 100 * MB }, true],
    ["just a fifth free and more than 50 MB", { usage: 1600 * MB, quota: 2000 * MB }, false],
    ["no estimate", {}, false],
    ["no quota", { usage: 5, quota: 0 }, false],
  ])("%s", (_case, estimate, short) => {
    expect(storageIsShort(estimate)).toBe(short);
  });
});
