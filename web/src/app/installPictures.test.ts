// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";

const publicDir = join(__dirname, "..", "..", "public");

/** Width and height from a JPEG's first start-of-frame segment; null when it is no JPEG. */
function jpegSize(bytes: Buffer): { width: number; height: number } | null {
  if (bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
  let at = 2;
  while (at + 9 < bytes.length && bytes[at] === 0xff) {
    const marker = bytes[at + 1] ?? 0;
    const length = bytes.readUInt16BE(at + 2);
    if (marker >= 0xc0 && marker <= 0xc3) {
      return { height: bytes.readUInt16BE(at + 5), width: bytes.readUInt16BE(at + 7) };
    }
    at += 2 + length;
  }
  return null;
}

describe("the pictures of the install offer", () => {
  it.each([
    ["invoices-narrow.jpg", 390],
    ["invoices-wide.jpg", 1280],
    ["matching-wide.jpg", 1280],
    ["pipeline-narrow.jpg", 390],
    ["pipeline-wide.jpg", 1280],
    ["projects-narrow.jpg", 390],
  ])("%s is a small JPEG %i pixels wide", (file, width) => {
    const bytes = readFileSync(join(publicDir, "screenshots", file));
    expect(jpegSize(bytes)?.width).toBe(width);
    expect(bytes.length).toBeLessThan(150_000);
  });

  it("the icon sheet holds the application's mark, in its tile and full-bleed", () => {
    const sheet = new DOMParser().parseFromString(
      readFileSync(join(publicDir, "icons.svg"), "utf8"),
      "image/svg+xml",
    );
    expect(sheet.querySelector("parsererror")).toBeNull();
    expect([...sheet.querySelectorAll("symbol")].map((symbol) => symbol.id)).toEqual([
      "app-mark",
      "app-mark-maskable",
    ]);
  });
});
