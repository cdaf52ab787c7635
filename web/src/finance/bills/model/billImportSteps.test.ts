import { describe, expect, it } from "vitest";
import { namesList } from "./billImportSteps";

describe("namesList", () => {
  const names = (count: number) => Array.from({ length: count }, (_, index) => `S${index + 1}`);
  it.each([
    [[], ""],
    [["Blue Ridge Office Supply"], "Blue Ridge Office Supply"],
    [names(10), "S1, S2, S3, S4, S5, S6, S7, S8, S9, S10"],
    [names(11), "S1, S2, S3, S4, S5, S6, S7, S8, S9, S10…"],
  ])("%j → %s", (list, text) => {
    expect(namesList(list)).toBe(text);
  });
});
