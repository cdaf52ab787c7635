import { describe, expect, it } from "vitest";
import { formatFileSize } from "./fileSize";

describe("formatFileSize", () => {
  it.each([
    [1536, "1.5 KB"],
    [0, "—"],
    [-5, "—"],
    [null, "—"],
    ["abc", "—"],
    ["", "—"],
    [512, "512 B"],
    [1023, "1023 B"],
    [1024, "1.0 KB"],
    [1048576, "1.0 MB"],
    ["2621440", "2.5 MB"],
  ])("%j reads %s", (bytes, expected) => {
    expect(formatFileSize(bytes)).toBe(expected);
  });
});
